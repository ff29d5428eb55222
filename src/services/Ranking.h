#pragma once
// Leaderboards and achievements of the game service. Sign-in and reports come with the game
// service module; the game controller so far only asks to sign in.
class Ranking {
 public:
  static void Auth();
};
