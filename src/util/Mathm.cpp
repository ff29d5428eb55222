/*
 * Computes geometry, deals, index orders and level tables from the arguments, plus the random
 * source, the current culture and the camera or screen where needed. CheckCrossingOver compares
 * sides from CheckPointLine, which takes its sign from Cross. The sort overloads share
 * SelectionOrder and differ in the comparison, and both MakeLevelTable overloads run LevelTable
 * and differ in how an entry is stored.
 */
#include "util/Mathm.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/device/Culture.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

namespace {

constexpr float DEGREES_PER_RADIAN = 57.29578f;

// Positive when v points anticlockwise from u with y up, zero when they are parallel: (1, 0) and
// (0, 1) give 1.
float Cross(oil::Vector2 u, oil::Vector2 v) { return u.x * v.y - u.y * v.x; }

// Selection order: each step picks the first remaining element that no later remaining element
// precedes, so ties go to the lowest index.
template <class T, class Precedes>
std::vector<int> SelectionOrder(const std::vector<T>& list, Precedes precedes) {
  std::vector<int> order;
  std::vector<bool> taken(list.size(), false);
  order.reserve(list.size());
  for (size_t round = 0; round < list.size(); ++round) {
    // list.size() stands for "none chosen yet". One element is still free in each round, so best
    // is a real index after the scan.
    size_t best = list.size();
    for (size_t i = 0; i < list.size(); ++i) {
      if (taken[i]) continue;
      // For {5, 3, 3} ascending, index 1 displaces 0 but 2 does not displace 1, so the order is 1,
      // 2, 0.
      if (best == list.size() || precedes(list[i], list[best])) best = i;
    }
    taken[best] = true;
    order.push_back(static_cast<int>(best));
  }
  return order;
}

// The zero test must come first, since k % 0 is undefined.
bool IsTermEntry(int k, int term) { return term != 0 && k % term == 0; }

// The running values of a level table, converted by store.
template <class T, class Store>
std::vector<T> LevelTable(int size, float min, float max, float addPts, int trmStep, int trmRest,
                          float rateRest, Store store) {
  std::vector<T> table;
  if (size <= 0) return table;
  table.reserve(static_cast<size_t>(size));
  float v = 1;
  for (int k = 1; k <= size; ++k) {
    // Stored before it is changed or clamped, so the first entry comes from 1 even when min is
    // higher. With size 3, addPts 2, trmStep 1, trmRest 0 and limits 0 to 4, the entries are 1, 3,
    // 4.
    table.push_back(store(v));
    if (IsTermEntry(k, trmStep)) v += addPts;
    if (IsTermEntry(k, trmRest)) v *= rateRest;
    v = oil::Mathf::Clamp(v, min, max);
  }
  return table;
}

}  // namespace

float Mathm::GetAngle(oil::Vector2 p1, oil::Vector2 p2) {
  // atan2 counts anticlockwise from right, so straight up, 90, becomes 270 - 90 = 180. Equal
  // points give 270, as atan2(0, 0) is 0.
  return 270.0f - std::atan2(p2.y - p1.y, p2.x - p1.x) * DEGREES_PER_RADIAN;
}

int Mathm::CheckPointLine(oil::Vector2 a, oil::Vector2 b, oil::Vector2 c) {
  float side = Cross(b - a, c - a);
  return side > 0 ? 1 : (side < 0 ? -1 : 0);
}

bool Mathm::CheckCrossingOver(oil::Vector2 p1, oil::Vector2 v1, oil::Vector2 p2, oil::Vector2 v2) {
  // An end on the line yields 0, which differs from 1 and -1 and so counts as touching. Collinear
  // segments yield 0 twice and stop here.
  if (CheckPointLine(p1, v1, p2) == CheckPointLine(p1, v1, v2)) return false;
  return CheckPointLine(p2, v2, p1) != CheckPointLine(p2, v2, v1);
}

oil::Vector2 Mathm::GetCrossPoint(oil::Vector2 a, oil::Vector2 b, oil::Vector2 c, oil::Vector2 d) {
  // t is the share of the way from a to b: (0, 0)-(2, 0) and (1, -1)-(1, 1) give 2 / 4 = 0.5, the
  // point (1, 0). Nothing holds t within 0 to 1, so the point may lie outside both segments.
  float t = Cross(c - a, d - c) / Cross(b - a, d - c);
  return a + (b - a) * t;
}

oil::Vector2 Mathm::GetNewGuiPos(oil::Vector2 pos) {
  oil::Vector2 centred = pos - oil::Vector2(0.5f, 0.5f);
  if (const oil::Camera* camera = oil::Camera::main())
    return camera->ViewportToScreenPoint(centred).xy();
  return {centred.x * static_cast<float>(oil::Screen::width),
          centred.y * static_cast<float>(oil::Screen::height)};
}

oil::Result<std::vector<int>> Mathm::GetRandomCard(int min, int max, int num) {
  std::vector<int> deck;
  if (num <= 0) return deck;
  // Counted in 64 bits because max - min + 1 can pass the int range. A max below min makes n zero
  // or less, so the next test refuses it.
  int64_t n = static_cast<int64_t>(max) - min + 1;
  if (num > n) {
    return oil::Error{"GetRandomCard: cannot deal " + std::to_string(num) + " from " +
                      std::to_string(min) + " to " + std::to_string(max)};
  }
  if (n > std::numeric_limits<int>::max()) {
    return oil::Error{"GetRandomCard: the deck from " + std::to_string(min) + " to " +
                      std::to_string(max) + " is too large"};
  }
  int size = static_cast<int>(n);
  deck.resize(static_cast<size_t>(size));
  for (int i = 0; i < size; ++i) deck[static_cast<size_t>(i)] = min + i;
  // Swaps only move numbers about, so a deal holds no repeats. The whole deck is shuffled even for
  // a small num, which takes 2 * size random draws.
  for (int i = 0; i < size; ++i) {
    auto first = static_cast<size_t>(oil::Random::Range(0, size));
    auto second = static_cast<size_t>(oil::Random::Range(0, size));
    std::swap(deck[first], deck[second]);
  }
  deck.resize(static_cast<size_t>(num));
  return deck;
}

std::vector<int> Mathm::SortAscending(const std::vector<int>& list) {
  return SelectionOrder(list, std::less<>());
}
std::vector<int> Mathm::SortAscending(const std::vector<float>& list) {
  return SelectionOrder(list, std::less<>());
}
std::vector<int> Mathm::SortAscending(const std::vector<std::string>& list) {
  const oil::Culture& culture = oil::Culture::Current();
  return SelectionOrder(
      list, [&](const std::string& a, const std::string& b) { return culture.Compare(a, b) < 0; });
}
// The comparison is turned round rather than the ascending result, which would put equal elements
// in reverse order.
std::vector<int> Mathm::SortDecending(const std::vector<int>& list) {
  return SelectionOrder(list, std::greater<>());
}
std::vector<int> Mathm::SortDecending(const std::vector<float>& list) {
  return SelectionOrder(list, std::greater<>());
}
std::vector<int> Mathm::SortDecending(const std::vector<std::string>& list) {
  const oil::Culture& culture = oil::Culture::Current();
  return SelectionOrder(
      list, [&](const std::string& a, const std::string& b) { return culture.Compare(a, b) > 0; });
}

std::vector<int> Mathm::MakeLevelTable(int size, int min, int max, int addPts, int trmStep,
                                       int trmRest, float rateRest) {
  // Rounding happens only on storing: a running 1.5 is stored as 1 but goes into the next step as
  // 1.5.
  return LevelTable<int>(size, static_cast<float>(min), static_cast<float>(max),
                         static_cast<float>(addPts), trmStep, trmRest, rateRest,
                         [](float v) { return static_cast<int>(std::floor(v)); });
}

std::vector<float> Mathm::MakeLevelTable(int size, float min, float max, float addPts, int trmStep,
                                         int trmRest, float rateRest) {
  return LevelTable<float>(size, min, max, addPts, trmStep, trmRest, rateRest,
                           [](float v) { return v; });
}
