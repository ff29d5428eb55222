#pragma once
// A component with a per-frame step. Start() runs once before the first Update(); Update()
// runs every frame while enabled on an active object; OnGUI() after drawing, for overlays.
// The two application calls reach every started behaviour, enabled or not: the player
// turning away or back, and the end of the program.
#include "platform/scene/Component.h"

namespace oil {

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  // Switching calls OnEnable/OnDisable at once when the object is active.
  void SetEnabled(bool value);
  bool IsEnabledSelf() const override { return enabled_; }
  bool HasStarted() const { return started_; }

 protected:
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnGUI() {}
  // The window lost the player (focus gone, minimised or hidden: false) or has them again
  // (true); once per change, after the frame's input.
  virtual void OnApplicationFocus(bool /*focused*/) {}
  // The program ends (asked to, its window closed, or a signal): once, after the last frame,
  // while the scene and the settings store are still there.
  virtual void OnApplicationQuit() {}

 private:
  friend class Scene;
  friend class ComponentRegistry;  // the "enabled" content field
  bool enabled_ = true;
  bool started_ = false;
};

}  // namespace oil
