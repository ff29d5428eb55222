#pragma once
// The desktop's keys for fullscreen: F11, or Alt+Enter.
namespace oil {

// Whether this frame's keys ask to switch fullscreen on or off; an Alt+Enter press is taken
// away from the game, which would otherwise read the Enter as its own.
bool TakeFullscreenToggle();

}  // namespace oil
