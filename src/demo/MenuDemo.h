#pragma once
// Drives the menu demo scene: builds its menu from a definition, opens a dialog after a
// while, and shows each press and answer on a status text. The back key opens the dialog
// again.
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace oil {
class Text;
}
class MyCanvas;

class MenuDemo : public oil::Behaviour {
 public:
  oil::Ref<MyCanvas> menu;
  std::string menuMessage;
  std::vector<std::string> menuButtons;
  float dialogAfter = 1;  // seconds before the dialog opens; negative: never by itself
  std::string dialogKey = "Demo";
  std::string dialogMessage;  // a key or ready text
  std::vector<std::string> dialogButtons;
  oil::Ref<oil::Text> status;

  static void Describe(oil::TypeBuilder<MenuDemo>& t);

 protected:
  void Start() override;
  void Update() override;

 private:
  void OpenDialog();
  void ShowStatus(const std::string& what, const std::string& press);

  float count = 0;
  bool opened = false;
};
