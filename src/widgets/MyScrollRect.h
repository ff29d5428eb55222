#pragma once
// Paging for a scroll view on the same object: the content is a grid of items named
// "Item_" + column + "_" + row (two digits each); when a drag ends the view glides to the
// nearest page. Page changes during a drag and the end of a drag are reported to the root
// canvas as presses (messageSnap, messageStop; an empty one is not sent), and the selected
// item is scaled up, the others down.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace oil {
class RectTransform;
class ScrollRect;
}  // namespace oil

class MyScrollRect : public oil::Behaviour {
 public:
  int32_t divideH = 1, divideV = 1;  // pages across and down
  bool snapInH = true, snapInV = true;
  std::string messageSnap = "ScrollSnap";
  std::string messageStop = "ScrollStop";
  oil::Vector3 zoomUpScale{1.2f, 1.2f, 1.2f};
  oil::Vector3 zoomOutScale{0.8f, 0.8f, 0.8f};
  int32_t selectedH = 0, selectedV = 0;

  static void Describe(oil::TypeBuilder<MyScrollRect>& t);

  void Set() { Set(divideH, divideV); }
  // Prepares paging for divH x divV pages (at least one each way).
  void Set(int32_t divH, int32_t divV);
  // Wired to the scroll view's drag and end-of-drag events by Set.
  void OnDrag();
  void DragEnd();
  // Goes to a page, gliding or at once.
  void JumpH(int32_t index, bool flgSmooth = false);
  void JumpV(int32_t index, bool flgSmooth = false);
  bool NowScrolling() const { return lerpH || lerpV; }

  // The index of the snap position nearest to f; on a tie the lower one.
  static int32_t FindNearest(float f, const std::vector<float>& array);
  // Snap positions of n pages: 0 to 1 in equal steps, or just 0 for one page.
  static std::vector<float> SnapPositions(int32_t n);

  const std::vector<float>& snapPositionsH() const { return snapH; }
  const std::vector<float>& snapPositionsV() const { return snapV; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Sends a message to the root canvas as a press.
  void Report(const std::string& message);
  oil::RectTransform* Item(int32_t i, int32_t j) const;
  // The place of page (i, j), both counted from 0, in the per-page lists.
  size_t At(int32_t i, int32_t j) const {
    return static_cast<size_t>(i) * static_cast<size_t>(divideV) + static_cast<size_t>(j);
  }

  std::vector<float> snapH, snapV;
  bool lerpH = false, lerpV = false;
  float targetH = 0, targetV = 0;
  std::vector<oil::Vector3> vel;  // per item, column-major [i * divideV + j]
  bool Initialized = false;
  int32_t befSelectedH = -1, befSelectedV = -1;
  oil::Ref<oil::ScrollRect> cmpScr;
  std::vector<oil::Ref<oil::RectTransform>> cmpRct;  // like vel
  oil::Ref<oil::Component> scrCan;  // the root's component that takes presses ("OnCLick")
  int dragListener = 0, endListener = 0;
};
