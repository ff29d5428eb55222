#include <charconv>
#include <cmath>
#include <string>

#include "game/Game.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "presentation/MUI.h"

namespace {

// Floats as the log writes them: the shortest text that reads back as the same float.
std::string FloatText(float v) {
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}

std::string VectorText(oil::Vector3 v) {
  return "(" + FloatText(v.x) + ", " + FloatText(v.y) + ", " + FloatText(v.z) + ")";
}

}  // namespace

float Game::RoundUpToTenth(float size) { return size + (0.1f - std::fmod(size, 0.1f)); }

float Game::RoundDownToTenth(float lvl) { return lvl - std::fmod(lvl, 0.1f); }

void Game::Start_Camera() {
  laidOutScreen = oil::Screen::sizeVersion;
  oil::Camera& cam = *oil::Camera::main();
  float screenW = static_cast<float>(oil::Screen::width),
        screenH = static_cast<float>(oil::Screen::height);

  // One world unit becomes one centimetre of the physical screen.
  float wcm = screenW / MUI::dpi * 2.54f;
  float x0 = cam.ViewportToWorldPoint({0, 0, 0}).x;
  float x1 = cam.ViewportToWorldPoint({1, 1, 0}).x;
  cam.orthographicSize /= ((x1 - x0) / wcm);

  const oil::Rect& safe = MUI::safeAreaViewport;
  oil::Vector3 a = cam.ViewportToWorldPoint({safe.xMin(), safe.yMin(), 0});
  oil::Vector3 b = cam.ViewportToWorldPoint({safe.xMax(), safe.yMax(), 0});
  oil::Log::Info("PosLR(" + VectorText(a) + "~" + VectorText(b) + ")");

  // Small screens: one sixteenth of the diagonal in inches, read as centimetres.
  if (MUI::screenInch < 8) wallWidth = MUI::screenInch * 0.5f * 0.125f;

  oil::Transform& goal = objGoalLine->transform();
  goal.SetPosition({0, 1.2f, b.z - 0.15f * (b.z - a.z)});
  goal.SetLocalScale({b.x - a.x - 2 * wallWidth, 1, 0.12f});

  // Walls are thick boxes mostly off screen; their inner faces sit wallWidth inside the
  // safe area. Their positions use the thickness found in the scene.
  oil::Transform& bottom = objWallBottom->transform();
  float tBottom = bottom.localScale().x;
  bottom.SetPosition({0, 0.5f, a.z - (tBottom * 0.5f - wallWidth)});
  bottom.SetLocalScale({2, 1, b.x - a.x - 2 * wallWidth});

  float g = goal.position().z;
  float q = a.z + (g - a.z + wallWidth) * 0.5f;
  float length = (g - a.z + wallWidth) * 1.2f;
  oil::Transform& left = objWallLeft->transform();
  float tLeft = left.localScale().x;
  left.SetPosition({a.x - (tLeft * 0.5f - wallWidth), 0.5f, q});
  left.SetLocalScale({4, 1, length});
  oil::Transform& right = objWallRight->transform();
  float tRight = right.localScale().x;
  right.SetPosition({b.x + (tRight * 0.5f - wallWidth), 0.5f, q});
  right.SetLocalScale({4, 1, length});

  float pool = (b.x - a.x) - 2 * wallWidth;
  float y0 = a.z + 1 + (b.x - a.x - 2) * 0.5f - pool * 0.5f;  // equals a.z + wallWidth
  rectSpawn = {-pool / 2, y0, pool, 0.6f * pool};
  rectStir = {-pool / 2, y0, pool, g - y0};

  MUI::BgAdjustToFullScreen("PoolFloor");

  oil::Vector3 s0 = cam.ScreenToWorldPoint({0, 0, 0});
  oil::Vector3 s1 = cam.ScreenToWorldPoint({screenW, screenH, 0});
  screenArea = {s0.x, s0.z, s1.x - s0.x, s1.z - s0.z};
  float s = screenArea.width;

  // Drop sizes are fixed fractions of the full screen width, notch or not.
  maxOilSize = pool;
  minSpawnOilSize = s / 12;
  maxSpawnOilSize = s * 3 / 12;
  almightyOilSize = s / 12;
  burstPossibleSize = s * 3 / 12;
  limitCombineDistance = s * 0.3f / 12;
  limitDifferenceSize = s * 0.2f / 12;

  startLevel = RoundUpToTenth(maxSpawnOilSize);
  clearLevel = RoundDownToTenth(startLevel + (maxOilSize - startLevel) / 6);

  viewportPerCm = 1 / wcm;
  posRuler = {safe.xMin(), safe.yMax() * 0.96f};
  SetCursorParticleSize(minSpawnOilSize);

  oil::Log::Info("Spawn Oil Size   = " + FloatText(minSpawnOilSize) + " -> " +
                 FloatText(maxSpawnOilSize) + " / " + FloatText(almightyOilSize));
  oil::Log::Info("Combine Distance = " + FloatText(limitCombineDistance) + "(" +
                 FloatText(limitDifferenceSize) + ")");
  oil::Log::Info("Max Oil Size     = " + FloatText(maxOilSize));
  oil::Log::Info("Start Level      = " + FloatText(startLevel) + " -> " + FloatText(clearLevel));
  oil::Log::Info("Centi Viewport   = " + FloatText(viewportPerCm));
}
