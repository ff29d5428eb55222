#pragma once
// A picture stretched as SDL's linear stretch stretches it on x86-64 (its SSE2 loop, which
// keeps the vertical blend's full precision), row by row, so that a picture whose size
// changes every frame (a swelling popup) goes straight from the stretch into the blend.
#include <cstdint>
#include <vector>

#include "platform/render/PictureBlend.h"

namespace oil {

class LinearStretch {
 public:
  // The processor runs the loop that works on several pixels at once (AVX2).
  static bool WideLoopAvailable();

  // `source` (at least 2 x 2 pixels) stretched to `width` x `height`; `wide` picks the loop
  // that works on several pixels at once, where available.
  LinearStretch(const BlendSource& source, int width, int height, bool wide = WideLoopAvailable());

  // Row `y` of the stretched picture, `width` pixels in the source's channel order.
  void Row(int y, uint32_t* out);

  // An output column: the source pixel it starts at, and the weights of that pixel and the
  // next (in 128ths), four times over, one pair for each channel.
  struct Column {
    int index = 0;
    int16_t weights[8] = {};
  };

 private:
  // Where an output pixel samples: the source pixel and the weight (0 to 128) of the one
  // after it.
  struct Sample {
    int index = 0;
    int weight = 0;
  };
  static std::vector<Sample> Samples(int sourceCount, int count);

  BlendSource source_;
  bool wide_;
  std::vector<Column> columns_;
  std::vector<Sample> rows_;
  std::vector<uint16_t> blended_;  // the row's two source rows blended, 4 channels a pixel
};

}  // namespace oil
