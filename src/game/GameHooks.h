#pragma once
// The little that the layers below reach of the game, each tie for a reason the layer test
// lists beside it; the rest of the game, its record above all, stays out of their sight.
#include <string>

class GameHooks {
 public:
  // Sound's and Music's start-up: the game's own clips into their game slots
  // (Game::SetSound, Game::SetMusic).
  static void SetSound();
  static void SetMusic();
  // The store edition the game is published in and its version text (Game::publishSite,
  // Game::version).
  static const std::string& PublishSite();
  static const std::string& Version();
  // The built-in help and language buttons open the game's menus (Game::ToHelp from play,
  // Game::ToLanguageChange).
  static void ToHelp();
  static void ToLanguageChange();
  // A dialog's fade-out ignores the pool's taps for its length in seconds (Game::touchLock).
  static void LockTouches(float seconds);
};
