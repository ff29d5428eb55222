#pragma once
// Small stateless calculations: 2D angles and segment tests, a shuffled deal of numbers, index
// orders of arrays, level tables, and viewport positions as pixel offsets from the screen
// centre. 2D vectors are (x, y) with y up.
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/core/Vector.h"

class Mathm {
 public:
  // Compass-like direction from p1 to p2 in degrees: right 270, up 180, left 90, down 360.
  // Always within [90, 450]; deliberately not wrapped into [0, 360).
  static float GetAngle(oil::Vector2 p1, oil::Vector2 p2);
  // 1 when c lies left of the direction a -> b, -1 when right, 0 when on the line.
  static int CheckPointLine(oil::Vector2 a, oil::Vector2 b, oil::Vector2 c);
  // Whether segments p1-v1 and p2-v2 cross; touching counts, collinear segments do not.
  static bool CheckCrossingOver(oil::Vector2 p1, oil::Vector2 v1, oil::Vector2 p2, oil::Vector2 v2);
  // Intersection of the lines through a, b and through c, d; parallel lines give infinite or
  // NaN coordinates.
  static oil::Vector2 GetCrossPoint(oil::Vector2 a, oil::Vector2 b, oil::Vector2 c, oil::Vector2 d);

  // The main camera's screen point for the viewport point pos - (0.5, 0.5): for a camera that
  // covers the screen, the pixel offset of pos from the screen centre. Without a main camera
  // the whole screen stands in for it.
  static oil::Vector2 GetNewGuiPos(oil::Vector2 pos);

  // The first num numbers of a shuffled deck min..max, drawn from oil::Random. num <= 0 gives
  // an empty deal; num beyond the deck size is an error.
  static oil::Result<std::vector<int>> GetRandomCard(int min, int max, int num);

  // Entry i is the index of the element that comes i-th in the order; equal elements keep
  // their order in list. Strings compare in the device culture's order. NaN is never smaller or
  // larger than anything, so it stays where the selection meets it.
  static std::vector<int> SortAscending(const std::vector<int>& list);
  static std::vector<int> SortAscending(const std::vector<float>& list);
  static std::vector<int> SortAscending(const std::vector<std::string>& list);
  static std::vector<int> SortDecending(const std::vector<int>& list);
  static std::vector<int> SortDecending(const std::vector<float>& list);
  static std::vector<int> SortDecending(const std::vector<std::string>& list);

  // size entries of a running value that starts at 1: after entry k, addPts is added when k is
  // a multiple of trmStep, then the value is multiplied by rateRest when k is a multiple of
  // trmRest, then clamped to [min, max]. A term of 0 never applies, -1 after every entry.
  // The int table stores the running float rounded down.
  static std::vector<int> MakeLevelTable(int size, int min, int max, int addPts, int trmStep,
                                         int trmRest, float rateRest);
  static std::vector<float> MakeLevelTable(int size, float min, float max, float addPts,
                                           int trmStep, int trmRest, float rateRest);
};
