#pragma once
// The effect of one burst drop (an instance of "PreFab/BallBurst" or "PreFab/BallBurstWave",
// tagged "Burst"). A plain burst swells a little and fades in a fifth of a second. A scoring
// burst sends out a ring wave for one second; every big drop that the ring reaches bursts in
// turn, one link further down the chain. The object itself goes once its particles have died
// (AutoDestruct), and takes its wave with it.
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace oil {
class GameObject;
class Renderer;
}  // namespace oil

class OilBurst : public oil::Behaviour {
 public:
  // Share of the wave picture's radius that its visible ring reaches.
  static constexpr float WAVE_PIXEL_RATE = 0.93359375f;  // 239 / 256

  bool flgChain = false;  // a scoring burst with a wave
  float startSize = 0;    // wave diameter at the start
  float finalSize = 0;    // wave diameter at the end
  float defalutSize = 0;  // the burst drop's size
  oil::Ref<oil::GameObject> objWave;
  float count = 0;  // progress 0..1
  oil::Ref<oil::Renderer> cmpRen, wavRen;

  static void Describe(oil::TypeBuilder<OilBurst>& t);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartWave(float s);
  void SpreadWave(float dt);
  void FadeFlash(float dt);
};
