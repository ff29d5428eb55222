/*
 * The menu and the dialog share one status line, and an open dialog has priority. While MUI
 * reports a dialog, Update asks only that dialog for an answer and leaves the menu's buttons
 * unread. Otherwise it checks the timer for the first dialog and then the menu's latest press.
 */
#include "demo/MenuDemo.h"

#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "presentation/MUI.h"
#include "services/Localize.h"
#include "widgets/MyCanvas.h"

void MenuDemo::Describe(oil::TypeBuilder<MenuDemo>& t) {
  t.Field("menu", &MenuDemo::menu)
      .Field("menuMessage", &MenuDemo::menuMessage)
      .Field("menuButtons", &MenuDemo::menuButtons)
      .Field("dialogAfter", &MenuDemo::dialogAfter)
      .Field("dialogKey", &MenuDemo::dialogKey)
      .Field("dialogMessage", &MenuDemo::dialogMessage)
      .Field("dialogButtons", &MenuDemo::dialogButtons)
      .Field("status", &MenuDemo::status);
}
OIL_REGISTER_COMPONENT(MenuDemo)

void MenuDemo::Start() {
  if (menu) {
    menu->Setup(menuMessage, menuButtons);
    menu->FadeIn();
  }
}

void MenuDemo::Update() {
  count += oil::Time::deltaTime;
  if (MUI::IsDialog) {
    // An empty answer means there is nothing to show yet, and the next frame asks again.
    if (std::string answer = MUI::DialogUpdate(); !answer.empty()) ShowStatus("Dialog", answer);
    return;
  }
  // The timer opens the dialog once at most: OpenDialog sets opened, so a back key pressed before
  // dialogAfter also cancels the timed opening.
  if (!opened && dialogAfter >= 0 && count >= dialogAfter) OpenDialog();
  if (!menu) return;
  std::string press = menu->GetPushButton();
  if (press == "#Escape") OpenDialog();
  else if (!press.empty()) ShowStatus("Menu", press);
}

void MenuDemo::OpenDialog() {
  opened = true;
  std::string text = Localize::GetText(dialogMessage);
  // A message without a translation is taken as ready text and shown as it stands.
  MUI::DialogSetup(dialogKey, text.empty() ? dialogMessage : text, "MyDialog", dialogButtons);
}

void MenuDemo::ShowStatus(const std::string& what, const std::string& press) {
  if (status) status->text = what + ": " + press;
}
