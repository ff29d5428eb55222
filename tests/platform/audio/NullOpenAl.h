#pragma once
// OpenAL Soft's null backend mixes nowhere but in real time and keeps real OpenAL sources, so
// values and queues can be read back from OpenAL itself. It is asked for here, before OpenAL
// opens its first device, unless the environment already names a backend.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "platform/audio/AudioDevice.h"
#include "platform/scene/Scene.h"

namespace oil::test {

class OpenAlSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ALSOFT_DRIVERS", "null", 0);
    auto made = AudioDevice::Create(AudioOutput::OpenAl);
    if (!made) GTEST_SKIP() << "no OpenAL device: " << made.error();
    device = std::move(made.value());
    AudioDevice::SetActive(device.get());
    Scene::SetActive(&scene);
  }
  void TearDown() override {
    scene.Clear();
    Scene::SetActive(nullptr);
    AudioDevice::SetActive(nullptr);
  }

  // Frames of the device, a few milliseconds apart, until `done` holds; false after `seconds`.
  bool RunUntil(const std::function<bool()>& done, float seconds = 10) {
    constexpr auto kFrame = std::chrono::milliseconds(4);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(kFrame);
      device->Update(std::chrono::duration<float>(kFrame).count());
    }
    return true;
  }

  std::unique_ptr<AudioDevice> device;
  Scene scene;
};

}  // namespace oil::test
