// The screen drawn in memory by the software renderer: the headless output, and a window's
// picture where the display has no graphics processor to draw with. Such a window (Mesa's CPU
// rasteriser, a remote desktop) would rasterise every textured triangle again on the CPU at
// several times the cost of our own drawing, so it gets the headless drawing, pixel for pixel,
// shown through the window's own pixels.
#include <SDL2/SDL.h>

#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/RenderDevice.h"

namespace oil {

Status RenderDevice::MakeScreenSurface() {
  // Whatever the renderer before held (uploads, scaled pictures) goes with it; pictures upload
  // again to the new one.
  if (renderer_) {
    pictureCache_.Clear();
    uploads_.clear();
    *alive_ = false;
    alive_ = std::make_shared<bool>(true);
    id_ = ++lastId;
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  surfacePixels_.resize(static_cast<size_t>(viewport_.width) *
                        static_cast<size_t>(viewport_.height));
  surface_ =
      SDL_CreateRGBSurfaceWithFormatFrom(surfacePixels_.data(), viewport_.width, viewport_.height,
                                         32, viewport_.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) return Error{std::string("cannot make an offscreen surface: ") + SDL_GetError()};
  // Shown in a window, the surface is copied as it is, never blended.
  SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) return Error{std::string("cannot make a software renderer: ") + SDL_GetError()};
  software_ = true;
  pendingClear_.reset();
  LimitTo(clip_);
  pictureCache_.SetBudget(ScaledPictureCache::BudgetFor(width(), height()));
  return Status::Ok();
}

Status RenderDevice::DrawInWindowPixels() {
  // The window's own pixels, not a texture of a renderer drawn again each frame.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  if (!shown) return Error{std::string("the window has no pixels of its own: ") + SDL_GetError()};
  windowPixels_ = true;
  Log::Info(
      "drawing in memory, shown through the window's own pixels: the display rasterises "
      "on the CPU");
  outputWidth_ = shown->w;
  outputHeight_ = shown->h;
  viewport_ = ScreenViewport::Fit(outputWidth_, outputHeight_, screenAspect_);
  return MakeScreenSurface();
}

bool RenderDevice::RefreshWindowPixels() {
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  if (!shown) return false;
  outputWidth_ = shown->w;
  outputHeight_ = shown->h;
  const ScreenViewport before = viewport_;
  viewport_ = ScreenViewport::Fit(outputWidth_, outputHeight_, screenAspect_);
  if (viewport_.width == before.width && viewport_.height == before.height) return false;
  if (Status s = MakeScreenSurface(); !s) Log::Error(s.error());
  return true;
}

void RenderDevice::ShowInWindow() {
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  if (!shown || !surface_) return;
  // The bars beside the screen, then the screen between them.
  const Uint32 black = SDL_MapRGB(shown->format, 0, 0, 0);
  const int right = viewport_.x + viewport_.width, bottom = viewport_.y + viewport_.height;
  const SDL_Rect bars[] = {{0, 0, shown->w, viewport_.y},
                           {0, bottom, shown->w, shown->h - bottom},
                           {0, viewport_.y, viewport_.x, viewport_.height},
                           {right, viewport_.y, shown->w - right, viewport_.height}};
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(shown, &bar, black);
  SDL_Rect at{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
  SDL_BlitSurface(surface_, nullptr, shown, &at);
  SDL_UpdateWindowSurface(window_);
}

}  // namespace oil
