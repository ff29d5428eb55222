// What the shown menus would report for each of their shown buttons, for the state dump:
// scripted tests and demos find a button's press name beside its object name.
#include <cctype>
#include <string>

#include "platform/core/EnumNames.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/StateDump.h"
#include "platform/ui/Button.h"
#include "platform/ui/ShownElements.h"
#include "widgets/MyButton.h"
#include "widgets/MyCanvas.h"

namespace {

bool IsBuiltRowButton(const oil::GameObject& o) {
  const oil::Transform* row = o.transform().parent();
  if (!row || !row->gameObject().name.starts_with("PanelLine_")) return false;
  if (!o.name.starts_with("Button_") || o.name.size() != 9) return false;
  return std::isdigit(static_cast<unsigned char>(o.name[7])) &&
         std::isdigit(static_cast<unsigned char>(o.name[8]));
}

// The press a click would report; "" for a button that acts by itself or reports nothing.
std::string PressOf(const oil::GameObject& o) {
  if (const auto* button = o.GetComponent<MyButton>()) {
    if (button->type != MyButton::TYPE::OTHER) return "";
    if (!button->toggle) return o.name;
    return o.name + (button->isOn ? "_OFF" : "_ON");  // the click turns the switch over
  }
  if (IsBuiltRowButton(o)) {
    int n = std::stoi(o.name.substr(7));
    return n < MyCanvas::MAX_REPORTING_BUTTONS ? std::to_string(n) : "";
  }
  if (const auto* ui = o.GetComponent<oil::Button>())
    for (const oil::UiEventCall& call : ui->onClick.calls)
      if (call.method == "OnCLick" && call.argument) return *call.argument;
  return "";
}

oil::Json ShownMenus() {
  oil::Json menus = oil::Json::array();
  oil::Scene* scene = oil::Scene::active();
  if (!scene) return menus;
  for (MyCanvas* canvas : scene->FindObjectsOfType<MyCanvas>()) {
    const oil::GameObject& root = canvas->gameObject();
    if (!oil::IsShown(root)) continue;
    oil::Json presses = oil::Json::array();
    for (oil::Button* b : root.GetComponentsInChildren<oil::Button>(false)) {
      const oil::GameObject& o = b->gameObject();
      if (!oil::IsShown(o) || !b->IsInteractable()) continue;
      if (std::string press = PressOf(o); !press.empty())
        presses.push_back({{"button", o.name}, {"press", press}});
    }
    menus.push_back({{"name", root.name},
                     {"mode", std::string(oil::EnumToName(canvas->mode))},
                     {"presses", presses}});
  }
  return menus;
}

const bool registered = oil::StateDump::AddSection("menus", ShownMenus);

}  // namespace
