#pragma once
// A value bar with a ghost bar behind it that follows a change after a short wait, and a
// caption. Its descendants "ImageValue" (the value bar), "ImageAnime" (the ghost bar) and
// "Text" (the caption) are found when it is created; fills run from 0 to 1.
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MyGauge : public oil::Behaviour {
 public:
  int max = 100;
  int value = 100;
  std::string format;    // number pattern of the caption ("#0", "00", ...); "" the plain integer
  std::string unit;      // written after the number and a blank
  float prewait = 0.5f;  // seconds before the ghost bar moves
  float animationTime = 1.0f;  // seconds of the ghost bar's move

  static void Describe(oil::TypeBuilder<MyGauge>& t);

  void Setup(int vl, int mx);
  void Change(int val);
  // A change by dmg (negative lowers the value), within 0..max.
  void Damage(int dmg);

  float countStart = -1, count = -1;  // wait and move clocks; -1 idle
  float moveFr = 0, moveTo = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  float Fill() const;
  void ShowCaption();

  oil::Ref<oil::Text> cmpTxt;
  oil::Ref<oil::Image> cmpImgVal;
  oil::Ref<oil::Image> cmpImgAnm;
};
