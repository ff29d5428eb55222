// The game's own sounds and music, registered by Sound and Music when they are created.
#include <string>

#include "game/Game.h"
#include "services/Music.h"
#include "services/Sound.h"

// Registers the game's audio by enum slot, pairing each sound and both music tracks with an asset
// name.
void Game::SetSound() {
  Sound::Set(SE::TITLE_CALL, "TitleCall", 1, 1);
  Sound::Set(SE::TITLE_FLASH, "TitleFlash", 0.5f, 1);
  Sound::Set(SE::NEW_RECORD, "NewRecord", 1, 1);
  Sound::Set(SE::BURST, "Burst", 1, 1);
  Sound::Set(SE::CANTCOMBINE, "CantCombine", 1, 1);
  Sound::Set(SE::SCORE_ADD, "ScoreAdd", 1, 1);
  Sound::Set(SE::LEVEL_UP, "LevelUp", 1, 1);
  Sound::Set(SE::BUBBLE, "Bubble", 1, 1);
  Sound::Set(SE::BUBBLE_ALMIGHTY, "Bubble_Almighty", 1, 1);
  Sound::Set(SE::ENDING, "Ending", 1, 1);
  // The loop index supplies both the slot and the file number: i = 0 puts Stir_0 in slot 10, i = 4
  // puts Stir_4 in slot 14, just below SE::MAX.
  for (int i = 0; i < 5; ++i)
    Sound::Set(static_cast<SE>(static_cast<int>(SE::STIR) + i), "Stir/Stir_" + std::to_string(i), 1,
               1);
}

void Game::SetMusic() {
  Music::Set(BGM::INST, "Inst", 0.6f, 1, true);
  Music::Set(BGM::SONG, "Song", 1, 1, true);
}
