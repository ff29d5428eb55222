/*
 * Makes the top-to-bottom layout group known to the component registry.
 */
#include "platform/ui/VerticalLayoutGroup.h"

namespace oil {
OIL_REGISTER_COMPONENT(VerticalLayoutGroup)
}  // namespace oil
