#include "services/MyAdMob.h"

OIL_REGISTER_COMPONENT(MyAdMob)

void MyAdMob::Hide() {
  // TODO(adverts): hide the banner.
}
