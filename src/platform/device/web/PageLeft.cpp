#include "platform/device/web/PageLeft.h"

#include <SDL2/SDL.h>

namespace oil {

// The page has one window; the engine reads window events whatever window they name.
void TellWindowPageLeft() {
  SDL_Event hidden{};
  hidden.type = SDL_WINDOWEVENT;
  hidden.window.event = SDL_WINDOWEVENT_HIDDEN;
  SDL_PushEvent(&hidden);
}

}  // namespace oil
