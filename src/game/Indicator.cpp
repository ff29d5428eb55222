#include "game/Indicator.h"

OIL_REGISTER_COMPONENT(Indicator)

// Placing needs the marker's raw image on the interface canvas, which comes with the
// small scene behaviours.
void Indicator::SetUp(oil::Vector2 pos, float wid) {
  (void)pos;
  (void)wid;
}
