#include "services/Ranking.h"

// The local game service stand-in comes with the game service module.
void Ranking::Auth() {}
