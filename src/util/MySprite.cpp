/*
 * Turns running time into a step of animePattern, the step into a cell number, and the cell's
 * table offset into the renderer's uvRect. The setters only fill fields that Update reads, so
 * table and pattern can be set in either order, but both must be there by the first playing frame.
 * A pattern or cell that can't be shown logs an error and stops play, so the error doesn't repeat
 * every frame.
 */
#include "util/MySprite.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

void MySprite::Describe(oil::TypeBuilder<MySprite>& t) {
  t.Field("count", &MySprite::count)
      .Field("limit", &MySprite::limit)
      .Field("interval", &MySprite::interval)
      .Field("offsetTable", &MySprite::offsetTable)
      .Field("patternScale", &MySprite::patternScale)
      .Field("animePattern", &MySprite::animePattern)
      .Field("IsPlay", &MySprite::IsPlay)
      .Method("Play", &MySprite::Play)
      .Method("Stop", &MySprite::Stop);
}
OIL_REGISTER_COMPONENT(MySprite)

void MySprite::Awake() { cmpRen = gameObject().GetComponent<oil::MeshRenderer>(); }

// The limit is worked out before the move empties pattern. count is not reset, so a new pattern
// starts at the old time wrapped to its own length.
void MySprite::SetPatternFrom(std::vector<int> pattern, float sec) {
  interval = sec;
  limit = static_cast<float>(pattern.size()) * sec;
  animePattern = std::move(pattern);
}

void MySprite::setPattern(int max, float sec) {
  std::vector<int> pattern;
  pattern.reserve(static_cast<size_t>(std::max(max, 0)));
  for (int i = 0; i < max; ++i) pattern.push_back(i);
  SetPatternFrom(std::move(pattern), sec);
}

void MySprite::setPatternPingpong(int max, float sec) {
  std::vector<int> pattern;
  pattern.reserve(static_cast<size_t>(std::max(max, 0)) * 2);
  for (int i = 0; i < max; ++i) pattern.push_back(i);
  // With max 4 the cycle is 0 1 2 3 2 1; cell 0 is left out here because the next cycle opens with
  // it.
  for (int i = max - 2; i >= 1; --i) pattern.push_back(i);
  SetPatternFrom(std::move(pattern), sec);
}

void MySprite::setTableByGrid(int dx, int dy) {
  offsetTable.clear();
  // Rows count from the top but offsets from the bottom: in a 4 by 2 grid, cell 5 is row 1, column
  // 1, at (0.25, 0).
  for (int r = 0; r < dy; ++r)
    for (int c = 0; c < dx; ++c)
      offsetTable.push_back({static_cast<float>(c) / static_cast<float>(dx),
                             static_cast<float>(dy - r - 1) / static_cast<float>(dy)});
  patternScale = {1.0f / static_cast<float>(dx), 1.0f / static_cast<float>(dy)};
}

void MySprite::Update() {
  if (!IsPlay) return;
  if (limit <= 0 || interval <= 0 || animePattern.empty()) {
    oil::Log::Error("MySprite on \"" + gameObject().name + "\" plays without a pattern");
    IsPlay = false;
    return;
  }
  // Keeping the remainder holds the rhythm on late frames: with limit 0.4, 0.35 plus 0.1 goes on
  // at 0.05.
  count = std::fmod(count + oil::Time::deltaTime, limit);
  if (count < 0) count += limit;
  // Rounding can put a count just below the limit on the cell after the last.
  size_t step = static_cast<size_t>(count / interval);
  if (step >= animePattern.size()) step = animePattern.size() - 1;
  int cell = animePattern[step];
  if (cell < 0 || static_cast<size_t>(cell) >= offsetTable.size()) {
    oil::Log::Error("MySprite on \"" + gameObject().name + "\" shows cell " + std::to_string(cell) +
                    " of a table of " + std::to_string(offsetTable.size()));
    IsPlay = false;
    return;
  }
  if (oil::MeshRenderer* ren = cmpRen.Get()) {
    oil::Vector2 offset = offsetTable[static_cast<size_t>(cell)];
    ren->uvRect = {offset.x, offset.y, patternScale.x, patternScale.y};
  }
}
