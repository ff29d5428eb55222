#include "services/MyAdMob.h"

OIL_REGISTER_COMPONENT(MyAdMob)

// No banner is shown before the advert module, so there is nothing to hide.
void MyAdMob::Hide() {}
