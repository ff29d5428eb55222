#!/usr/bin/env python3
"""Writes the help dialogs assets/Menu/MyHelp.json (Japanese pictures) and MyHelp(Eng).json
(English pictures) from one layout, so the two never drift apart.

The help is a dialog canvas (MyCanvas in dialog mode): the pages Texture/Help/<page><footer>
side by side in a paging scroll view (MyScrollRect, one page per snap), the page dots with
their arrows (MyPageDots) and the row PanelLine_00 that the dialog's "@Close" entry builds
into. Run from the repository root: python3 tools/menu/help_pages.py
"""
import json
import os

PAGES = ["Stir", "Merge", "Almighty", "Burst", "Chain", "Ruler", "GoalLine"]
FOOTERS = {"MyHelp": "", "MyHelp(Eng)": "(Eng)"}

PAGE_W, PAGE_H = 464, 348  # the 960 x 720 pictures in reference units
DOT, DOT_STEP = 18, 30
ARROW, ICON = 52, 34
CLOSE = 96
GAP = 14
PANEL_H = PAGE_H + GAP + ARROW + GAP + CLOSE
OUTLINE = {"type": "Outline", "effectColor": [0.02, 0.16, 0.2, 0.85], "effectDistance": [1.5, -1.5]}


def rect(anchor, pivot, pos, size):
    return {"anchorMin": anchor, "anchorMax": anchor, "pivot": pivot,
            "anchoredPosition": pos, "sizeDelta": size}


def round_face(on_click=None):
    button = {"type": "Button", "transition": "SpriteSwap",
              "pressedSprite": "Texture/Button/Face/RoundPressed",
              "disabledSprite": "Texture/Button/Face/RoundDisabled"}
    if on_click:
        button["onClick"] = [on_click]
    return [{"type": "Image", "sprite": "Texture/Button/Face/Round"}, button]


def page(i, name, footer):
    return {"name": "Item_%02d_00" % i,
            "rect": rect([0, 0.5], [0.5, 0.5], [PAGE_W * (i + 0.5), 0], [PAGE_W, PAGE_H]),
            "components": [{"type": "RawImage", "texture": "Texture/Help/" + name + footer,
                            "raycastTarget": False}]}


def scroll_view(footer):
    return {"name": "HelpPages",
            "rect": rect([0.5, 1], [0.5, 1], [0, 0], [PAGE_W, PAGE_H]),
            "components": [
                # Invisible, but it takes the drags anywhere on the page.
                {"type": "Image", "color": [0, 0, 0, 0]},
                {"type": "ScrollRect", "content": "Panel/HelpPages/Content", "vertical": False,
                 "movementType": "Elastic", "elasticity": 0.5, "inertia": False},
                # No press messages: the dialog would take them for its answer.
                {"type": "MyScrollRect", "divideH": len(PAGES), "divideV": 1, "snapInV": False,
                 "messageSnap": "", "messageStop": "",
                 "zoomUpScale": [1, 1, 1], "zoomOutScale": [0.86, 0.86, 1]}],
            "children": [{"name": "Content",
                          "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                                   "anchoredPosition": [0, 0],
                                   "sizeDelta": [PAGE_W * len(PAGES), 0]},
                          "children": [page(i, p, footer) for i, p in enumerate(PAGES)]}]}


def arrow(name, x, icon, method):
    call = {"target": "Panel/PageDots", "component": "MyPageDots", "method": method}
    return {"name": name,
            "rect": rect([0.5, 1], [0.5, 0.5], [x, -(PAGE_H + GAP + ARROW / 2)], [ARROW, ARROW]),
            "components": round_face(call),
            "children": [{"name": "Icon", "rect": rect([0.5, 0.5], [0.5, 0.5], [0, 2], [ICON, ICON]),
                          "components": [{"type": "RawImage", "texture": "Texture/Button/" + icon,
                                          "raycastTarget": False}]}]}


def page_dots():
    width = DOT_STEP * len(PAGES)
    dots = [{"name": "Dot_%02d" % i,
             "rect": rect([0, 0.5], [0.5, 0.5], [DOT_STEP * (i + 0.5), 0], [DOT, DOT]),
             "components": [{"type": "Image", "sprite": "Texture/Oil/Oil", "raycastTarget": False}]}
            for i in range(len(PAGES))]
    return {"name": "PageDots",
            "rect": rect([0.5, 1], [0.5, 0.5], [0, -(PAGE_H + GAP + ARROW / 2)], [width, ARROW]),
            "components": [{"type": "MyPageDots", "scroll": "Panel/HelpPages",
                            "previousArrow": "Panel/PagePrevious", "nextArrow": "Panel/PageNext"}],
            "children": dots}


def close_row():
    # The dialog builds its one "@Close" entry into this row's first child.
    return {"name": "PanelLine_00",
            "rect": rect([0.5, 0], [0.5, 0], [0, 0], [CLOSE, CLOSE]),
            "components": [{"type": "HorizontalLayoutGroup", "childForceExpandHeight": True},
                           {"type": "LayoutElement", "preferredHeight": CLOSE}],
            "children": [{"name": "Button", "rect": {}, "components": round_face(),
                          "children": [{"name": "Text",
                                        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                 "sizeDelta": [0, 0]},
                                        "components": [{"type": "Text", "text": "",
                                                        "fontSize": 22,
                                                        "alignment": "MiddleCenter",
                                                        "raycastTarget": False}, OUTLINE]}]}]}


def help_canvas(name, footer):
    full = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return {"name": name, "rect": {},
            "components": [{"type": "Canvas", "scaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [480, 800], "matchWidthOrHeight": 0,
                            "sortingOrder": 50},
                           {"type": "MyCanvas", "dialogMode": True}],
            "children": [
                {"name": "FadePanel", "rect": full,
                 "components": [{"type": "Image", "color": [0, 0.06, 0.08, 1]},
                                {"type": "Button", "transition": "None",
                                 "onClick": [{"target": ".", "component": "MyCanvas",
                                              "method": "OnCLick", "argument": "ScreenCancel"}]}]},
                {"name": "Panel", "rect": rect([0.5, 0.5], [0.5, 0.5], [0, 0], [PAGE_W, PANEL_H]),
                 # Clear, but a tap between the pages and the close button is not a tap beside.
                 "components": [{"type": "Image", "color": [0, 0, 0, 0]}, {"type": "CanvasGroup"}],
                 "children": [scroll_view(footer), arrow("PagePrevious", -(PAGE_W / 2 - ARROW / 2),
                                                         "Back", "Previous"),
                              page_dots(),
                              arrow("PageNext", PAGE_W / 2 - ARROW / 2, "Forward", "Next"),
                              close_row()]}]}


def main():
    for name, footer in FOOTERS.items():
        path = os.path.join("assets", "Menu", name + ".json")
        with open(path, "w", encoding="utf-8") as out:
            json.dump(help_canvas(name, footer), out, ensure_ascii=False, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
