// A content picture is decoded only when first drawn or read, lets go of its rows once
// uploaded and of its upload once not drawn for a while (or only through its scaled copies),
// and still draws, reads and saves the very pixels of its file; a picture whose pixels were
// changed, or made in code, keeps them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenDevice.h"
#include "platform/core/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/render/RenderDevice.h"
#include "support/TemporaryDirectory.h"

namespace oil {
namespace {

constexpr int kSide = 96;

std::unique_ptr<RenderDevice> Offscreen() { return test::OffscreenDevice(kSide, kSide); }

// Soft-edged and coloured, so that scaling and blending both show in the pixels.
Texture Drawn() {
  Texture t(40, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      float r = std::hypot((x - 19.5f) / 20, (y - 14.5f) / 15);
      t.SetPixel(x, y, {0.2f + 0.02f * x, 0.9f - 0.03f * y, r, std::clamp(1.2f - r, 0.0f, 1.0f)});
    }
  return t;
}

struct ContentPicture {
  test::TemporaryDirectory directory;
  std::string file = directory.File("Picture.png");
  std::vector<uint8_t> pixels;  // as the file decodes

  ContentPicture() {
    Texture drawn = Drawn();
    EXPECT_TRUE(FileSystem::WriteBytes(file, drawn.EncodeToPNG().value()));
    pixels = Texture::LoadFile(file).value()->rgba();
  }
  std::shared_ptr<Texture> Load() const {
    auto loaded = Texture::LoadAsset(file);
    EXPECT_TRUE(loaded.ok()) << loaded.error();
    return loaded.ok() ? loaded.value() : nullptr;
  }
};

// The screen after a grey backdrop and one draw of the picture, as DrawRect or DrawPicture.
std::vector<uint8_t> Shot(RenderDevice& device, const Texture& picture, Rect at, bool kept) {
  device.Clear({0.4f, 0.4f, 0.4f, 1});
  if (kept) device.DrawPicture(at, Color::white(), picture, BlendMode::Alpha);
  else device.DrawRect(at, Color::white(), &picture, BlendMode::Alpha);
  auto shot = device.ReadPixels({0, 0, kSide, kSide});
  device.Present();
  EXPECT_TRUE(shot.ok()) << shot.error();
  return shot.ok() ? shot.value()->rgba() : std::vector<uint8_t>{};
}

TEST(ContentPicture, IsDecodedOnlyWhenFirstNeededAndKnowsItsSizeBefore) {
  ContentPicture content;
  auto picture = content.Load();
  ASSERT_TRUE(picture);
  EXPECT_FALSE(picture->pixelsHeld());
  EXPECT_EQ(picture->width(), 40);
  EXPECT_EQ(picture->height(), 30);
  EXPECT_EQ(picture->rgba(), content.pixels);
  EXPECT_TRUE(picture->pixelsHeld());
}

TEST(ContentPicture, LetsGoOfItsRowsOnceUploadedAndDrawsReadsAndSavesTheSame) {
  ContentPicture content;
  auto device = Offscreen();
  ASSERT_TRUE(device);
  Texture held(40, 30);
  held.rgbaMutable() = content.pixels;
  held.Apply();
  auto picture = content.Load();
  const Rect at{10, 12, 70, 50};
  for (bool kept : {false, true}) {
    SCOPED_TRACE(kept ? "kept scaled copy" : "plain copy");
    auto expected = Shot(*device, held, at, kept);
    EXPECT_EQ(Shot(*device, *picture, at, kept), expected);
    EXPECT_FALSE(picture->pixelsHeld());
    // Drawn again from the upload alone, the rows still gone.
    EXPECT_EQ(Shot(*device, *picture, at, kept), expected);
    EXPECT_FALSE(picture->pixelsHeld());
  }
  EXPECT_EQ(picture->GetPixel(7, 21), held.GetPixel(7, 21));
  EXPECT_EQ(picture->EncodeToPNG().value(), held.EncodeToPNG().value());
  EXPECT_EQ(picture->IsOpaque(), held.IsOpaque());
}

TEST(ContentPicture, ChangedPixelsAreKeptThroughUploads) {
  ContentPicture content;
  auto device = Offscreen();
  ASSERT_TRUE(device);
  auto picture = content.Load();
  Shot(*device, *picture, {0, 0, 40, 30}, false);
  picture->SetPixel(3, 4, Color(1, 0, 0, 1));
  picture->Apply();
  Shot(*device, *picture, {0, 0, 40, 30}, false);  // uploads the change
  EXPECT_TRUE(picture->pixelsHeld());
  EXPECT_EQ(picture->GetPixel(3, 4), Color(1, 0, 0, 1));
  EXPECT_TRUE(picture->sourceFile().empty());
}

TEST(ContentPicture, DrawnOnlyThroughItsScaledCopyLetsGoOfItsUploadAndStillScalesAnew) {
  ContentPicture content;
  auto device = Offscreen();
  ASSERT_TRUE(device);
  auto picture = content.Load();
  Texture held(40, 30);
  held.rgbaMutable() = content.pixels;
  held.Apply();
  const Rect at{5, 5, 80, 60};
  const auto expected = Shot(*device, held, at, true);
  for (int frame = 0; frame < 200; ++frame) EXPECT_EQ(Shot(*device, *picture, at, true), expected);
  EXPECT_FALSE(device->HoldsUpload(*picture)) << "two seconds drawn from its scaled copy alone";
  // A new size needs the picture itself again: read from its file, scaled as before.
  const Rect other{20, 8, 50, 70};
  EXPECT_EQ(Shot(*device, *picture, other, true), Shot(*device, held, other, true));
}

TEST(ContentPicture, NotDrawnForAWhileLetsGoOfItsUploadAndDrawsTheSameWhenShownAgain) {
  ContentPicture content;
  auto device = Offscreen();
  ASSERT_TRUE(device);
  auto picture = content.Load();
  Texture made = Drawn();  // pixels made in code: nothing to read them from again
  const Rect at{4, 9, 60, 45};
  const auto expected = Shot(*device, *picture, at, false);
  const auto expectedMade = Shot(*device, made, at, false);
  for (int frame = 0; frame < 119; ++frame) device->Present();
  EXPECT_TRUE(device->HoldsUpload(*picture)) << "kept for two seconds";
  device->Present();
  device->Present();
  EXPECT_FALSE(device->HoldsUpload(*picture));
  EXPECT_TRUE(device->HoldsUpload(made));
  EXPECT_EQ(Shot(*device, *picture, at, false), expected);
  EXPECT_EQ(Shot(*device, made, at, false), expectedMade);
}

TEST(ContentPicture, AFileThatCannotBeDecodedAnyMoreDrawsClearAndSaysWhich) {
  ContentPicture content;
  auto picture = content.Load();
  const std::vector<uint8_t> cutShort = {0x89, 'P', 'N', 'G'};
  ASSERT_TRUE(FileSystem::WriteBytes(content.file, cutShort));
  Log::StartRecording();
  const std::vector<uint8_t>& pixels = picture->rgba();
  Log::StopRecording();
  EXPECT_EQ(pixels, std::vector<uint8_t>(40 * 30 * 4, 0));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, content.file)) << "the error names the file";
}

}  // namespace
}  // namespace oil
