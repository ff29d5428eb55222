#pragma once
// Frame timing, advanced once per frame by the engine before anything else runs.

namespace oil {

class Time {
 public:
  inline static float deltaTime = 0;          // scaled seconds of this frame
  inline static float unscaledDeltaTime = 0;  // real seconds of this frame
  inline static float time = 0;               // scaled seconds since start (the game clock)
  inline static float unscaledTime = 0;
  inline static float timeScale = 1;           // clock speed; 0 stops the game clock
  inline static float fixedDeltaTime = 0.02f;  // physics step
  inline static float maximumDeltaTime = 0.3333333f;
  inline static int frameCount = 0;  // frames begun since start

  // Starts a frame that took `realSeconds`; called by the engine only.
  static void BeginFrame(float realSeconds);
  static void Reset();
};

}  // namespace oil
