// Floating size labels over the pool, what popups keep clear of, and the combo log under
// the level panel.
#include <algorithm>

#include "game/Game.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShownElements.h"
#include "platform/ui/Text.h"
#include "presentation/MUI.h"
#include "presentation/Popup.h"
#include "presentation/Signboard.h"
#include "util/MyObject.h"
#include "widgets/MyButton.h"
#include "widgets/MyCanvas.h"
#include "widgets/MyScroll.h"

void Game::DispPopup(oil::Vector3 pos, const std::string& mes, int32_t id) {
  if (!flagPopup) return;
  Popup* popup = Popup::Make(PfPopup);
  // Forced: a newer label of the same id replaces the older one.
  if (!popup || !popup->Set3D(pos, mes, id, true)) return;
  popup->SetDistance({0, 0.05f}, Popup::MOVE::SMOOTH, Popup::MOVE::SMOOTH);
  popup->SetTime(1, 0.5f);
}

namespace {

bool Visible(const oil::GameObject& o) {
  if (!oil::IsShown(o)) return false;
  const auto* g = o.GetComponent<oil::Graphic>();
  return !g || g->color.a > 0;
}

void AddElement(std::vector<oil::Rect>& out, oil::GameObject* o) {
  if (!o || !Visible(*o)) return;
  if (auto* rect = dynamic_cast<oil::RectTransform*>(&o->transform()))
    out.push_back(rect->WorldBounds());
}

// A text takes the room of its lines, which may be narrower or wider than its rectangle.
void AddText(std::vector<oil::Rect>& out, const oil::Text* text) {
  if (!text || text->text.empty() || !Visible(text->gameObject())) return;
  if (auto* rect = text->rectTransform()) out.push_back(rect->WorldBoundsOf(text->Arranged().box));
}

// The log's box as wide as its widest line, while it holds any: its lines rise through the
// box, and what they pass must not make popups move with them.
void AddComboLog(std::vector<oil::Rect>& out, MyScroll& log) {
  auto* rect = dynamic_cast<oil::RectTransform*>(&log.transform());
  if (!rect || !Visible(log.gameObject())) return;
  std::vector<oil::Rect> lines;
  for (const MyScroll::Line& line : log.lines())
    if (line.obj) AddText(lines, line.obj->GetComponentInChildren<oil::Text>(false));
  if (lines.empty()) return;
  oil::Rect box = rect->WorldBounds();
  float right = box.xMin();
  for (const oil::Rect& l : lines) right = std::max(right, l.xMax());
  box.width = std::min(box.width, right - box.xMin());
  out.push_back(box);
}

}  // namespace

void Game::FadeComboLogUnderPanels() {
  if (!scrollCombo || !canvasLevel) return;
  auto* group = scrollCombo->gameObject().GetComponent<oil::CanvasGroup>();
  if (!group) return;
  // The level panel is see-through: the log fades out as the panel fades in.
  float cover = 0;
  if (oil::GameObject* panel = MyObject::GetChildFromAll(canvasLevel->gameObject(), "Panel"))
    if (oil::IsShown(*panel)) cover = oil::CanvasGroup::On(*panel).alpha;
  group->alpha = 1 - cover;
}

std::vector<oil::Rect> Game::PopupKeepClear() {
  std::vector<oil::Rect> out;
  for (const auto& text : {txtLevel, txtScore, txtSize}) AddText(out, text.Get());
  for (const auto& piece : objScale) AddElement(out, piece.Get());
  AddElement(out, objGauge.Get());
  for (const auto& button : {menuButton, helpButton})
    if (button) AddElement(out, &button->gameObject());
  if (scrollCombo) AddComboLog(out, *scrollCombo);
  for (const auto& sign : scrSignboard)
    if (sign) AddElement(out, &sign->gameObject());
  AddElement(out, MUI::objTelop.Get());
  return out;
}
