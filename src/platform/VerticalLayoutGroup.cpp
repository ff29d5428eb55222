/*
 * Registers VerticalLayoutGroup as a component and adds no other code here.
 */
#include "platform/VerticalLayoutGroup.h"

namespace oil {
OIL_REGISTER_COMPONENT(VerticalLayoutGroup)
}  // namespace oil
