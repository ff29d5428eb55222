#pragma once
// The level written on the balloon of the level hints: their picture leaves the place of the
// number free, and this label shows the player's own level there, so the hint never tells
// of a level other than the one on the ruler.
#include "game/Game.h"

class Signboard;

namespace HintLevelLabel {

// Shows the level on `balloon` for the level hints, hides it for every other hint.
void Show(Signboard& balloon, Game::Hint hnt, float level);
// Follows the balloon's fading; gone once the balloon is.
void Follow(Signboard& balloon);
void Hide(Signboard& balloon);

}  // namespace HintLevelLabel
