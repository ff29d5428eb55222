#pragma once
// One drop of oil in the pool: an instance of "PreFab/Ball" named "Ball" and tagged "Oil".
// Its size is its diameter in centimetres (the x scale). It grows towards `defaultScale`,
// shivers when tapped, loses hit points when small, fades its tint, marks itself once big
// enough to burst (its tint, and with the burst-mark option a mark drawn over it), leaves the
// field at the screen edges and bursts past the goal line.
//
// The drop lies with rotation (-90, 0, 0): local x and y span the pool, local z points up,
// so a drop of size s has scale (s, s, min(1, s)) and its y scale is its extent along world z.
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "util/DropGrowth.h"

namespace oil {
class AudioSource;
class GameObject;
class Renderer;
class Rigidbody;
}  // namespace oil

class Oil : public oil::Behaviour {
 public:
  static constexpr int16_t TYPE_NORMAL = 0;
  static constexpr int16_t TYPE_ALMIGHTY = 1;               // merges with a drop of any size
  static constexpr float ENLARGE_SPEED = DropGrowth::SNAP;  // growth snaps on this close
  static constexpr float COMBINE_SPEED = 1.0f;  // the merge glide takes 1 / COMBINE_SPEED seconds
  static constexpr int16_t SOUND_COMBINE = 0;   // indexes into `sound`
  static constexpr int16_t SOUND_BUBBLE = 1;
  static constexpr oil::Color ALMIGHTY_COLOR{1, 0.5f, 0.5f, 1};

  int16_t type = TYPE_NORMAL;
  bool IsBurst = false;
  int32_t id = 0;
  int32_t hp = 0;
  float defaultScale = 1;  // the size the drop grows to
  float countVib = -1;     // wobble phase 0..1; negative when still
  float vibLevel = -1;     // wobble strength, decays by 1 per second
  bool IsCombine = false;  // taking part in a merge
  float count = -1;        // merge glide progress 0..1; negative when not gliding
  oil::Vector3 startPos;
  oil::Ref<oil::GameObject> targetObj;
  oil::Color targetCol{0, 0, 0, 0};
  float countCol = -1;  // colour fade progress 0..1; negative when no fade runs
  oil::Color colorExtra{1, 0.85f, 1, 1};
  bool IsExtra = false;  // wears colorExtra: big enough to burst
  std::vector<oil::Ref<oil::AudioSource>> sound;
  oil::Ref<oil::GameObject> objBurstMark;  // the child "BurstMark", shown by DispBurstMark
  oil::Ref<oil::Renderer> cmpRen;
  oil::Ref<oil::Rigidbody> cmpRig;

  static void Describe(oil::TypeBuilder<Oil>& t);

  // Starts a wobble; a small normal drop loses a hit point (and bursts at 0).
  void Vibrate(bool flgSound);
  // Big enough to burst.
  static bool CheckSize(float size);
  // Whether a tap near the centre would burst this drop now: a normal drop of burst size
  // that is neither merging nor burst.
  bool CanBurst() const;
  // Starts this drop's glide into `obj`.
  void Combine(oil::GameObject* obj);
  // One frame of the glide.
  void CombineProcess();
  // Bursts the drop: `flgScore` scores it, `flgChain` makes its effect a wave that sets off others.
  void Burst(bool flgScore, bool flgChain);

  float size() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void EndGlideWithoutTarget();
  void Grow(float dt);
  void Wobble(float dt);
  // True when the drop burst at the goal line and the frame ends for it.
  bool LeaveField();
  void FadeColour(float dt);
  void MarkBurstable();
  // The colour-independent cue: the mark shows while the option is on and CanBurst holds.
  void DispBurstMark();
  void SetColour(oil::Color c);
  oil::Color Colour() const;
};
