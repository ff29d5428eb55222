#pragma once
// Leaderboards and achievements of the game service.
class Ranking {
 public:
  static void Auth();
};
