#include "game/ProgressNotice.h"

#include <string>

#include "platform/io/SettingsStore.h"
#include "presentation/MUI.h"
#include "services/Localize.h"
#include "services/MIO.h"

std::string ProgressNotice::Text() {
  const char* reason = "NotKeptOther";
  switch (oil::SettingsStore::NotKept().problem) {
    case oil::WriteProblem::ReadOnly: reason = "NotKeptReadOnly"; break;
    case oil::WriteProblem::Full: reason = "NotKeptFull"; break;
    default: break;
  }
  std::string text = Localize::GetText("ProgressNotKept");
  if (size_t at = text.find("%%"); at != std::string::npos)
    text.replace(at, 2, Localize::GetText(reason));
  return text;
}

void ProgressNotice::Update() {
  if (shown || oil::SettingsStore::NotKept().problem == oil::WriteProblem::None) return;
  if (MUI::IsFade) return;  // a toast under the white fade would go unread
  shown = true;
  MIO::notices.push_back(Text());  // shown with the other notices in this frame
}
