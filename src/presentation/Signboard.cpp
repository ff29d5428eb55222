#include "presentation/Signboard.h"

OIL_REGISTER_COMPONENT(Signboard)

// The queue does not exist yet, so there is nothing to empty or hide.
void Signboard::Init() {}
