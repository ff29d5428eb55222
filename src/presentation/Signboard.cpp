#include "presentation/Signboard.h"

OIL_REGISTER_COMPONENT(Signboard)

void Signboard::Init() {
  // TODO(signboards): empty the action queue and hide the picture.
}
