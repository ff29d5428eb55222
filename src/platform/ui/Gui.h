#pragma once
// The immediate-mode overlay that behaviours draw from OnGUI(), over everything else.
// Rectangles are screen pixels with the origin at the top left and y growing downwards.
// Everything drawn is tinted by Gui::color. Drawing works only while the engine has opened
// the overlay for the frame (BeginFrame .. EndFrame around the OnGUI calls); elsewhere it
// does nothing.
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/render/Texture.h"
#include "platform/ui/GuiStyle.h"

namespace oil {

class RenderDevice;

class Gui {
 public:
  inline static Color color = Color::white();

  // The picture stretched over the rectangle.
  static void DrawTexture(Rect rect, const Texture* texture);
  static void Label(Rect rect, std::string_view text, std::string_view styleName = "label");
  // A row of two labels: the left one exactly leftWidth pixels wide, the right one taking
  // the rest of the row.
  static void LabelRow(Rect row, float leftWidth, std::string_view left, std::string_view leftStyle,
                       std::string_view right, std::string_view rightStyle);

  // Named styles; an unknown name draws with the "label" style.
  static void SetStyle(const std::string& name, GuiStyle style) { styles_[name] = style; }
  static const GuiStyle& GetStyle(std::string_view name);

  // The device the overlay draws on this frame; none outside the OnGUI calls.
  static RenderDevice* device() { return device_; }

  // Engine side.
  static void BeginFrame(RenderDevice& device) { device_ = &device; }
  static void EndFrame() { device_ = nullptr; }

 private:
  static Rect ToScreen(Rect guiRect);

  inline static RenderDevice* device_ = nullptr;
  inline static std::map<std::string, GuiStyle, std::less<>> styles_{{"label", GuiStyle{}}};
};

}  // namespace oil
