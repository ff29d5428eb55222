#include "presentation/MUI.h"

// Two-column caption rows need the overlay's styled labels, which come with the overlay GUI.
void MUI::GuiBatchTowColumns(const std::string& txt1, const std::string& txt2, const std::string& sty1,
                             const std::string& sty2, int32_t subjectWidth) {
  (void)txt1;
  (void)txt2;
  (void)sty1;
  (void)sty2;
  (void)subjectWidth;
}
