// Floating size labels over the pool.
#include "game/Game.h"
#include "presentation/Popup.h"

void Game::DispPopup(oil::Vector3 pos, const std::string& mes, int32_t id) {
  if (!flagPopup) return;
  Popup* popup = Popup::Make(PfPopup);
  // Forced: a newer label of the same id replaces the older one.
  if (!popup || !popup->Set3D(pos, mes, id, true)) return;
  popup->SetDistance({0, 0.05f}, Popup::MOVE::SMOOTH, Popup::MOVE::SMOOTH);
  popup->SetTime(1, 0.5f);
}
