#include "widgets/MyButton.h"

OIL_REGISTER_COMPONENT(MyButton)
