/*
 * Shows one list at a time and closes it on a tap or Escape. Open closes the previous list, builds
 * a new scene object and keeps it in the shared open_ reference; Update watches for the closing
 * input, and OnGUI lays the list out from the safe area's size. Once closed_ is set, both do
 * nothing while the object awaits destruction.
 */
#include "platform/GameServiceOverlay.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"

namespace oil {

void GameServiceOverlay::Open(std::string title, std::vector<Row> rows) {
  // Comes before the scene check, so the old list closes even when no new one can open.
  if (GameServiceOverlay* old = current()) old->Close();
  Scene* scene = Scene::active();
  if (!scene) return;
  auto* overlay = scene->CreateObject("GameServiceOverlay")->AddComponent<GameServiceOverlay>();
  overlay->title_ = std::move(title);
  overlay->rows_ = std::move(rows);
  overlay->openedFrame_ = Time::frameCount;
  open_ = overlay;
}

void GameServiceOverlay::Close() {
  if (closed_) return;
  closed_ = true;
  Destroy(&gameObject());
}

void GameServiceOverlay::Update() {
  // The tap that opened it must not close it again.
  if (closed_ || Time::frameCount == openedFrame_) return;
  if (Input::GetKeyDown(KeyCode::Escape) || Input::GetMouseButtonUp(0)) Close();
}

void GameServiceOverlay::OnGUI() {
  if (closed_) return;
  RenderDevice& device = Engine::current()->device();
  const Rect& safe = Screen::safeArea;
  device.DrawRect({0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)}, Color(0, 0, 0, 0.6f));

  float rowHeight = std::max(24.0f, safe.height * 0.06f);
  float margin = safe.width * 0.05f;
  float top = safe.yMax() - safe.height * 0.1f;
  float width = safe.width - 2 * margin;
  // Counts the whole rows that fit below the 1.5-row title with one row height to spare. A safe
  // area 800 high from y 0 gives rows of 48 and top 720, so (720 - 120) / 48 = 12.5 becomes 12;
  // further entries are not drawn.
  int fitting = std::max(0, static_cast<int>((top - safe.y - 2.5f * rowHeight) / rowHeight));
  int shown = std::min(static_cast<int>(rows_.size()), fitting);
  float height = rowHeight * (1.5f + static_cast<float>(shown) + 0.5f);
  Rect panel(safe.x + margin, top - height, width, height);
  device.DrawRect(panel, Color(0.08f, 0.1f, 0.14f, 0.95f));
  device.DrawRect({panel.x, top - 1.5f * rowHeight, width, 1.5f * rowHeight}, Color(0.18f, 0.42f, 0.68f, 1));

  float inner = width - rowHeight;
  for (int i = 0; i < shown; ++i) {
    // Bottom edge of row i, as y grows upward: row 0 lies between 1.5 and 2.5 row heights below
    // top.
    float y = top - rowHeight * (2.5f + static_cast<float>(i));
    if (i % 2 == 0) device.DrawRect({panel.x, y, width, rowHeight}, Color(1, 1, 1, 0.05f));
    float fill = std::clamp(rows_[static_cast<size_t>(i)].fill, 0.0f, 1.0f);
    device.DrawRect({panel.x + rowHeight / 2, y + 2, inner * fill, 4}, Color(0.3f, 0.8f, 0.5f, 1));
  }
}

}  // namespace oil
