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
  auto device = RenderDevice::Create(desc);
  EXPECT_TRUE(device.ok()) << device.error();
  return device.ok() ? std::move(device.value()) : nullptr;
}

}  // namespace oil::test
