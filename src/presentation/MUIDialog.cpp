// The dialog protocol: open under a key, poll once a frame for the answer, close or destroy.
#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Instantiate.h"
#include "presentation/MUI.h"
#include "util/MyAsset.h"
#include "widgets/MyButton.h"
#include "widgets/MyCanvas.h"

namespace {

// A new canvas from the menu template, or none (logged) when it cannot be made.
MyCanvas* MakeCanvas(const std::string& nam) {
  const std::string path = "Menu/" + nam;
  return MyAsset::InstantiateWithOrLog<MyCanvas>(
      MyAsset::LoadOrLog<oil::Template>(path), path + " is not a canvas (no MyCanvas on its root)");
}

// A dialog still waiting when another opens keeps its place beneath the new one, which is
// drawn over it; a kept canvas opened again is no longer beneath anything.
void PutWaitingBeneath(MyCanvas& opening) {
  auto& beneath = MUI::dialogsBeneath;
  // Dead entries must go first, because the last one left is dereferenced below to read its
  // canvas.
  std::erase_if(beneath, [&](const MUI::WaitingDialog& w) {
    return !w.canvas || w.canvas.Get() == &opening;
  });
  // An answered dialog has already cleared IsDialog, so it is not queued to be asked again.
  if (MUI::IsDialog && MUI::scrDialog && MUI::scrDialog.Get() != &opening)
    beneath.push_back({MUI::scrDialog, MUI::dialogKey});
  if (beneath.empty()) return;
  auto* over = opening.gameObject().GetComponent<oil::Canvas>();
  auto* under = beneath.back().canvas->gameObject().GetComponent<oil::Canvas>();
  // The last entry is the topmost waiting dialog. If its order is 5, a new canvas at 3 is raised
  // to 6, while one at 10 stays at 10.
  if (over && under) over->sortingOrder = std::max(over->sortingOrder, under->sortingOrder + 1);
}

void Open(const std::string& key, MyCanvas& canvas, const std::string& mes,
          const std::vector<std::string>& btn, bool withDestroy) {
  // Must come before the assignments below, since it saves the canvas and key of the dialog that
  // is still current.
  PutWaitingBeneath(canvas);
  canvas.gameObject().name = "Dialog_" + key;
  MUI::scrDialog = &canvas;
  MUI::IsDialog = true;
  MUI::dialogKey = key;
  canvas.Setup(mes, btn);
  canvas.withDestroy = withDestroy;
}

}  // namespace

void MUI::DialogSetup(const std::string& key, const std::string& mes, const std::string& nam,
                      const std::vector<std::string>& btn) {
  if (MyCanvas* canvas = MakeCanvas(nam)) Open(key, *canvas, mes, btn, true);
}

void MUI::DialogSetup(const std::string& key, oil::Ref<oil::GameObject>& obj,
                      const std::string& mes, const std::string& nam,
                      const std::vector<std::string>& btn) {
  // Once obj holds an object, nam is no longer used; the template is loaded only while obj is
  // empty.
  MyCanvas* canvas = obj ? obj->GetComponent<MyCanvas>() : MakeCanvas(nam);
  if (!canvas) {
    // Logged only for a kept object, as a failed MakeCanvas has logged its own reason.
    if (obj) oil::Log::Error("MUI: the kept dialog " + obj->name + " is not a canvas");
    return;
  }
  // Hands a freshly made canvas to the caller, so the next opening finds it in obj.
  obj = &canvas->gameObject();
  Open(key, *canvas, mes, btn, false);
}

std::string MUI::DialogUpdate(const std::string& pushButton, MyButton* crnBtn) {
  if (!IsDialog || !scrDialog) return "";
  // The canvas's own answer takes precedence; pushButton counts only when that is empty.
  std::string answer = scrDialog->GetPushButton();
  if (answer.empty()) answer = pushButton;
  if (answer.empty()) return "";
  // Makes the next poll return "", so an answer is delivered once. scrDialog and dialogKey stay
  // set, which lets DialogClose or DialogDestroy still reach the answered canvas.
  IsDialog = false;
  if (crnBtn) crnBtn->Release();
  return answer;
}

void MUI::DialogClose() {
  if (scrDialog) scrDialog->FadeOut();
  IsDialog = false;
}

void MUI::DialogDestroy() {
  if (scrDialog) oil::Destroy(&scrDialog->gameObject());
  // The dialogs beneath are left alone; DialogResume can then hand the input to the topmost of
  // them.
  IsDialog = false;
}

void MUI::DialogResume() {
  if (IsDialog) return;
  std::erase_if(dialogsBeneath, [](const WaitingDialog& w) { return !w.canvas; });
  if (dialogsBeneath.empty()) return;
  // Taken as a copy, because pop_back would leave a reference dangling.
  WaitingDialog next = dialogsBeneath.back();
  dialogsBeneath.pop_back();
  scrDialog = next.canvas;
  dialogKey = next.key;
  IsDialog = true;
}

void MUI::DialogDestroyAll() {
  // A dialog already answered is not destroyed here, only one still waiting.
  if (IsDialog) DialogDestroy();
  for (const WaitingDialog& w : dialogsBeneath)
    if (w.canvas) oil::Destroy(&w.canvas->gameObject());
  dialogsBeneath.clear();
}

bool MUI::IsDialogBeneath(const MyCanvas& canvas) {
  return std::any_of(dialogsBeneath.begin(), dialogsBeneath.end(),
                     [&](const WaitingDialog& w) { return w.canvas.Get() == &canvas; });
}

MyCanvas* MUI::MenuSetup(const std::string& key, const std::string& nam) {
  MyCanvas* canvas = MakeCanvas(nam);
  if (!canvas) return nullptr;
  canvas->gameObject().name = nam;
  // Neither scrDialog nor IsDialog is touched, so DialogUpdate does not poll this canvas and an
  // open dialog keeps its place.
  canvas->Setup(key, {""});
  return canvas;
}
