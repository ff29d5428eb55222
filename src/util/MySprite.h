#pragma once
// Plays a sprite-sheet animation by moving the texture window (uvRect) of the quad renderer on
// the same object. Set the table (setTableByGrid) and the pattern (setPattern or
// setPatternPingpong) before Play.
#include <vector>

#include "platform/core/Vector.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

class MySprite : public oil::Behaviour {
 public:
  float count = 0;                        // seconds into the cycle
  float limit = 0;                        // seconds of one cycle
  float interval = 0;                     // seconds per cell
  std::vector<oil::Vector2> offsetTable;  // texture offset of each cell
  oil::Vector2 patternScale;              // one cell as a fraction of the sheet
  std::vector<int> animePattern;          // the cells shown, in order
  bool IsPlay = false;
  oil::Ref<oil::MeshRenderer> cmpRen;

  void Play() { IsPlay = true; }
  // The cell on screen stays.
  void Stop() { IsPlay = false; }
  // Cells 0 .. max - 1, sec seconds each.
  void setPattern(int max, float sec);
  // Cells 0 .. max - 1 and back down to 1 (the ends not repeated); max must be at least 2.
  void setPatternPingpong(int max, float sec);
  // dx columns by dy rows; cell r * dx + c (row r from the top) sits at
  // (c / dx, (dy - r - 1) / dy).
  void setTableByGrid(int dx, int dy);

  static void Describe(oil::TypeBuilder<MySprite>& t);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetPatternFrom(std::vector<int> pattern, float sec);
};
