#pragma once
// The game's own sound effects and music tracks: the ids that key Sound's and Music's game
// slots. The game's record names them Game::SE and Game::BGM; the players need no more of the
// game than these.
#include <cstdint>

#include "platform/core/EnumNames.h"

// STIR is the first of five stir sounds (10 to 14).
enum class GameSE : int32_t {
  TITLE_CALL = 0,
  TITLE_FLASH = 1,
  NEW_RECORD = 2,
  BURST = 3,
  CANTCOMBINE = 4,
  SCORE_ADD = 5,
  LEVEL_UP = 6,
  BUBBLE = 7,
  BUBBLE_ALMIGHTY = 8,
  ENDING = 9,
  STIR = 10,
  MAX = 15
};
enum class GameBGM : int32_t { INST = 0, SONG = 1, MAX = 2 };

OIL_ENUM_NAMES(GameBGM, {"INST", GameBGM::INST}, {"SONG", GameBGM::SONG}, {"MAX", GameBGM::MAX});
