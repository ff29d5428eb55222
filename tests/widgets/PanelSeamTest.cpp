// Every dialog and panel drawn at several screen sizes and panel scales shows no seam: no
// pixel column or row inside a nine-sliced picture that stands out from both of its
// neighbours along most of its length (a slice edge cut a pixel short lets the backdrop
// through as a thin line).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/PixelEdges.h"
#include "platform/render/RenderDevice.h"
#include "platform/standins/GameServiceOverlay.h"
#include "platform/ui/Image.h"
#include "presentation/MyToast.h"
#include "widgets/CanvasTestWorld.h"

namespace oil::test {
namespace {

struct Screen {
  int width, height;
};

struct PixelBox {
  int left, top, right, bottom;  // screen pixels from the top left, right and bottom outside
};

// A screen rectangle (origin bottom left) in pixels from the top left.
PixelBox ToPixels(Rect r, int screenHeight) {
  PixelSpan x = PixelEdges(r.xMin(), r.xMax());
  PixelSpan y = PixelEdges(static_cast<float>(screenHeight) - r.yMax(),
                           static_cast<float>(screenHeight) - r.yMin());
  return {x.start, y.start, x.start + x.size, y.start + y.size};
}

// What a graphic draws over: the bounds of its mesh (a text's glyphs, not its rectangle).
PixelBox DrawnBoxOf(Graphic& g, int screenHeight) {
  UiMesh mesh;
  g.BuildMesh(mesh);
  if (mesh.vertices.empty()) return {0, 0, 0, 0};
  const Matrix4x4 m = g.transform().localToWorldMatrix();
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Vertex& v : mesh.vertices) {
    Vector3 p = m.MultiplyPoint3x4({v.position.x, v.position.y, 0});
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return ToPixels({x0, y0, x1 - x0, y1 - y0}, screenHeight);
}

class SeamFinder {
 public:
  SeamFinder(const Texture& shot) : shot_(shot) {}

  // The lines (columns "x=" and rows "y=") of `box` that are seams; pixels under `covered`
  // (what is drawn over the picture) do not count, nor the outer half of the borders
  // (`rimX`, `rimY` pixels), where the picture draws its own outline.
  std::vector<std::string> Seams(PixelBox box, int rimX, int rimY,
                                 const std::vector<PixelBox>& covered) const {
    std::vector<std::string> found;
    auto uncovered = [&](int x, int y) {
      return std::none_of(covered.begin(), covered.end(), [&](const PixelBox& c) {
        return x >= c.left - 1 && x <= c.right && y >= c.top - 1 && y <= c.bottom;
      });
    };
    const int x0 = std::max(box.left + rimX, 1), x1 = std::min(box.right - rimX, shot_.width() - 1);
    const int y0 = std::max(box.top + rimY, 1),
              y1 = std::min(box.bottom - rimY, shot_.height() - 1);
    for (int x = x0; x < x1; ++x) {
      int spikes = 0, counted = 0;
      for (int y = y0; y < y1; ++y) {
        if (!uncovered(x, y)) continue;
        ++counted;
        spikes += Spike(x, y, 1, 0);
      }
      if (IsSeam(spikes, counted)) found.push_back("x=" + std::to_string(x));
    }
    for (int y = y0; y < y1; ++y) {
      int spikes = 0, counted = 0;
      for (int x = x0; x < x1; ++x) {
        if (!uncovered(x, y)) continue;
        ++counted;
        spikes += Spike(x, y, 0, 1);
      }
      if (IsSeam(spikes, counted)) found.push_back("y=" + std::to_string(y));
    }
    return found;
  }

 private:
  static constexpr int kThreshold = 18;  // sum of the three channels' differences

  static bool IsSeam(int spikes, int counted) { return counted >= 12 && spikes * 2 > counted; }

  int Difference(int xa, int ya, int xb, int yb) const {
    const std::vector<uint8_t>& px = shot_.rgba();
    const uint8_t* a = &px[(static_cast<size_t>(ya) * shot_.width() + xa) * 4];
    const uint8_t* b = &px[(static_cast<size_t>(yb) * shot_.width() + xb) * 4];
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
  }
  // The pixel differs from both neighbours across the line, the same way.
  bool Spike(int x, int y, int dx, int dy) const {
    const std::vector<uint8_t>& px = shot_.rgba();
    auto lum = [&](int xx, int yy) {
      const uint8_t* p = &px[(static_cast<size_t>(yy) * shot_.width() + xx) * 4];
      return p[0] + p[1] + p[2];
    };
    if (Difference(x, y, x - dx, y - dy) <= kThreshold) return false;
    if (Difference(x, y, x + dx, y + dy) <= kThreshold) return false;
    int here = lum(x, y), before = lum(x - dx, y - dy), after = lum(x + dx, y + dy);
    return (here > before) == (here > after);
  }

  const Texture& shot_;
};

// The pictures of every shown nine-slice under `root` with what is drawn over each, in the
// order the interface draws them: children after their parents, and after earlier siblings.
std::vector<std::string> SeamsUnder(GameObject& root, const Texture& shot, int screenHeight) {
  std::vector<Graphic*> drawn;
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (!o.activeSelf()) return;
    for (Graphic* g : o.GetComponents<Graphic>())
      if (g->isActiveAndEnabled() && g->rectTransform()) drawn.push_back(g);
    for (Transform* child : o.transform().children()) walk(child->gameObject());
  };
  walk(root);
  SeamFinder finder(shot);
  std::vector<std::string> seams;
  for (size_t i = 0; i < drawn.size(); ++i) {
    auto* image = dynamic_cast<Image*>(drawn[i]);
    if (!image || image->type != ImageType::Sliced || !image->sprite.border.any()) continue;
    std::vector<PixelBox> over;
    for (size_t j = i + 1; j < drawn.size(); ++j)
      over.push_back(DrawnBoxOf(*drawn[j], screenHeight));
    // The borders as drawn: in screen pixels, shrunk together where they would not fit.
    RectTransform& rt = *image->rectTransform();
    const Rect local = rt.rect(), world = rt.WorldBounds();
    if (local.width <= 0 || local.height <= 0) continue;
    const SpriteBorder& b = image->sprite.border;
    auto drawnBorder = [](float a, float c, float room, float scale) {
      float k = a + c > room && a + c > 0 ? room / (a + c) : 1.0f;
      return std::min(a, c) * k * scale;
    };
    const int rimX = static_cast<int>(
        drawnBorder(b.left, b.right, local.width, world.width / local.width) * 0.5f);
    const int rimY = static_cast<int>(
        drawnBorder(b.bottom, b.top, local.height, world.height / local.height) * 0.5f);
    for (const std::string& line :
         finder.Seams(ToPixels(image->rectTransform()->WorldBounds(), screenHeight),
                      std::max(rimX, 2), std::max(rimY, 2), over))
      seams.push_back(image->gameObject().name + " " + line);
  }
  return seams;
}

struct Panel {
  const char* name;
  // Opens the panel; returns the object whose pictures are looked at.
  std::function<GameObject*(CanvasTestWorld&)> open;
};

GameObject* OpenDialog(const std::string& key, const std::string& message, const std::string& menu,
                       std::vector<std::string> buttons) {
  MUI::DialogSetup(key, message, menu, std::move(buttons));
  return MUI::scrDialog ? &MUI::scrDialog->gameObject() : nullptr;
}

GameObject* OpenCanvas(CanvasTestWorld& world, const std::string& menu) {
  MyCanvas* canvas = world.Make(menu);
  if (!canvas) return nullptr;
  canvas->FadeIn();
  return &canvas->gameObject();
}

const Panel kPanels[] = {
    {"language",
     [](CanvasTestWorld&) {
       return OpenDialog("Language", "", "MyDialog",
                         {"English", "日本語(80)|", "-", "@Cancel(80)|"});
     }},
    {"quit",
     [](CanvasTestWorld&) {
       return OpenDialog("SystemMenu", "Quit Oilpool?", "MyDialog", {"{Yes", "{No(120)|"});
     }},
    {"review",
     [](CanvasTestWorld&) {
       return OpenDialog(
           "Review", "Enjoying it?", "MyDialog",
           {"@Cancel", "@VelkarisReview", "@No(120)|", "ReviewLater_", "ReviewRate_", "No_|"});
     }},
    {"maker menu",
     [](CanvasTestWorld&) {
       return OpenDialog("VelkarisMenu", "Oilpool", "MyDialog",
                         {"{Back", "{Help(120)|", "-", "@VelkarisReview", "@PrivacyPolicy(120)|",
                          "-", "{VelkarisCatalog(120)|"});
     }},
    {"save",
     [](CanvasTestWorld&) {
       return OpenDialog("ConfirmSuspend", "Save?", "MyDialog",
                         {"@Yes", "@Share", "@No(120)|", "Yes_", "Share_", "No_|"});
     }},
    {"help", [](CanvasTestWorld&) { return OpenDialog("Help", "", "MyHelp(Eng)", {"@Close"}); }},
    {"pause", [](CanvasTestWorld& w) { return OpenCanvas(w, "Menu/Pause"); }},
    {"level", [](CanvasTestWorld& w) { return OpenCanvas(w, "Menu/Level"); }},
    {"title", [](CanvasTestWorld& w) { return OpenCanvas(w, "Menu/Title"); }},
    {"toast",
     [](CanvasTestWorld&) -> GameObject* {
       auto pf = Assets::Load<Template>("Menu/Toast");
       auto made = pf ? Instantiate(*pf.value()) : Result<GameObject*>(Error{pf.error()});
       if (!made) return nullptr;
       if (auto* toast = made.value()->GetComponent<MyToast>()) toast->message = "Saved";
       return made.value();
     }},
    {"leaderboard",
     [](CanvasTestWorld&) -> GameObject* {
       GameServiceOverlay::Open({"Leaderboards",
                                 "Player",
                                 "",
                                 {{"Level", "7.30 cm"}, {"Play time", "1:02:05"}, {"Score", "1"}}});
       GameServiceOverlay* open = GameServiceOverlay::current();
       return open ? &open->gameObject() : nullptr;
     }},
};

// Odd sizes too: the slice edges then fall between pixels. Each panel is looked at while it
// fades in, swelling from 1.2 times its size (the scales between), and at rest.
const Screen kScreens[] = {{480, 800}, {720, 1280}, {1080, 1920}, {601, 1069}, {833, 1481}};
const int kLookAtFrames[] = {12, 18, 24, 60};

TEST(PanelSeam, NoDialogOrPanelShowsASeamAtAnySizeOrScale) {
  for (const Screen& screen : kScreens) {
    for (const Panel& panel : kPanels) {
      CanvasTestWorld world({.width = screen.width, .height = screen.height});
      GameObject* root = panel.open(world);
      ASSERT_NE(root, nullptr) << panel.name;
      int frame = 0;
      for (int lookAt : kLookAtFrames) {
        world.RunFrames(lookAt - frame);
        frame = lookAt;
        auto shot = RenderDevice::active()->ReadPixels(
            {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)});
        ASSERT_TRUE(shot.ok()) << shot.error();
        std::vector<std::string> seams = SeamsUnder(*root, *shot.value(), screen.height);
        EXPECT_TRUE(seams.empty())
            << panel.name << " at " << screen.width << "x" << screen.height << ", frame " << frame
            << ": " << ::testing::PrintToString(seams);
      }
    }
  }
}

}  // namespace
}  // namespace oil::test
