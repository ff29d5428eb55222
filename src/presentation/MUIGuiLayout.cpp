/*
 * Draws two-column text rows on the overlay, each below the one before. All callers share one
 * cursor, which returns to the top when the frame number changes, so the order of calls sets the
 * order of rows.
 */
#include <algorithm>

#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/ui/Gui.h"
#include "presentation/MUI.h"

namespace {

// Rows of the overlay flow down from the top of the screen, starting afresh every frame.
struct RowCursor {
  int frame = -1;
  float y = 0;
};
RowCursor cursor;

constexpr float kLineSpacing = 1.25f;

}  // namespace

void MUI::GuiBatchTowColumns(const std::string& txt1, const std::string& txt2,
                             const std::string& sty1, const std::string& sty2,
                             int32_t subjectWidth) {
  if (cursor.frame != oil::Time::frameCount) cursor = {oil::Time::frameCount, 0};
  int fontSize = std::max(oil::Gui::GetStyle(sty1).fontSize, oil::Gui::GetStyle(sty2).fontSize);
  // The larger font sets the row: sizes 16 and 20 give 25 pixels.
  float height = static_cast<float>(fontSize) * kLineSpacing;
  oil::Rect row{0, cursor.y, static_cast<float>(oil::Screen::width), height};
  oil::Gui::LabelRow(row, static_cast<float>(GetGuiPixelW(subjectWidth)), txt1, sty1, txt2, sty2);
  cursor.y += height;
}
