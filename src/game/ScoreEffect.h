#pragma once
// The spinning token of one scoring burst: it swells in over the drop, flies in a curve to
// the score text in three seconds, shrinks away and adds its points when it lands.
#include <cstdint>

#include "platform/core/Vector.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace oil {
class GameObject;
}

class ScoreEffect : public oil::Behaviour {
 public:
  static constexpr float TERM_TO_SCORE = 3.0f;  // seconds of the flight

  oil::Vector3 moveFr, moveTo;       // start and end of the flight
  float count = 0;                   // progress 0..1
  float waveX = 0, waveY = 0;        // sideways and forward bulge of the path
  float size = 0;                    // full scale
  int32_t pts = 0;                   // points carried
  oil::Ref<oil::GameObject> objTxt;  // the play screen's score text "TextScore"

  // Starts a token over frPos, `siz` across when fully swollen, carrying `addPoint` points.
  void SetUp(oil::Vector3 frPos, float siz, int32_t addPoint);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  oil::Vector3 Destination() const;
};
