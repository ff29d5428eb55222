/*
 * Registers HorizontalLayoutGroup as a component and holds no other logic.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

namespace oil {
OIL_REGISTER_COMPONENT(HorizontalLayoutGroup)
}  // namespace oil
