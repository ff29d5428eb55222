/*
 * Reports SDL's diagonal DPI for the window's display, or for display 0 if that lookup fails; 0
 * means unknown.
 */
#include <SDL2/SDL.h>

#include "platform/render/RenderDevice.h"

namespace oil {

float RenderDevice::DisplayDpi() const {
  if (!window_) return 0;
  float ddpi = 0;
  int index = SDL_GetWindowDisplayIndex(window_);
  if (SDL_GetDisplayDPI(index < 0 ? 0 : index, &ddpi, nullptr, nullptr) != 0) return 0;
  return ddpi;
}

}  // namespace oil
