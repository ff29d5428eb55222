#include "services/Ranking.h"

void Ranking::Auth() {
  // TODO(ranking): sign in to the local game service stand-in.
}
