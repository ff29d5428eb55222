// Toasts: one small message box at a time that fades in, stays and fades out by itself.
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scene.h"
#include "presentation/MUI.h"
#include "presentation/MyToast.h"

namespace {

MyToast* MakeToast(const std::string& mes) {
  // The toast on screen goes at once: switched off now, destroyed at the end of the frame.
  while (oil::GameObject* older = oil::GameObject::Find("Toast")) {
    older->SetActive(false);
    oil::Destroy(older);
  }
  if (!MUI::PfToast) {
    oil::Log::Error("MUI: no toast template (Menu/Toast) to show \"" + mes + "\"");
    return nullptr;
  }
  auto made = oil::Instantiate(*MUI::PfToast);
  if (!made) {
    oil::Log::Error("Menu/Toast: " + made.error());
    return nullptr;
  }
  made.value()->name = "Toast";
  MyToast* toast = made.value()->GetComponent<MyToast>();
  if (!toast) {
    oil::Log::Error("Menu/Toast: no MyToast on the root");
    oil::Destroy(made.value());
    return nullptr;
  }
  toast->message = mes;
  return toast;
}

}  // namespace

void MUI::ShowToast(const std::string& mes) { MakeToast(mes); }

void MUI::ShowToast(const std::string& mes, oil::Vector3 pos) {
  if (MyToast* toast = MakeToast(mes)) toast->SetTransform(pos, {160, 50});
}
