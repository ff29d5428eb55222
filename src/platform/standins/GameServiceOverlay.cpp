/*
 * Shows a listing as a modal panel on its own canvas. Open closes any earlier overlay, builds the
 * objects once through Build and AddRows, and records the new overlay as the current one. Update
 * then repeats Layout, so the panel follows changes in window size, safe area and banners. The
 * rows fix listHeight_, and Layout cuts the visible list to the room there is, leaving the rest to
 * scrolling. Close does its work once and destroys the root object.
 */
#include "platform/standins/GameServiceOverlay.h"

#include <algorithm>

#include "platform/device/BackKey.h"
#include "platform/device/Screen.h"
#include "platform/scene/Assets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/standins/AdBanner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Text.h"

namespace oil {
namespace {

// Canvas units of the 480 x 800 reference screen.
constexpr float kPanelWidth = 440, kPanelMargin = 0.04f;  // of the safe width, each side
constexpr float kMaxPanelHeight = 0.88f;                  // of the safe height
// The panel picture keeps its rounded body and shadow inside 64-pixel borders; the body
// starts about 14 pixels in.
constexpr float kPanelBorder = 64, kTextInset = 32, kListInset = 20;
constexpr float kTitleTop = 24, kTitleHeight = 40, kPlayerHeight = 24, kRuleGap = 10;
// 24 + 40 + 24 + 2 * 10 + 2 = 110: the title, the player line and a 2-unit rule with a gap on each
// side. The list starts here.
constexpr float kHeader = kTitleTop + kTitleHeight + kPlayerHeight + 2 * kRuleGap + 2;
// The hint spans 34 to 56 above the panel's bottom edge, 14 units short of the list.
constexpr float kFooter = 70, kHintBottom = 34, kHintHeight = 22;
constexpr float kRowHeight = 46, kBarRowHeight = 64, kEmptyHeight = 72, kRowInset = 12;

// Dark enough that nothing behind (the title logo) reads through beside the panel's text.
const Color kDim(0.02f, 0.08f, 0.1f, 0.9f);
const Color kSoft(1, 1, 1, 0.72f);

// An element whose corners lie offsetMin and offsetMax from its anchor corners.
RectTransform* Element(Transform& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                       Vector2 offsetMin, Vector2 offsetMax) {
  GameObject* o = parent.gameObject().scene().CreateObject(name, std::make_unique<RectTransform>());
  // The cast holds because the object was just created with a RectTransform as its transform.
  auto* rt = static_cast<RectTransform*>(&o->transform());
  rt->SetParent(&parent, false);
  rt->SetAnchors(anchorMin, anchorMax);
  rt->SetPivot({0.5f, 0.5f});
  // With a central pivot the corners become a size and a midpoint: offsets (20, -50) and (-20,
  // -10) give a size delta of (-40, 40) and a position of (0, -30). Between stretched anchors, -40
  // means 40 narrower than the parent.
  rt->SetSizeDelta(offsetMax - offsetMin);
  rt->SetAnchoredPosition((offsetMin + offsetMax) * 0.5f);
  return rt;
}

// A band across the top of `parent`, `top` below its upper edge, inset at the sides.
RectTransform* Band(Transform& parent, const char* name, float top, float height, float inset) {
  // y points up, so a band 10 below the top and 40 high runs from -50 to -10.
  return Element(parent, name, {0, 1}, {1, 1}, {inset, -top - height}, {-inset, -top});
}

Text* Label(RectTransform& rt, std::string text, int fontSize, TextAnchor alignment,
            Color color = Color::white()) {
  auto* t = rt.gameObject().AddComponent<Text>();
  t->text = std::move(text);
  t->fontSize = fontSize;
  t->alignment = alignment;
  t->color = color;
  // The shadow keeps white letters readable over the panel's lighter sheen.
  auto* shadow = rt.gameObject().AddComponent<Shadow>();
  shadow->effectColor = Color(0, 0.1f, 0.12f, 0.45f);
  shadow->effectDistance = {1.5f, -1.5f};
  return t;
}

Image* Fill(RectTransform& rt, Color color, Sprite sprite = {}) {
  auto* image = rt.gameObject().AddComponent<Image>();
  image->color = color;
  image->sprite = std::move(sprite);
  // Off so that decoration does not take taps or drags from what lies beneath; the dim layer and
  // the panel turn it back on.
  image->raycastTarget = false;
  return image;
}

Sprite LoadSprite(const char* path, SpriteBorder border = {}) {
  auto texture = Assets::Load<Texture>(path);
  // A picture that fails to load gives an empty sprite, and building goes on.
  return texture ? Sprite{texture.value(), border} : Sprite{};
}

}  // namespace

void GameServiceOverlay::Open(Listing listing) {
  // Comes before the scene check, so the old overlay goes even when no new one can open.
  if (GameServiceOverlay* old = current()) old->Close();
  Scene* scene = Scene::active();
  if (!scene) return;
  GameObject* root = scene->CreateObject("GameServiceOverlay", std::make_unique<RectTransform>());
  auto* canvas = root->AddComponent<Canvas>();
  canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  canvas->matchWidthOrHeight = 0.5f;  // wide windows too keep the panel on screen
  canvas->sortingOrder = kSortingOrder;
  // Fitted before Build, whose closing Layout divides by the canvas scale factor.
  canvas->FitToScreen();
  auto* overlay = root->AddComponent<GameServiceOverlay>();
  // Must precede Build, which reads the title, player line and rows from it.
  overlay->listing_ = std::move(listing);
  BackKey::Push(*overlay, [overlay] { overlay->Close(); });
  overlay->Build();
  open_ = overlay;
}

void GameServiceOverlay::Close() {
  // The back key and a new Open both lead here; the flag lets the work run once and also stops
  // Update from laying out.
  if (closed_) return;
  closed_ = true;
  BackKey::Remove(*this);
  Destroy(&gameObject());
}

void GameServiceOverlay::Update() {
  if (!closed_) Layout();
}

void GameServiceOverlay::Build() {
  Transform& root = transform();
  // The dimmed screen takes every tap; they reach this overlay's click handler.
  Fill(*Element(root, "Dim", {0, 0}, {1, 1}, {}, {}), kDim)->raycastTarget = true;
  RectTransform* safe = Element(root, "SafeArea", {0, 0}, {1, 1}, {}, {});
  RectTransform* panel = Element(*safe, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {});
  Image* body = Fill(
      *panel, Color::white(),
      LoadSprite("Texture/UI/Panel", {kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder}));
  body->type = ImageType::Sliced;
  body->raycastTarget = true;

  Label(*Band(*panel, "Title", kTitleTop, kTitleHeight, kTextInset), listing_.title, 28,
        TextAnchor::MiddleCenter);
  Label(*Band(*panel, "Player", kTitleTop + kTitleHeight, kPlayerHeight, kTextInset),
        listing_.player, 16, TextAnchor::MiddleCenter, kSoft);
  Fill(*Band(*panel, "Rule", kHeader - kRuleGap - 2, 2, kTextInset), Color(1, 1, 1, 0.3f));

  // Height 0 for now: Layout sets it once the rows have fixed listHeight_.
  RectTransform* list = Band(*panel, "List", kHeader, 0, kListInset);
  list->gameObject().AddComponent<TapArea>();  // drags anywhere in the list scroll it
  RectTransform* content = Band(*list, "Content", 0, 0, 0);
  // With the pivot on the top edge, the height set below extends the content downwards from the
  // top of the list.
  content->SetPivot({0.5f, 1});
  auto* scroll = list->gameObject().AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  scroll->movementType = MovementType::Clamped;
  if (listing_.rows.empty()) {
    listHeight_ = kEmptyHeight;
    Label(*Band(*content, "Empty", 0, kEmptyHeight, kRowInset), listing_.emptyLine, 20,
          TextAnchor::MiddleCenter, kSoft);
  } else {
    AddRows(*content);
  }
  // Axis 1 is the vertical one. The content gets the full height of its rows; what exceeds the
  // list's height is the scrolling range.
  content->SetSizeWithCurrentAnchors(1, listHeight_);

  Label(*Element(*panel, "Hint", {0, 0}, {1, 0}, {kTextInset, kHintBottom},
                 {-kTextInset, kHintBottom + kHintHeight}),
        "Tap to close", 14, TextAnchor::MiddleCenter, Color(1, 1, 1, 0.55f));
  safe_ = safe;
  panel_ = panel;
  list_ = list;
  // Needs the three references and listHeight_ set above. Without this call the panel would keep
  // its zero size until the first Update.
  Layout();
}

void GameServiceOverlay::AddRows(RectTransform& content) {
  Sprite gauge = LoadSprite("Texture/UI/Gauge");
  float y = 0;
  for (size_t i = 0; i < listing_.rows.size(); ++i) {
    const Row& entry = listing_.rows[i];
    // A fill of 0 still gets a bar, an empty one; only a negative fill means none.
    bool bar = entry.fill >= 0;
    float height = bar ? kBarRowHeight : kRowHeight;
    RectTransform* row = Band(content, "Row", y, height, 0);
    if (i % 2 == 0) Fill(*row, Color(1, 1, 1, 0.07f));
    float line = bar ? height - 22 : height;  // the bar takes the bottom of the row

    // The value comes first because the name's right edge depends on its measured width. A value
    // 60 wide gives valueWidth 76, so the name ends 12 + 76 = 88 from the row's right edge, 16
    // clear of the value.
    RectTransform* valueRect = Band(*row, "Value", 0, line, kRowInset);
    Text* value = Label(*valueRect, entry.value, 22, TextAnchor::MiddleRight);
    value->horizontalOverflow = HorizontalWrapMode::Overflow;
    float valueWidth = value->preferredWidth() + 16;
    Label(*Element(*row, "Name", {0, 1}, {1, 1}, {kRowInset, -line}, {-kRowInset - valueWidth, 0}),
          entry.name, 19, TextAnchor::MiddleLeft);

    if (bar) {
      RectTransform* track =
          Element(*row, "Bar", {0, 0}, {1, 0}, {kRowInset, 10}, {-kRowInset, 26});
      Fill(*track, Color(1, 1, 1, 0.22f), gauge);
      Image* fill = Fill(*Element(*track, "Fill", {0, 0}, {1, 1}, {}, {}), Color::white(), gauge);
      fill->type = ImageType::Filled;
      // Clamped because stored progress is not limited to 100 when it is read back.
      fill->fillAmount = std::clamp(entry.fill, 0.0f, 1.0f);
    }
    y += height;
  }
  listHeight_ = y;
}

void GameServiceOverlay::Layout() {
  RectTransform *safe = safe_.Get(), *panel = panel_.Get(), *list = list_.Get();
  // The size test also guards the divisions by width and height below.
  if (!safe || !panel || !list || Screen::width <= 0 || Screen::height <= 0) return;
  Rect area = Screen::safeArea;
  // A banner is drawn over the overlay: keep the panel clear of it.
  for (AdBanner* banner : gameObject().scene().FindObjectsOfType<AdBanner>())
    if (banner->visible() && banner->IsLoaded()) {
      // Only the bottom edge moves: a safe area from 0 to 800 with a banner reaching 100 becomes
      // 100 to 800. The min keeps the height from going negative under a banner taller than the
      // area.
      float top = std::min(banner->screenRect().yMax(), area.yMax());
      if (top > area.y) area = {area.x, top, area.width, area.yMax() - top};
    }
  float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  // Pixels become fractions of the screen, so these anchors do not depend on the canvas scale.
  safe->SetAnchors({area.x / w, area.y / h}, {area.xMax() / w, area.yMax() / h});
  float scale = gameObject().GetComponent<Canvas>()->scaleFactor();
  // Pixels to canvas units: 960 pixels at a scale of 2 are 480 units.
  float safeWidth = area.width / scale, safeHeight = area.height / scale;

  // A safe height of 800 leaves 704 - 110 - 70 = 524 units: 11 plain rows (506) fit, 12 (552)
  // scroll. The max covers windows too low for even the header and footer.
  float room = std::max(0.0f, safeHeight * kMaxPanelHeight - kHeader - kFooter);
  float shown = std::min(listHeight_, room);
  list->SetSizeWithCurrentAnchors(1, shown);
  // The list is placed by its centre: 300 units shown put it at -110 - 150 = -260, its top edge
  // just under the header.
  list->SetAnchoredPosition({0, -kHeader - shown / 2});
  // On a narrow screen the margins decide: a safe width of 400 gives 400 * 0.92 = 368 instead of
  // 440.
  panel->SetSizeDelta(
      {std::min(kPanelWidth, safeWidth * (1 - 2 * kPanelMargin)), kHeader + shown + kFooter});
}

}  // namespace oil
