#pragma once
// What the interface shows right now, as tests and scripted runs see it: finding a shown
// element by name (for scripted taps) and listing the shown canvases with their buttons and
// texts (for the state dump). Shown: active, on an enabled canvas, not faded out.
#include <optional>
#include <string_view>

#include "platform/core/Json.h"
#include "platform/core/Rect.h"
#include "platform/scene/Scene.h"

namespace oil {

class GameObject;

// True when the element is active, under an enabled canvas and its group alpha is above 0.
bool IsShown(const GameObject& element);
// The screen rectangle (pixels, origin bottom left) of the shown element named `name` on the
// canvas drawn on top of the others that show one; a button of that name wins over any other
// element.
std::optional<Rect> FindShownElement(const Scene& scene, std::string_view name);
// Every shown canvas: its name, sort order, its usable buttons (name, screen rectangle,
// interactable) and its texts: the string, the screen box of its lines and its rectangle,
// the number of lines, whether lines were left out or a word cut ("cut"), whether the lines
// stand inside the rectangle ("fits"), the font size drawn and the alpha it shows with.
Json ShownCanvases(const Scene& scene);

}  // namespace oil
