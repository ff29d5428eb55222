// The keyboard and the game controller on the game's screens. The back keys (Escape, the
// phone's back, home and menu keys, the pad's B) go back one step: from play to the pause
// screen, from a dialog or the help as its cancel answer, from the title to the quit
// question. P and the pad's Start pause and resume. In menus the arrows, the d-pad and the
// stick move a focus that Return, Space and A press (MenuFocus); in play the pad points
// (PadPointer). The arrows and the shoulder buttons turn the help's pages. Return, Space and
// A also go on from the screens that wait for a tap (a hint, the new record).
#include <string>

#include "game/Game.h"
#include "platform/device/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "presentation/MUI.h"
#include "util/MyObject.h"
#include "widgets/MenuFocus.h"
#include "widgets/MyCanvas.h"
#include "widgets/PadPointer.h"

namespace {

using oil::Input;
using oil::KeyCode;
using oil::PadButton;

bool BackPressed() {
  return Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::Home) ||
         Input::GetKeyDown(KeyCode::Menu) || Input::GetPadButtonDown(PadButton::B);
}

bool PausePressed() {
  return Input::GetKeyDown(KeyCode::P) || Input::GetPadButtonDown(PadButton::Start);
}

// A press the canvas reports as if its button had been clicked; only while it takes input.
void PressOn(MyCanvas* canvas, const std::string& press) {
  if (canvas && canvas->mode == MyCanvas::MODE::INPUT) canvas->lastPushButton = press;
}

// Clicks the help's page button of that name, when it shows.
void TurnHelpPage(const char* button) {
  if (!MUI::scrDialog) return;
  oil::GameObject* object = MyObject::GetChildFromAll(MUI::scrDialog->gameObject(), button);
  auto* b = object ? object->GetComponent<oil::Button>() : nullptr;
  if (b && b->IsInteractable()) MenuFocus::Press(*b);
}

void TurnHelpPages() {
  if (Input::GetKeyDown(KeyCode::Left) || Input::GetPadButtonDown(PadButton::DpadLeft) ||
      Input::GetPadButtonDown(PadButton::LeftShoulder))
    TurnHelpPage("PagePrevious");
  if (Input::GetKeyDown(KeyCode::Right) || Input::GetPadButtonDown(PadButton::DpadRight) ||
      Input::GetPadButtonDown(PadButton::RightShoulder))
    TurnHelpPage("PageNext");
}

}  // namespace

void Game::StartKeysAndPad() {
  oil::Scene* active = oil::Scene::active();
  if (!active) return;
  active->CreateObject("MenuFocus")->AddComponent<MenuFocus>();
  active->CreateObject("PadPointer")->AddComponent<PadPointer>();
}

// Which canvas the focus walks, and where it starts.
void Game::AimKeysAndPad() {
  MyCanvas* menu = nullptr;
  const char* first = "";
  if (MUI::IsDialog) {
    // The help's pages turn with the arrows; its one button closes it.
    menu = MUI::dialogKey == "Help" ? nullptr : MUI::scrDialog.Get();
    first = "Button_00";
  } else if (scene == SCENE::TITLE) {
    menu = canvasTitle.Get();
    first = "Button_Continue";
  } else if (scene == SCENE::PAUSE) {
    menu = canvasPause.Get();
    first = "Back";
  } else if (scene == SCENE::LEVEL) {
    menu = canvasLevel.Get();
    first = "Next";
  }
  MenuFocus::target = menu;
  MenuFocus::preferred = first;
  MenuFocus::pressDefault = MUI::IsDialog;
  PadPointer::active = scene == SCENE::PLAY && !MUI::IsDialog;
}

bool Game::TapToGoOn() {
  return Input::GetMouseButtonUp(0) || Input::GetKeyDown(KeyCode::Return) ||
         Input::GetKeyDown(KeyCode::Space) || Input::GetPadButtonDown(PadButton::A);
}

bool Game::Update_Keys() {
  AimKeysAndPad();
  if (MUI::IsDialog) {
    if (BackPressed()) PressOn(MUI::scrDialog.Get(), "ScreenCancel");
    if (MUI::dialogKey == "Help") {
      TurnHelpPages();
      if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space) ||
          Input::GetPadButtonDown(PadButton::A))
        PressOn(MUI::scrDialog.Get(), "0");
    }
    return false;  // the dialog's handler reads the answer in this frame
  }
  bool back = BackPressed();
  if (PausePressed() || back) {
    if (scene == SCENE::PLAY) {
      PauseFromOutside();
      return true;
    }
    if (scene == SCENE::PAUSE) {
      PressOn(canvasPause.Get(), "Back");  // the pause screen's handler resumes in this frame
      return false;
    }
  }
  if (!back) return false;
  ToSystemMenu();  // the title, and the screens between games
  return true;
}
