#pragma once
// A fading ribbon behind a moving object: the places it passed in the last `time` seconds,
// narrowing and blending from the start values at the object to the end values at the tail.
#include <deque>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/RibbonMesh.h"

namespace oil {

class TrailRenderer : public Renderer {
 public:
  float time = 1;  // seconds a point stays
  float startWidth = 0.2f, endWidth = 0;
  Color startColor = Color::white(), endColor = Color(1, 1, 1, 0);
  float minVertexDistance = 0.05f;  // a new point once the object has moved this far
  bool emitting = true;             // off: no new points, the old ones fade out

  static void Describe(TypeBuilder<TrailRenderer>& t);

  void Clear() { samples_.clear(); }
  int pointCount() const { return static_cast<int>(samples_.size()); }

  void Render(RenderContext& ctx) override;

 protected:
  void Update() override;

 private:
  struct Sample {
    Vector3 position;
    float born;
  };
  std::deque<Sample> samples_;
  std::vector<RibbonPoint> points_;
  RibbonMesh mesh_;
};

}  // namespace oil
