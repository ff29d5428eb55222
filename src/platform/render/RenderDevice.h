#pragma once
// The drawing surface: a window with an accelerated renderer, or an offscreen software
// surface for headless runs (and for a window where the display rasterises on the CPU: the
// same drawing, shown through the window's own pixels). Everything on screen is drawn as coloured,
// optionally textured triangles in screen pixels (origin bottom left). The screen is a portrait
// rectangle of a fixed shape, centred, with black bars filling the rest of the window; headless,
// the output of the given size is laid out the same way.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/LargePages.h"
#include "platform/core/Rect.h"
#include "platform/core/Result.h"
#include "platform/core/Vector.h"
#include "platform/device/ScreenViewport.h"
#include "platform/render/Material.h"
#include "platform/render/PictureBlend.h"
#include "platform/render/ScaledPictureCache.h"
#include "platform/render/Texture.h"
#include "platform/render/WindowPlacement.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;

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
  std::string iconFile;  // a PNG for the window's icon; "": the system's
  bool vsync = true;
  // The screen's width / height, in a window and headless alike; 0: all of the output.
  float screenAspect = 9.0f / 16.0f;
  // Window: where it was last time (its size unless width and height are given), and whether
  // it opens covering the display.
  std::optional<WindowPlacement> placement;
  bool fullscreen = false;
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

  // The screen: what the game draws on and lays itself out for.
  int width() const { return viewport_.width; }
  int height() const { return viewport_.height; }
  // The whole window (or surface) in drawing pixels.
  int outputWidth() const { return outputWidth_; }
  int outputHeight() const { return outputHeight_; }
  // Where the screen lies in the window's drawing pixels.
  const ScreenViewport& viewport() const { return viewport_; }
  bool headless() const { return window_ == nullptr; }
  SDL_Window* window() const { return window_; }
  // Physical pixels per inch of the window's display, or 0 when unknown.
  float DisplayDpi() const;
  // Matches the screen to the window after a resize; true when the screen changed size.
  bool RefreshSize();
  bool fullscreen() const;
  void SetFullscreen(bool on);
  // The window's place and size out of fullscreen, and whether it is fullscreen now.
  WindowPlacement placement() const;
  // Frames are shown in step with the display's refresh (vsync) by an accelerated renderer.
  bool PresentsInStep() const;
  // The refresh rate of the window's display in Hz, or 0 when unknown.
  int RefreshRate() const;

  // Fills the screen with one colour; ClearWindow fills the bars beside it too.
  // The headless surface fills at the next drawing or reading (under the limit SetClip set
  // when it was asked for), unless an opaque picture covering all it fills comes first.
  void Clear(Color c);
  void ClearWindow(Color c);
  // Triangles with indices (a list of three per triangle); a null texture draws plain colour.
  void DrawTriangles(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                     std::span<const int> indices);
  void DrawRect(Rect screenRect, Color c, const Texture* texture = nullptr,
                BlendMode blend = BlendMode::Alpha, Rect uv = {0, 0, 1, 1});
  // An upright picture as DrawRect draws it, pixel for pixel, but scaled once: the software
  // renderer keeps the scaled picture (ScaledPictureCache) while it is drawn at that size, so
  // that later frames only blend it (the headless surface by BlendPicture, several pixels at
  // a time). For pictures drawn at one size for many frames.
  void DrawPicture(Rect screenRect, Color c, const Texture& texture, BlendMode blend,
                   Rect uv = {0, 0, 1, 1});
  const ScaledPictureCache& pictureCache() const { return pictureCache_; }
  // A whole upright picture blended as DrawRect draws it, pixel for pixel. On the headless
  // software target it is stretched as SDL stretches (when not at its own size) and blended
  // by BlendPicture: for pictures whose size or tint changes from frame to frame.
  void DrawBlended(Rect screenRect, Color c, const Texture& texture);
  // Limits drawing to a screen rectangle (origin bottom left); none lifts the limit.
  void SetClip(const Rect* screenRect);
  // Reads what has been drawn on the screen this frame; origin bottom left, opaque RGB.
  Result<std::shared_ptr<Texture>> ReadPixels(Rect screenRect) const;
  // Reads the whole window as drawn this frame, bars included.
  Result<std::shared_ptr<Texture>> ReadWindow() const;
  void Present();
  // The picture's copy is on this device now: drawn of late, or not a content picture.
  bool HoldsUpload(const Texture& texture) const;
  // Bytes of pictures uploaded, or scaled and kept, since the last call.
  size_t TakeMadeBytes() { return std::exchange(madeBytes_, 0); }

 private:
  RenderDevice() = default;
  std::shared_ptr<SDL_Texture> Own(SDL_Texture* texture) const;
  SDL_Texture* Upload(const Texture& texture);
  // Blending and tint of a copy of `texture` through its uploaded `tex`.
  static void SetCopyStyle(SDL_Texture* tex, Color c, const Texture& texture, BlendMode blend);
  bool DrawCopy(Rect screenRect, Color c, const Texture& texture, BlendMode blend, Rect uv);
  // Notes in `key` the part of the copy onto `dst` that SetClip's limit leaves.
  void SetCut(ScaledPictureKey& key, const SDL_Rect& dst) const;
  // A large picture of this key is stretched from the picture's own rows: headless, whole,
  // unflipped, uncut.
  bool StretchesFromRows(const ScaledPictureKey& key, const Texture& texture) const;
  ScaledPicture StretchedRows(const ScaledPictureKey& key, const Texture& texture);
  // The picture of `key` scaled as a copy of `source` draws it, or none.
  std::optional<ScaledPicture> MakeScaledPicture(const ScaledPictureKey& key, SDL_Texture* source);
  // A colour as the tint bytes of a copy.
  struct Tint {
    uint8_t bytes[4];
    bool plain() const { return (bytes[0] & bytes[1] & bytes[2] & bytes[3]) == 255; }
  };
  static Tint TintOf(Color c);
  // Blends `source` onto the headless surface at `dst` (SDL's top-left pixels), or copies it
  // unblended, the part off the surface or outside SetClip's limit cut away; after what SDL
  // has drawn before.
  void DrawOnSurface(BlendSource source, const SDL_Rect& dst, const Tint& tint, bool copy);
  // A picture's copy on this device, as Texture::gpuTexture holds it.
  struct GpuCopy {
    std::shared_ptr<SDL_Texture> texture;  // none once let go of
    uint64_t lastUsed = 0;                 // the frame it was last drawn or scaled from
    bool reloadable = false;               // a content picture, read from its file again
    size_t bytes = 0;                      // of its pixels
  };
  // Lets go of the copies of content pictures not used for a while.
  void LetIdleUploadsGo();
  bool IsSoftware() const { return software_; }
  // Fills the screen now with the colour of a Clear not yet drawn, under its limit.
  void SettleClear() const;
  // A copy onto this area of the surface (SDL's top-left pixels) covers all the pending
  // Clear fills.
  bool HidesPendingClear(int left, int top, int right, int bottom) const;
  // What SetClip's limit leaves of a copy onto `dst` (SDL's top-left pixels): all of it,
  // part, or nothing. A copy the limit leaves whole lands as it would without it.
  enum class ClipCut { None, Part, All };
  ClipCut CutOf(const SDL_Rect& dst) const;
  // SetClip's limit in SDL's top-left pixels, and setting it on the renderer.
  SDL_Rect ClipArea(const Rect& r) const;
  void LimitTo(const std::optional<Rect>& clip) const;
  void SetIcon(const std::string& pngFile);
  // The screen as an offscreen surface with a software renderer, anew at the viewport's size.
  Status MakeScreenSurface();
  // Whether `renderer` draws through a rasteriser on the CPU (RenderDevice<backend>.cpp).
  static bool RasterisesOnCpu(SDL_Renderer* renderer);
  // The window shows the offscreen surface's drawing through its own pixels.
  Status DrawInWindowPixels();
  bool RefreshWindowPixels();
  void ShowInWindow();
  Result<std::shared_ptr<Texture>> ReadArea(int left, int top, int w, int h) const;
  Result<std::shared_ptr<Texture>> ReadHeadlessWindow() const;
  // The pixels that plain triangles making an upright rectangle cover (SDL's top-left
  // pixels); none for any other triangles.
  static std::optional<SDL_Rect> PlainRectArea(std::span<const SDL_Vertex> vertices,
                                               std::span<const int> indices);
  // Fills (or blends, on the headless surface) plain triangles that make an upright
  // rectangle as one rectangle; false, drawing nothing, for any other triangles.
  bool FillAsRect(std::span<const SDL_Vertex> vertices, std::span<const int> indices);
  bool BlendAsRect(std::span<const SDL_Vertex> vertices, std::span<const int> indices);
  static bool TextureTurnedOnScreen(std::span<const SDL_Vertex> vertices,
                                    std::span<const int> indices);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target, drawing into surfacePixels_
  std::vector<uint32_t, LargePageAllocator<uint32_t>> surfacePixels_;
  float screenAspect_ = 0;
  int outputWidth_ = 0, outputHeight_ = 0;  // the whole window (or surface) in pixels
  ScreenViewport viewport_;
  bool software_ = false;
  bool windowPixels_ = false;  // a window showing the offscreen surface
  std::optional<Rect> clip_;   // SetClip's limit on drawing
  struct PendingClear {
    Color colour;
    std::optional<Rect> clip;
  };
  mutable std::optional<PendingClear> pendingClear_;  // a Clear not drawn yet
  ScaledPictureCache pictureCache_;
  uint32_t pictureCacheLayout_ = 0;  // Screen::sizeVersion the cached sizes were made for
  uint64_t frame_ = 1;               // frames presented
  size_t madeBytes_ = 0;
  std::vector<std::weak_ptr<GpuCopy>> uploads_;
  // The window's place and size before fullscreen.
  int windowedX_ = 0, windowedY_ = 0, windowedWidth_ = 0, windowedHeight_ = 0;
  // Cleared when the renderer goes, so that textures outliving it do not free twice.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Tells this device's copies of textures from those of a device before it.
  uint64_t id_ = ++lastId;
  inline static uint64_t lastId = 0;
  inline static RenderDevice* activeDevice = nullptr;
};

}  // namespace oil
