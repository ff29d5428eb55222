#pragma once
// A headless drawing device of the given size for render tests; null (with a test failure)
// when it cannot be made.
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/RenderDevice.h"

namespace oil::test {

inline std::unique_ptr<RenderDevice> OffscreenDevice(int width, int height) {
  RenderDeviceDesc desc;
  desc.headless = true;
  desc.width = width;
  desc.height = height;
  desc.screenAspect = 0;  // all of the surface
  auto device = RenderDevice::Create(desc);
  EXPECT_TRUE(device.ok()) << device.error();
  return device.ok() ? std::move(device.value()) : nullptr;
}

// The screen after a backdrop over all of it (so that blending shows) and one `draw`; null
// (with a test failure) when it cannot be read.
template <class Draw>
std::shared_ptr<Texture> ShotOverBackdrop(RenderDevice& device, const Texture& backdrop,
                                          Draw draw) {
  const Rect screen{0, 0, static_cast<float>(device.width()), static_cast<float>(device.height())};
  device.Clear(Color::black());
  device.DrawRect(screen, Color::white(), &backdrop, BlendMode::Alpha);
  draw();
  auto shot = device.ReadPixels(screen);
  device.Present();
  EXPECT_TRUE(shot.ok()) << shot.error();
  return shot.ok() ? shot.value() : nullptr;
}

}  // namespace oil::test
