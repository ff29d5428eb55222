// Messages for the player from the services: a share done, an address the desktop could not
// open (then the address itself, to open by hand). Shown as toasts, one after another.
#include <string>

#include "game/Game.h"
#include "platform/device/Application.h"
#include "presentation/MUI.h"
#include "services/Localize.h"
#include "services/MIO.h"

void Game::ShowNotices() {
  for (const std::string& url : oil::Application::TakeUnopenedUrls())
    MIO::notices.push_back(Localize::GetText("ToastOpenByHand") + "\n" + url);
  for (const std::string& notice : MIO::notices) MUI::ShowToast(notice);
  MIO::notices.clear();
}
