#pragma once
// The drawing surface: a window with an accelerated renderer, or an offscreen software
// surface for headless runs. Everything on screen is drawn as coloured, optionally textured
// triangles in screen pixels (origin bottom left).
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Result.h"
#include "platform/core/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace oil {

struct Vertex {
  Vector2 position;  // screen pixels, origin bottom left
  Color color = Color::white();
  Vector2 uv;  // texture coordinates, origin top left of the picture
};

struct RenderDeviceDesc {
  bool headless = false;
  int width = 0, height = 0;  // window: 0 picks a portrait size from the display
  std::string title = "Oilpool";
  bool vsync = true;
};

// How many cells a side of a textured quad of this many pixels is cut into: the software
// rasteriser maps textures visibly wrong across very long triangles.
int GridCellsFor(float sidePixels);
// Triangle indices of a (cells + 1) x (cells + 1) vertex grid laid out row by row.
void AppendGridIndices(int cells, std::vector<int>& indices);

class RenderDevice {
 public:
  // Opens the window (or the offscreen surface); SDL's video system must be up for a window.
  static Result<std::unique_ptr<RenderDevice>> Create(const RenderDeviceDesc& desc);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  // The device the engine draws the screen on; none before the engine starts.
  static RenderDevice* active() { return activeDevice; }
  static void SetActive(RenderDevice* device) { activeDevice = device; }

  int width() const { return width_; }
  int height() const { return height_; }
  bool headless() const { return window_ == nullptr; }
  SDL_Window* window() const { return window_; }
  // Physical pixels per inch of the window's display, or 0 when unknown.
  float DisplayDpi() const;
  // Matches the drawing size to the window after a resize.
  void RefreshSize();

  void Clear(Color c);
  // Triangles with indices (a list of three per triangle); a null texture draws plain colour.
  void DrawTriangles(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                     std::span<const int> indices);
  void DrawRect(Rect screenRect, Color c, const Texture* texture = nullptr,
                BlendMode blend = BlendMode::Alpha, Rect uv = {0, 0, 1, 1});
  // Limits drawing to a screen rectangle (origin bottom left); none lifts the limit.
  void SetClip(const Rect* screenRect);
  // Reads what has been drawn this frame; origin bottom left, opaque RGB.
  Result<std::shared_ptr<Texture>> ReadPixels(Rect screenRect) const;
  void Present();

 private:
  RenderDevice() = default;
  SDL_Texture* Upload(const Texture& texture);
  bool DrawCopy(Rect screenRect, Color c, const Texture& texture, BlendMode blend, Rect uv);
  bool IsSoftware() const;
  static bool TextureTurnedOnScreen(std::span<const SDL_Vertex> vertices,
                                    std::span<const int> indices);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  int width_ = 0, height_ = 0;
  // Cleared when the renderer goes, so that textures outliving it do not free twice.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Tells this device's copies of textures from those of a device before it.
  uint64_t id_ = ++lastId;
  inline static uint64_t lastId = 0;
  inline static RenderDevice* activeDevice = nullptr;
};

}  // namespace oil
