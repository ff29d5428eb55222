#pragma once
// Demo behaviour of the telop scene: runs the telop with the text of telopKey as the title
// screen does, and after toastDelay seconds shows the text of toastKey as a toast, at the
// template's place or, with toastAtPoint, over the world point toastPoint. Texts follow the
// language in force.
#include <string>

#include "platform/core/Vector.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

class TelopDemo : public oil::Behaviour {
 public:
  std::string telopKey = "Welcome";
  float telopY = 0.68f;
  float telopHeight = 0.05f;
  float telopSpeed = 0.5f;
  bool telopLoop = true;
  std::string toastKey = "ToastSoundOn";
  float toastDelay = 0;
  bool toastAtPoint = false;
  oil::Vector3 toastPoint;

  static void Describe(oil::TypeBuilder<TelopDemo>& t);

 protected:
  void Start() override;
  void Update() override;

 private:
  float count_ = 0;
  bool toastShown_ = false;
};
