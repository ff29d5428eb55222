/*
 * Tells whether an SDL renderer draws on the CPU by searching the OpenGL renderer string for known
 * software rasterisers. A question that cannot be answered gives false.
 */
#include <SDL2/SDL.h>

#include <string_view>

#include "platform/render/RenderDevice.h"

namespace oil {

// Mesa names its CPU rasterisers in the renderer string ("llvmpipe (LLVM 15.0.6, 256 bits)").
bool RenderDevice::RasterisesOnCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
      !SDL_GL_GetCurrentContext())
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER
  // Fetched at run time, so this code links no OpenGL library; the function needs a current
  // context, hence the check above.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kRendererName) : nullptr;
  if (!name) return false;
  const std::string_view named(reinterpret_cast<const char*>(name));
  for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (named.find(cpu) != std::string_view::npos) return true;
  return false;
}

}  // namespace oil
