#pragma once
// How an immediate-mode label looks: font size in screen pixels, colour, alignment in its
// rectangle, wrapping.
#include "platform/core/Color.h"
#include "platform/ui/TextAnchor.h"

namespace oil {

struct GuiStyle {
  int fontSize = 16;
  Color textColor = Color::white();
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
};

}  // namespace oil
