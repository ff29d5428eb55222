#include "platform/UiSystem.h"

namespace oil {

// Canvases arrive with the interface toolkit; until then there is nothing to route or draw.
void UiSystem::ProcessInput(Scene&) {}
void UiSystem::Draw(Scene&, RenderDevice&) {}

}  // namespace oil
