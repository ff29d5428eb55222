#include "platform/render/RenderDevice.h"

namespace oil {

// The page draws through the browser's own graphics, whatever rasterises them.
bool RenderDevice::RasterisesOnCpu(SDL_Renderer*) { return false; }

}  // namespace oil
