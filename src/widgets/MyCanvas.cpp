#include "widgets/MyCanvas.h"

OIL_REGISTER_COMPONENT(MyCanvas)
