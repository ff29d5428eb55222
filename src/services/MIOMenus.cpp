#include "game/GameHooks.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"
#include "presentation/MUI.h"
#include "services/Localize.h"
#include "services/MIO.h"
#include "services/Sound.h"
#include "widgets/MyButton.h"

namespace {

// The corner button that opened a menu stays down while the menu is open.
bool HoldDown(const char* name) {
  oil::GameObject* object = oil::GameObject::Find(name);
  if (!object) return false;
  if (auto* button = object->GetComponent<MyButton>()) {
    button->isOn = true;
    button->ChangeSprite(true);
  }
  return true;
}

}  // namespace

void MIO::ToSystemMenu() {
  // Only the first corner button found is held down, in this order.
  for (const char* corner : {"QuitUL", "QuitUR", "QuitDL"})
    if (HoldDown(corner)) break;
  Sound::Play(Sound::SE::PAUSE);
  MUI::DialogSetup("SystemMenu", Localize::GetText("QuitMenu"), "MyDialog", {"{Yes", "{No(120)|"});
}

void MIO::ToVelkarisMenu(bool flgHlp) {
  HoldDown("VelkarisUL");
  Sound::Play(Sound::SE::PAUSE);
  const std::string& product = oil::Application::productName;
  std::string catalog =
      product == "Dorvane" || product == "Lumaro" ? "VelkarisCatalogApp" : "VelkarisCatalog";
  std::string message = Localize::GetText("AppTitle") + " ver " + GameHooks::Version();
  std::vector<std::string> buttons;
  velkarisMenuWithHelp = flgHlp;
  if (flgHlp) buttons = {"{Back", "{Help(120)|", "-"};
  // Every button names what it does beside its icon: a star or a shield alone says little.
  buttons.insert(buttons.end(),
                 {"{VelkarisReview", "{PrivacyPolicy(120)|", "-", "{" + catalog + "(120)|"});
  MUI::DialogSetup("VelkarisMenu", message, "MyDialog", buttons);
}
