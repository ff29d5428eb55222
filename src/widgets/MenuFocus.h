#pragma once
// The keyboard's and the game controller's way through a menu: a focus that the arrow keys,
// the d-pad and the left stick move between the shown, usable buttons and switches of one
// canvas, and that Return, Space and the pad's A press as a click would. The focus shows
// (a ring, and the button's hover look) once the keys or the pad are used, and hides again
// when the mouse moves. One instance in the scene; the game names the canvas every frame.
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"

class MyCanvas;

class MenuFocus : public oil::Behaviour {
 public:
  // The canvas whose buttons take the focus; none: no menu takes the keys (play).
  inline static oil::Ref<MyCanvas> target;
  // The button the focus starts on (an object name); the first one when it is not shown.
  inline static std::string preferred;
  // Return, Space and A press the starting button even before the focus shows (dialogs).
  inline static bool pressDefault = false;

  static void Describe(oil::TypeBuilder<MenuFocus>&) {}
  // Presses a button or a switch as a click on it would.
  static void Press(oil::Selectable& s);
  // The shown, usable buttons and switches under the canvas, in their order; the backdrop
  // that cancels a dialog is no button to go to.
  static std::vector<oil::Selectable*> Buttons(const MyCanvas& canvas);

  oil::Selectable* focused() const { return focus_.Get(); }
  bool shown() const { return shown_; }

 protected:
  void Update() override;
  void OnGUI() override;

 private:
  // The direction asked for this frame: a key or d-pad press, or the stick held over.
  oil::Vector2 AskedDirection();
  bool AskedPress() const;
  void SetFocus(oil::Selectable* s);

  oil::Ref<oil::Selectable> focus_;
  oil::Ref<MyCanvas> lastTarget_;
  bool shown_ = false;
  bool stickHeld_ = false;
  float stickWait_ = 0;  // seconds before a held stick moves the focus again
  oil::Vector3 lastMouse_;
};
