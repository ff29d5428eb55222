#pragma once
// A CPU particle emitter. Particles live in world space (moving the emitter leaves them
// where they are), fly out from a disc in the object's local x-z plane, and are drawn as
// camera-facing squares of the material's texture, tinted from startColor to endColor
// over their life. Random numbers come from oil::Random, so a seeded run repeats.
//
// Emission runs in cycles of `duration` seconds: `burstCount` particles at the start of
// each cycle and `rateOverTime` per second through it; a system that does not loop stops
// emitting after one cycle. IsAlive() stays true until emission has stopped and the last
// particle has died.
#include <vector>

#include "platform/render/Renderer.h"

namespace oil {

class ParticleSystem : public Renderer {
 public:
  float duration = 1;
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 1;  // seconds
  float startSpeed = 1;     // world units per second
  float startSize = 0.3f;   // world units
  float endSizeScale = 1;   // size at the end of life, as a share of startSize
  Color startColor = Color::white();
  Color endColor = Color(1, 1, 1, 0);
  float rateOverTime = 10;  // particles per second while emitting
  int burstCount = 0;       // particles at the start of each cycle
  float shapeRadius = 0;    // radius of the disc they start from
  float drag = 0;           // share of speed lost per second
  int maxParticles = 1000;

  static void Describe(TypeBuilder<ParticleSystem>& t);

  // Starts emitting from the beginning of a cycle; does nothing while already emitting.
  void Play();
  // Stops emitting; live particles finish their lives.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  // Makes `count` particles now, playing or not.
  void Emit(int count);
  // Advances the system by dt seconds (the engine does this every frame).
  void Simulate(float dt);

  bool isPlaying() const { return emitting_; }
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  std::vector<Vector3> GetParticlePositions() const;

  void Render(RenderContext& ctx) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age;
  };
  std::vector<Particle> particles_;
  std::vector<WorldVertex> vertices_;
  std::vector<int> indices_;
  bool emitting_ = false;
  bool played_ = false;  // playOnAwake acts once
  bool burstDue_ = false;
  float cycleTime_ = 0;
  float emitCredit_ = 0;  // fractions of a particle owed by the rate
};

}  // namespace oil
