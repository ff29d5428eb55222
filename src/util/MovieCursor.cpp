/*
 * Awake binds the first child's image and rectangle, and Update then drives them every frame: the
 * screenshot key first, then the fade, then position and picture while the pointer is wanted. The
 * screenshot is finished in a callback that holds its own copies of the file name and factor, so
 * it does not depend on the component.
 */
#include "util/MovieCursor.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/render/ScreenCapture.h"
#include "platform/scene/GameObject.h"

void MovieCursor::Describe(oil::TypeBuilder<MovieCursor>& t) {
  t.Field("texture", &MovieCursor::texture)
      .Field("reverse", &MovieCursor::reverse)
      .Field("superSize", &MovieCursor::superSize);
}
OIL_REGISTER_COMPONENT(MovieCursor)

std::string MovieCursor::ScreenshotFileName(const std::tm& localTime) {
  // The stamp takes 13 characters and resolves to whole seconds, so two shots within one second
  // get the same name.
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%y%m%d-%H%M%S", &localTime);
  return std::string("Ss_") + stamp + ".png";
}

namespace {

// The picture `factor` times larger, each pixel a square of factor x factor.
std::shared_ptr<oil::Texture> Enlarged(const oil::Texture& shot, int factor) {
  auto big =
      std::make_shared<oil::Texture>(shot.width() * factor, shot.height() * factor, shot.format());
  // Integer division repeats the source pixels: with factor 2, columns 4 and 5 both read column 2.
  for (int y = 0; y < big->height(); ++y)
    for (int x = 0; x < big->width(); ++x)
      big->SetPixel(x, y, shot.GetPixel(x / factor, y / factor));
  return big;
}

}  // namespace

void MovieCursor::SaveScreenshot(const std::string& file, int superSize) {
  // A superSize of 0 or less counts as 1, and 9 counts as 4.
  const int factor = std::clamp(superSize, 1, MAX_SUPER_SIZE);
  oil::ScreenCapture::Start(std::nullopt, [file, factor](const auto& shot) {
    if (!shot) {
      oil::Log::Error("screenshot " + file + ": " + shot.error());
      return;
    }
    const oil::Texture& picture = *shot.value();
    oil::Status saved =
        factor == 1 ? picture.SavePNG(file) : Enlarged(picture, factor)->SavePNG(file);
    if (saved) oil::Log::Info("screenshot saved: " + file);
    else oil::Log::Error("screenshot " + file + ": " + saved.error());
  });
}

void MovieCursor::Awake() {
  const auto& children = transform().children();
  if (children.empty()) {
    oil::Log::Error(gameObject().name + ": MovieCursor needs a child with a RawImage");
    return;
  }
  oil::GameObject& child = children.front()->gameObject();
  rawCur = child.GetComponent<oil::RawImage>();
  // Null when the child has a plain transform; Update then skips the pointer but still takes
  // screenshots.
  rctCur = dynamic_cast<oil::RectTransform*>(&child.transform());
  Show(0);
}

// An index without a texture keeps the current picture, so with a single texture a mouse press
// changes nothing.
void MovieCursor::Show(size_t index) {
  if (oil::RawImage* raw = rawCur.Get(); raw && index < texture.size())
    raw->texture = texture[index];
}

void MovieCursor::Update() {
  if (oil::Input::GetKeyDown(oil::KeyCode::F)) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    SaveScreenshot(oil::Application::persistentDataPath + "/" + ScreenshotFileName(local),
                   superSize);
  }
  oil::RawImage* raw = rawCur.Get();
  oil::RectTransform* rect = rctCur.Get();
  if (!raw || !rect) return;
  // The comparison flips the key's meaning: with reverse set, the pointer is wanted while Shift is
  // up.
  const bool wanted = oil::Input::GetKey(oil::KeyCode::LeftShift) != reverse;
  raw->SetEnabled(true);
  // vel carries the fade's speed from frame to frame, and the huge maximum speed leaves it
  // practically unlimited. The clamp keeps alpha within 0 to 1.
  raw->color.a = std::clamp(oil::Mathf::SmoothDamp(raw->color.a, wanted ? 1.0f : 0.0f, vel,
                                                   FADE_TIME, 1e9f, oil::Time::deltaTime),
                            0.0f, 1.0f);
  // During the fade-out the pointer keeps its last place and picture.
  if (!wanted) return;
  const oil::Vector3 mouse = oil::Input::mousePosition();
  const oil::Rect size = rect->rect();
  // The canvas's origin is the screen's centre, taken in whole pixels.
  const int halfWidth = oil::Screen::width / 2, halfHeight = oil::Screen::height / 2;
  // On a 1920 x 1080 screen with a 100 x 100 picture, a mouse at (960, 540) gives the local
  // position (25, 15).
  rect->SetLocalPosition({mouse.x - (static_cast<float>(halfWidth) - 0.25f * size.width),
                          mouse.y - (static_cast<float>(halfHeight) - 0.15f * size.height), 0});
  Show(oil::Input::GetMouseButton(0) ? 1 : 0);
}
