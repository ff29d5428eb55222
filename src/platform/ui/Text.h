#pragma once
// A UTF-8 text drawn in the interface font inside the element's rectangle. fontSize is in
// canvas units; glyphs are rendered at the pixel size the canvas scale gives, so they stay
// sharp on any screen. Lines break at "\n" and, with horizontalOverflow Wrap, at the
// rectangle's width. With resizeTextForBestFit the font shrinks (down to resizeTextMinSize)
// until the text stands whole in its rectangle.
#include <string>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/Rect.h"
#include "platform/core/Result.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutSource.h"
#include "platform/ui/TextAnchor.h"

namespace oil {

class FontFace;
struct TextSettings;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public LayoutSource {
 public:
  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;

  static void Describe(TypeBuilder<Text>& t);

  // For event bindings in content: shows this string.
  void SetText(const std::string& value) { text = value; }

  // Width of the longest line without wrapping, and height of the text wrapped to the
  // rectangle's width, in canvas units.
  float preferredWidth() const;
  float preferredHeight() const;

  // The text as it is set now, in the rectangle's local units.
  struct Setting {
    Rect box;          // the block of its lines
    size_t lines = 0;  // lines shown
    bool cut = false;  // lines left out below the rectangle, or a word cut
    bool fits = true;  // the lines stand whole inside the rectangle
    int fontSize = 0;  // the size drawn (smaller than fontSize when fitted)
  };
  Setting Arranged() const;

  // Renders the glyphs of these texts at the pixel size of a font size on a canvas scale,
  // so that their first drawing does not stall.
  static Status PrepareGlyphs(const std::vector<std::string>& texts, int fontSize,
                              float canvasScale = 1);

  const Texture* mainTexture() const override { return atlas_.get(); }
  float LayoutMinSize(int) const override { return 0; }
  float LayoutPreferredSize(int axis) const override {
    return axis == 0 ? preferredWidth() : preferredHeight();
  }

 protected:
  void PopulateMesh(UiMesh& mesh) override;

 private:
  float CanvasScale() const;
  FontFace* Face() const;
  FontFace* FaceOfSize(int size) const;
  struct TextSettings Settings(const FontFace& face, int size) const;
  // The size drawn: fontSize, or with best fit the largest size at which the text fits.
  int DrawnSize() const;

  // The last best fit, kept while the text, its rectangle and its scale stay the same.
  mutable struct {
    std::string text;
    Vector2 size;
    int pixelSize = 0, fontSize = 0, fitted = 0;
  } fitCache_;

  std::shared_ptr<Texture> atlas_;  // the atlas texture of the last mesh
};

}  // namespace oil

OIL_ENUM_NAMES(oil::HorizontalWrapMode, {"Wrap", oil::HorizontalWrapMode::Wrap},
               {"Overflow", oil::HorizontalWrapMode::Overflow});
OIL_ENUM_NAMES(oil::VerticalWrapMode, {"Truncate", oil::VerticalWrapMode::Truncate},
               {"Overflow", oil::VerticalWrapMode::Overflow});
