#include "platform/render/RenderDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/PixelEdges.h"
#include "platform/device/Screen.h"
#include "platform/render/PictureBlend.h"
#include "platform/render/PictureStretch.h"

namespace oil {
namespace {

// Pictures are kept in the format the screen surfaces use, so that drawing never converts.
constexpr Uint32 kPictureFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kUploadBandBytes = 256 * 1024;
// A content picture not drawn for this long (or drawn only through its scaled copies) gives
// up its upload; it is read from its file again when next needed. A large one (the pool's
// floor) goes as soon as its kept copy stands in for it: picture memory a phone can spare is
// short, and one drawn at changing sizes uses its upload every frame, so keeps it.
constexpr uint64_t kIdleUploadFrames = 120;
constexpr uint64_t kIdleLargeUploadFrames = 2;
constexpr size_t kLargeUploadBytes = size_t{4} << 20;

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// An upright textured rectangle as SDL copies it: the part of the picture, where it goes in
// SDL's top-left pixels, and the flip. None when the texture coordinates leave the picture.
struct CopyPlan {
  SDL_Rect src;
  SDL_FRect dst;
  SDL_RendererFlip flip;
};

// SDL cuts a copy's rectangle to whole pixels.
SDL_Rect WholePixels(const SDL_FRect& r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
          static_cast<int>(r.h)};
}

std::optional<CopyPlan> PlanCopy(Rect r, const Texture& texture, Rect uv, float screenHeight) {
  float u0 = std::min(uv.x, uv.x + uv.width), u1 = std::max(uv.x, uv.x + uv.width);
  float v0 = std::min(uv.y, uv.y + uv.height), v1 = std::max(uv.y, uv.y + uv.height);
  if (u0 < 0 || v0 < 0 || u1 > 1 || v1 > 1 || r.width == 0 || r.height == 0) return std::nullopt;
  float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
  SDL_Rect src{static_cast<int>(std::lround(u0 * w)), static_cast<int>(std::lround(v0 * h)),
               std::max(1, static_cast<int>(std::lround((u1 - u0) * w))),
               std::max(1, static_cast<int>(std::lround((v1 - v0) * h)))};
  bool flipX = (uv.width < 0) != (r.width < 0), flipY = (uv.height < 0) != (r.height < 0);
  // Whole pixels by the edges, so that SDL's cutting of the copy to whole pixels cuts nothing.
  PixelSpan x = PixelEdges(r.x, r.x + r.width);
  PixelSpan y = PixelEdges(screenHeight - r.y, screenHeight - r.y - r.height);
  SDL_FRect dst{static_cast<float>(x.start), static_cast<float>(y.start),
                static_cast<float>(x.size), static_cast<float>(y.size)};
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  return CopyPlan{src, dst, static_cast<SDL_RendererFlip>(flip)};
}

}  // namespace

RenderDevice::Tint RenderDevice::TintOf(Color c) {
  return {{Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)}};
}

namespace {

// A window placed there would show its middle on one of the displays connected now.
bool OnSomeDisplay(int x, int y, int w, int h) {
  SDL_Point middle{x + w / 2, y + h / 2};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&middle, &bounds)) return true;
  }
  return false;
}

// Where the window's frame lies: a window opened at a place puts its frame there, so this is
// the place to open it at again (the inside alone would move it down by its title each run).
void FramePosition(SDL_Window* window, int& x, int& y) {
  SDL_GetWindowPosition(window, &x, &y);
  int top = 0, left = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
    x -= left;
    y -= top;
  }
}

}  // namespace

Result<std::unique_ptr<RenderDevice>> RenderDevice::Create(const RenderDeviceDesc& desc) {
  std::unique_ptr<RenderDevice> d(new RenderDevice());
  if (desc.headless) {
    // Headless, the output is laid out as a window of its size is: the screen in the
    // largest centred rectangle of its shape. The surface is that screen alone; the bars are
    // only in what ReadWindow reads.
    d->outputWidth_ = desc.width > 0 ? desc.width : 480;
    d->outputHeight_ = desc.height > 0 ? desc.height : 800;
    d->screenAspect_ = desc.screenAspect;
    d->viewport_ = ScreenViewport::Fit(d->outputWidth_, d->outputHeight_, desc.screenAspect);
    if (Status s = d->MakeScreenSurface(); !s) return Error{s.error()};
    return d;
  }
  int w = desc.width, h = desc.height;
  if ((w <= 0 || h <= 0) && desc.placement) {
    w = desc.placement->width;
    h = desc.placement->height;
  }
  if (w <= 0 || h <= 0) {
    // Portrait, nine tenths of the display's height.
    SDL_DisplayMode mode;
    int screenH = SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.h : 900;
    h = screenH * 9 / 10;
    w = h * 9 / 16;
  }
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (desc.placement && OnSomeDisplay(desc.placement->x, desc.placement->y, w, h)) {
    x = desc.placement->x;
    y = desc.placement->y;
  }
  // Hidden until it is whole: SDL sets the size hints by resizing the window to the size it
  // last knew, which would undo a resize the window manager or a person made in the meantime.
  Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (desc.fullscreen) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  d->window_ = SDL_CreateWindow(desc.title.c_str(), x, y, w, h, windowFlags);
  if (!d->window_) return Error{std::string("cannot open a window: ") + SDL_GetError()};
  d->windowedX_ = x;
  d->windowedY_ = y;
  d->windowedWidth_ = w;
  d->windowedHeight_ = h;
  Uint32 flags = SDL_RENDERER_ACCELERATED | (desc.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  d->renderer_ = SDL_CreateRenderer(d->window_, -1, flags);
  if (!d->renderer_) d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!d->renderer_) return Error{std::string("cannot make a renderer: ") + SDL_GetError()};
  // After the renderer, which may make the window anew and drop its size hints.
  SDL_SetWindowMinimumSize(d->window_, WindowPlacement::MIN_WIDTH, WindowPlacement::MIN_HEIGHT);
  d->software_ = IsSoftwareRenderer(d->renderer_);
  if (!desc.iconFile.empty()) d->SetIcon(desc.iconFile);
  SDL_ShowWindow(d->window_);
  d->screenAspect_ = desc.screenAspect;
  if (RasterisesOnCpu(d->renderer_)) {
    SDL_DestroyRenderer(d->renderer_);
    d->renderer_ = nullptr;
    if (Status s = d->DrawInWindowPixels(); !s) return Error{s.error()};
    return d;
  }
  d->RefreshSize();
  return d;
}

RenderDevice::~RenderDevice() {
  *alive_ = false;
  if (activeDevice == this) activeDevice = nullptr;
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
}

void RenderDevice::SetIcon(const std::string& pngFile) {
  SDL_Surface* icon = IMG_Load(pngFile.c_str());
  if (!icon) {
    Log::Warning("the window has no icon: cannot read " + pngFile + ": " + IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

bool RenderDevice::RefreshSize() {
  if (!window_) return false;
  if (windowPixels_) return RefreshWindowPixels();
  SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
  ScreenViewport before = viewport_;
  viewport_ = ScreenViewport::Fit(outputWidth_, outputHeight_, screenAspect_);
  SDL_Rect area{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
  SDL_RenderSetViewport(renderer_, &area);
  pictureCache_.SetBudget(ScaledPictureCache::BudgetFor(viewport_.width, viewport_.height));
  return viewport_.width != before.width || viewport_.height != before.height;
}

bool RenderDevice::fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

WindowPlacement RenderDevice::placement() const {
  WindowPlacement p;
  p.fullscreen = fullscreen();
  if (window_ && !p.fullscreen) {
    FramePosition(window_, p.x, p.y);
    SDL_GetWindowSize(window_, &p.width, &p.height);
  } else {
    p.x = windowedX_;
    p.y = windowedY_;
    p.width = windowedWidth_;
    p.height = windowedHeight_;
  }
  p.width = std::max(p.width, WindowPlacement::MIN_WIDTH);
  p.height = std::max(p.height, WindowPlacement::MIN_HEIGHT);
  return p;
}

bool RenderDevice::PresentsInStep() const {
  SDL_RendererInfo info;
  // SDL's software renderer may claim it without waiting for anything.
  return window_ && !software_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
         (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

int RenderDevice::RefreshRate() const {
  SDL_DisplayMode mode;
  return window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
}

void RenderDevice::SetFullscreen(bool on) {
  if (!window_) return;
  if (on == fullscreen()) return;
  if (on) {
    FramePosition(window_, windowedX_, windowedY_);
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  }
  // The desktop's own mode: no mode switch, the window just covers the display.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("cannot switch fullscreen: ") + SDL_GetError());
    return;
  }
  // Without a window manager nothing gives the window its size back.
  if (!on && windowedWidth_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

void RenderDevice::Clear(Color c) {
  // The headless surface fills it only when something else is drawn or read first: an opaque
  // picture covering all it fills (the floor of play) makes it needless.
  pendingClear_ = PendingClear{c, clip_};
  if (!surface_) SettleClear();
}

void RenderDevice::SettleClear() const {
  if (!pendingClear_) return;
  const PendingClear clear = *std::exchange(pendingClear_, std::nullopt);
  // Under the limit it was asked for with, whatever the limit is now.
  if (clear.clip != clip_) LimitTo(clear.clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const Color c = clear.colour;
  SDL_SetRenderDrawColor(renderer_, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                         Color::ToByte(c.a));
  SDL_RenderFillRect(renderer_, nullptr);  // the viewport, and only that
  if (clear.clip != clip_) LimitTo(clip_);
}

bool RenderDevice::HidesPendingClear(int left, int top, int right, int bottom) const {
  if (!pendingClear_) return false;
  int x0 = 0, y0 = 0, x1 = width(), y1 = height();
  if (const std::optional<Rect>& clip = pendingClear_->clip) {
    const SDL_Rect area = ClipArea(*clip);
    x0 = std::max(x0, area.x), y0 = std::max(y0, area.y);
    x1 = std::min(x1, area.x + area.w), y1 = std::min(y1, area.y + area.h);
  }
  return left <= x0 && top <= y0 && right >= x1 && bottom >= y1;
}

void RenderDevice::ClearWindow(Color c) {
  if (surface_) {
    Clear(c);  // the headless surface holds no bars
    return;
  }
  pendingClear_.reset();  // the window's clear covers it
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                         Color::ToByte(c.a));
  SDL_RenderClear(renderer_);  // the whole window, whatever the viewport
}

std::shared_ptr<SDL_Texture> RenderDevice::Own(SDL_Texture* texture) const {
  std::weak_ptr<bool> alive = alive_;
  return std::shared_ptr<SDL_Texture>(texture, [alive](SDL_Texture* p) {
    if (auto a = alive.lock(); a && *a) SDL_DestroyTexture(p);
  });
}

SDL_Texture* RenderDevice::Upload(const Texture& texture) {
  auto& t = const_cast<Texture&>(texture);
  if (t.gpuTexture && t.gpuDevice != id_) t.gpuTexture.reset();
  if (!t.gpuTexture) {
    auto copy = std::make_shared<GpuCopy>();
    uploads_.push_back(copy);
    t.gpuTexture = std::move(copy);
    t.gpuDevice = id_;
  }
  auto& copy = *static_cast<GpuCopy*>(t.gpuTexture.get());
  copy.lastUsed = frame_;
  if (copy.texture && t.gpuVersion == t.version()) return copy.texture.get();
  if (!copy.texture) {
    SDL_Texture* made = SDL_CreateTexture(renderer_, kPictureFormat, SDL_TEXTUREACCESS_STATIC,
                                          t.width(), t.height());
    if (!made) return nullptr;
    copy.texture = Own(made);
  }
  SDL_Texture* sdl = copy.texture.get();
  // Converted once here, not on every copy, a band of rows at a time so that no second
  // whole picture is ever held.
  static thread_local std::vector<uint8_t> band;
  const int pitch = t.width() * 4;
  const int bandRows = std::clamp(kUploadBandBytes / pitch, 1, t.height());
  band.resize(static_cast<size_t>(bandRows) * static_cast<size_t>(pitch));
  const uint8_t* rows = t.rgba().data();
  for (int top = 0; top < t.height(); top += bandRows) {
    const int n = std::min(bandRows, t.height() - top);
    SDL_ConvertPixels(t.width(), n, SDL_PIXELFORMAT_ABGR8888,
                      rows + static_cast<size_t>(top) * static_cast<size_t>(pitch), pitch,
                      kPictureFormat, band.data(), pitch);
    SDL_Rect area{0, top, t.width(), n};
    SDL_UpdateTexture(sdl, &area, band.data(), pitch);
  }
  SDL_SetTextureScaleMode(
      sdl, t.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  t.gpuVersion = t.version();
  copy.reloadable = !t.sourceFile().empty();
  copy.bytes = t.rgba().size();
  madeBytes_ += t.rgba().size();
  t.ReleasePixels();  // the copy here is what is drawn from now on
  return sdl;
}

static SDL_BlendMode ToSdl(BlendMode b) {
  return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void RenderDevice::DrawTriangles(const Texture* texture, BlendMode blend,
                                 std::span<const Vertex> vertices, std::span<const int> indices) {
  if (vertices.empty()) return;
  // Converted each call into SDL's top-left pixels; reused to avoid allocations.
  static thread_local std::vector<SDL_Vertex> sdl;
  sdl.resize(vertices.size());
  float h = static_cast<float>(height());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    sdl[i].position = {v.position.x, h - v.position.y};
    sdl[i].color = {Color::ToByte(v.color.r), Color::ToByte(v.color.g), Color::ToByte(v.color.b),
                    Color::ToByte(v.color.a)};
    sdl[i].tex_coord = {v.uv.x, v.uv.y};
  }
  SettleClear();
  SDL_Texture* tex = texture ? Upload(*texture) : nullptr;
  // An opaque picture drawn opaque needs no blending, which the software renderer does slowly.
  SDL_BlendMode mode = ToSdl(blend);
  if (blend == BlendMode::Alpha && (!texture || texture->IsOpaque()) &&
      std::all_of(vertices.begin(), vertices.end(),
                  [](const Vertex& v) { return v.color.a >= 1.0f; }))
    mode = SDL_BLENDMODE_NONE;
  if (!tex && mode == SDL_BLENDMODE_NONE && IsSoftware() && FillAsRect(sdl, indices)) return;
  if (!tex && mode == SDL_BLENDMODE_BLEND && surface_ && BlendAsRect(sdl, indices)) return;
  if (tex) SDL_SetTextureBlendMode(tex, mode);
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  if (tex && IsSoftware() && TextureTurnedOnScreen(sdl, indices)) {
    // SDL's software renderer draws pairs of triangles that make an axis-aligned rectangle
    // as an unrotated copy, which loses a quarter-turned picture; single triangles keep it.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
      SDL_RenderGeometry(renderer_, tex, sdl.data(), static_cast<int>(sdl.size()),
                         indices.data() + i, 3);
    return;
  }
  SDL_RenderGeometry(renderer_, tex, sdl.data(), static_cast<int>(sdl.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

// The software renderer rasterises even a plain upright rectangle triangle by triangle, a
// pixel at a time; filled as a rectangle it covers the same pixels: those from the floor of
// its least corner up to, not including, the floor of its greatest (none when that is empty).
std::optional<SDL_Rect> RenderDevice::PlainRectArea(std::span<const SDL_Vertex> vertices,
                                                    std::span<const int> indices) {
  if (vertices.size() != 4 || indices.size() != 6) return std::nullopt;
  const SDL_Vertex& first = vertices[0];
  float x0 = first.position.x, x1 = x0, y0 = first.position.y, y1 = y0;
  for (const SDL_Vertex& v : vertices) {
    if (std::memcmp(&v.color, &first.color, sizeof(SDL_Color)) != 0) return std::nullopt;
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  // Every corner of the rectangle once, and two triangles that cover it.
  int corners = 0;
  for (const SDL_Vertex& v : vertices) {
    bool onX = v.position.x == x0 || v.position.x == x1,
         onY = v.position.y == y0 || v.position.y == y1;
    if (!onX || !onY) return std::nullopt;
    corners |= 1 << ((v.position.x == x1 ? 1 : 0) + (v.position.y == y1 ? 2 : 0));
  }
  if (corners != 0b1111) return std::nullopt;
  // Each triangle leaves out one corner; together they cover the rectangle when those two
  // are opposite corners.
  auto leftOut = [&](size_t start) -> int {
    int named = 0;
    for (size_t i = start; i < start + 3; ++i) {
      if (indices[i] < 0 || indices[i] > 3) return -1;
      named |= 1 << indices[i];
    }
    return std::popcount(static_cast<unsigned>(named)) == 3
               ? std::countr_one(static_cast<unsigned>(named))
               : -1;
  };
  const int out0 = leftOut(0), out1 = leftOut(3);
  if (out0 < 0 || out1 < 0) return std::nullopt;
  const auto& p0 = vertices[static_cast<size_t>(out0)].position;
  const auto& p1 = vertices[static_cast<size_t>(out1)].position;
  if (p0.x == p1.x || p0.y == p1.y) return std::nullopt;
  SDL_Rect area{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
  area.w = std::max(0, static_cast<int>(std::floor(x1)) - area.x);
  area.h = std::max(0, static_cast<int>(std::floor(y1)) - area.y);
  return area;
}

bool RenderDevice::FillAsRect(std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  const std::optional<SDL_Rect> area = PlainRectArea(vertices, indices);
  if (!area) return false;
  if (area->w > 0 && area->h > 0) {
    const SDL_Color& c = vertices[0].color;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &*area);
  }
  return true;
}

// SDL blends a translucent triangle by drawing it into a picture of its own as large as the
// triangle's bounds and blending that in as a copy: for a full-screen panel, two such
// pictures a frame. The same copy of one colour is blended here straight onto the surface.
bool RenderDevice::BlendAsRect(std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  const std::optional<SDL_Rect> area = PlainRectArea(vertices, indices);
  if (!area) return false;
  if (area->w <= 0 || area->h <= 0) return true;
  const SDL_Color& c = vertices[0].color;
  static thread_local std::vector<uint32_t> row;
  row.assign(static_cast<size_t>(area->w),
             (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | uint32_t{c.b});
  // Every row of the area is the same row.
  DrawOnSurface({row.data(), 0, area->w, area->h, SourceOrder::BGRA}, *area, {{255, 255, 255, 255}},
                false);
  return true;
}

bool RenderDevice::TextureTurnedOnScreen(std::span<const SDL_Vertex> vertices,
                                         std::span<const int> indices) {
  // An edge along a screen axis whose texture coordinates run along the other axis.
  auto turned = [&](int a, int b) {
    const SDL_Vertex& p = vertices[static_cast<size_t>(a)];
    const SDL_Vertex& q = vertices[static_cast<size_t>(b)];
    bool horizontal = p.position.y == q.position.y, vertical = p.position.x == q.position.x;
    return (horizontal && p.tex_coord.y != q.tex_coord.y) ||
           (vertical && p.tex_coord.x != q.tex_coord.x);
  };
  for (size_t i = 0; i + 2 < indices.size(); i += 3)
    if (turned(indices[i], indices[i + 1]) || turned(indices[i + 1], indices[i + 2])) return true;
  return false;
}

int GridCellsFor(float sidePixels) {
  return std::clamp(static_cast<int>(sidePixels / 192.0f) + 1, 1, 16);
}

void AppendGridIndices(int cells, std::vector<int>& indices) {
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      int a = j * (cells + 1) + i, b = a + 1, c = a + cells + 2, d = a + cells + 1;
      indices.insert(indices.end(), {a, b, c, a, c, d});
    }
}

void RenderDevice::DrawRect(Rect r, Color c, const Texture* texture, BlendMode blend, Rect uv) {
  if (texture && DrawCopy(r, c, *texture, blend, uv)) return;
  int cells = texture ? GridCellsFor(std::max(std::fabs(r.width), std::fabs(r.height))) : 1;
  static thread_local std::vector<Vertex> grid;
  static thread_local std::vector<int> indices;
  grid.clear();
  indices.clear();
  for (int j = 0; j <= cells; ++j)
    for (int i = 0; i <= cells; ++i) {
      float fx = static_cast<float>(i) / static_cast<float>(cells),
            fy = static_cast<float>(j) / static_cast<float>(cells);
      grid.push_back({{r.x + r.width * fx, r.y + r.height * fy},
                      c,
                      {uv.x + uv.width * fx, uv.y + uv.height * (1 - fy)}});
    }
  AppendGridIndices(cells, indices);
  DrawTriangles(texture, blend, grid, indices);
}

// An upright textured rectangle as a scaled copy: many times faster than triangles in the
// software renderer. Texture coordinates running backwards flip the picture.
bool RenderDevice::DrawCopy(Rect r, Color c, const Texture& texture, BlendMode blend, Rect uv) {
  std::optional<CopyPlan> plan = PlanCopy(r, texture, uv, static_cast<float>(height()));
  if (!plan) return false;
  if (plan->dst.w <= 0 || plan->dst.h <= 0) return true;  // between two pixel boundaries
  SDL_Texture* tex = Upload(texture);
  if (!tex) return false;
  SettleClear();
  SetCopyStyle(tex, c, texture, blend);
  SDL_RenderCopyExF(renderer_, tex, &plan->src, &plan->dst, 0, nullptr, plan->flip);
  SetCopyStyle(tex, Color::white(), texture, BlendMode::Alpha);
  return true;
}

void RenderDevice::SetCopyStyle(SDL_Texture* tex, Color c, const Texture& texture,
                                BlendMode blend) {
  SDL_BlendMode mode = ToSdl(blend);
  if (blend == BlendMode::Alpha && c.a >= 1.0f && texture.IsOpaque()) mode = SDL_BLENDMODE_NONE;
  SDL_SetTextureBlendMode(tex, mode);
  SDL_SetTextureColorMod(tex, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b));
  SDL_SetTextureAlphaMod(tex, Color::ToByte(c.a));
}

void RenderDevice::DrawPicture(Rect r, Color c, const Texture& texture, BlendMode blend, Rect uv) {
  // Nearest pictures scale differently when blended: those are drawn as they come. The
  // headless surface blends its kept pictures itself, which covers every copy but an additive
  // one; a copy a clip cuts it keeps made under the same cut (SDL's scaling samples the part
  // left differently).
  std::optional<CopyPlan> plan;
  if (software_ && texture.filterMode == FilterMode::Bilinear &&
      (!surface_ || blend == BlendMode::Alpha))
    plan = PlanCopy(r, texture, uv, static_cast<float>(height()));
  const ClipCut cut = plan ? CutOf(WholePixels(plan->dst)) : ClipCut::Part;
  if (cut == ClipCut::All) return;
  if (cut == ClipCut::Part && !(plan && surface_)) {
    DrawRect(r, c, &texture, blend, uv);
    return;
  }
  if (pictureCacheLayout_ != Screen::sizeVersion) {
    // A new layout: the sizes drawn before are gone for good.
    pictureCache_.Clear();
    pictureCacheLayout_ = Screen::sizeVersion;
  }
  SDL_FRect screen{0, 0, static_cast<float>(width()), static_cast<float>(height())};
  if (!SDL_HasIntersectionF(&screen, &plan->dst)) return;
  // The scaled picture has the size of the copy's whole pixels.
  SDL_Rect dst = WholePixels(plan->dst);
  if (dst.w <= 0 || dst.h <= 0) return;
  if (surface_) {
    if (std::optional<uint32_t> one = texture.UniformPixel()) {
      // A picture of one colour (a fade's) scales to that colour all over, cut or not:
      // nothing to scale or keep, every row of the copy is the same row.
      static thread_local std::vector<uint32_t> row;
      const uint32_t red = *one & 0xff, green = (*one >> 8) & 0xff, blue = (*one >> 16) & 0xff;
      row.assign(static_cast<size_t>(dst.w),
                 (*one & 0xff000000u) | (red << 16) | (green << 8) | blue);
      const Tint tint = TintOf(c);
      DrawOnSurface({row.data(), 0, dst.w, dst.h, SourceOrder::BGRA}, dst, tint,
                    texture.IsOpaque() && tint.plain());
      return;
    }
  }
  ScaledPictureKey key{texture.serial(), texture.version(), plan->src.x, plan->src.y,
                       plan->src.w,      plan->src.h,       dst.w,       dst.h,
                       plan->flip};
  if (cut == ClipCut::Part) SetCut(key, dst);
  const ScaledPicture* picture = pictureCache_.Find(key);
  // Found, the picture itself is not needed: drawn only so, it soon gives up its upload.
  // Otherwise it is kept from the second of three frames at this size. Before that it is scaled for
  // this draw alone, as a kept one is made, or drawn as it comes when large: scaled once more it
  // would be held twice over. Headless, a large whole picture is kept at once, stretched
  // from its rows as SDL stretches it, and its rows go: no upload and no render target
  // beside its kept copy, which a phone could not spare for a full-screen picture.
  std::optional<ScaledPicture> scaled;
  if (!picture) {
    const bool large = pictureCache_.IsLarge(key);
    if (large && StretchesFromRows(key, texture) && pictureCache_.MakeRoomFor(key)) {
      picture = pictureCache_.Add(key, StretchedRows(key, texture));
      const_cast<Texture&>(texture).ReleasePixels();
      madeBytes_ += ScaledPictureCache::BytesOf(key);
    } else {
      const bool keep = pictureCache_.MissedBefore(key) && pictureCache_.MakeRoomFor(key);
      if (keep || !large)
        if (SDL_Texture* source = Upload(texture)) scaled = MakeScaledPicture(key, source);
      if (scaled) picture = keep ? pictureCache_.Add(key, std::move(*scaled)) : &*scaled;
      if (scaled && keep) madeBytes_ += ScaledPictureCache::BytesOf(key);
    }
  }
  if (!picture) {
    DrawRect(r, c, &texture, blend, uv);
    return;
  }
  if (surface_) {
    // An opaque picture drawn untinted is copied, as SDL copies it.
    const Tint tint = TintOf(c);
    bool copy = texture.IsOpaque() && tint.plain();
    DrawOnSurface({picture->pixels.data(), dst.w, dst.w, dst.h, SourceOrder::BGRA}, dst, tint,
                  copy);
    return;
  }
  SettleClear();
  SetCopyStyle(picture->texture.get(), c, texture, blend);
  SDL_RenderCopy(renderer_, picture->texture.get(), nullptr, &dst);
}

// SDL scales a copy the clip cuts from the part of the picture left, worked out from where the
// clip's edges fall across the copy; one reaching off the surface it scales whole and then
// cuts. So the cut is kept relative to the copy, which makes it the same wherever it lies.
void RenderDevice::SetCut(ScaledPictureKey& key, const SDL_Rect& dst) const {
  const bool onSurface =
      dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= width() && dst.y + dst.h <= height();
  const SDL_Rect area = ClipArea(*clip_);
  SDL_Rect left;
  if (!onSurface || !SDL_IntersectRect(&dst, &area, &left)) return;
  key.cutX = left.x - dst.x;
  key.cutY = left.y - dst.y;
  key.cutW = left.w;
  key.cutH = left.h;
}

// Made by the same copy that draws the picture uncached, unblended, onto clear pixels: the
// blend that follows is then the very blend the uncached copy ends with. The headless surface
// reads it back into memory, to blend it itself.
std::optional<ScaledPicture> RenderDevice::MakeScaledPicture(const ScaledPictureKey& key,
                                                             SDL_Texture* source) {
  SDL_Texture* made =
      SDL_CreateTexture(renderer_, kPictureFormat, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
  if (!made) return std::nullopt;
  std::shared_ptr<SDL_Texture> owned = Own(made);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, made) != 0) return std::nullopt;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  const SDL_Rect cut{key.cutX, key.cutY, key.cutW, key.cutH};
  if (cut.w > 0) SDL_RenderSetClipRect(renderer_, &cut);
  SDL_Rect src{key.srcX, key.srcY, key.srcW, key.srcH}, whole{0, 0, key.width, key.height};
  SDL_RenderCopyEx(renderer_, source, &src, &whole, 0, nullptr,
                   static_cast<SDL_RendererFlip>(key.flip));
  if (cut.w > 0) SDL_RenderSetClipRect(renderer_, nullptr);
  ScaledPicture picture;
  bool read = true;
  if (surface_) {
    picture.pixels.resize(static_cast<size_t>(key.width) * static_cast<size_t>(key.height));
    read = SDL_RenderReadPixels(renderer_, nullptr, kPictureFormat, picture.pixels.data(),
                                key.width * 4) == 0;
  } else {
    picture.texture = std::move(owned);
  }
  SDL_SetRenderTarget(renderer_, target);
  if (!read) return std::nullopt;
  return picture;
}

bool RenderDevice::StretchesFromRows(const ScaledPictureKey& key, const Texture& texture) const {
  return surface_ && key.flip == SDL_FLIP_NONE && key.cutW == 0 && key.srcX == 0 && key.srcY == 0 &&
         key.srcW == texture.width() && key.srcH == texture.height() && texture.width() >= 2 &&
         texture.height() >= 2;
}

ScaledPicture RenderDevice::StretchedRows(const ScaledPictureKey& key, const Texture& texture) {
  const auto* own = reinterpret_cast<const uint32_t*>(texture.rgba().data());
  ScaledPicture picture;
  picture.pixels.resize(static_cast<size_t>(key.width) * static_cast<size_t>(key.height));
  if (key.width == texture.width() && key.height == texture.height()) {
    std::copy(own, own + picture.pixels.size(), picture.pixels.begin());
  } else {
    LinearStretch stretch(
        {own, texture.width(), texture.width(), texture.height(), SourceOrder::RGBA}, key.width,
        key.height);
    for (int y = 0; y < key.height; ++y)
      stretch.Row(y, &picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(key.width)]);
  }
  // RGBA bytes to the ARGB words kept pictures are in.
  for (uint32_t& p : picture.pixels)
    p = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
  return picture;
}

void RenderDevice::DrawOnSurface(BlendSource source, const SDL_Rect& dst, const Tint& tint,
                                 bool copy) {
  int left = std::max(dst.x, 0), top = std::max(dst.y, 0);
  int right = std::min(dst.x + dst.w, surface_->w), bottom = std::min(dst.y + dst.h, surface_->h);
  if (clip_) {
    const SDL_Rect area = ClipArea(*clip_);
    left = std::max(left, area.x), top = std::max(top, area.y);
    right = std::min(right, area.x + area.w), bottom = std::min(bottom, area.y + area.h);
  }
  if (right <= left || bottom <= top) return;
  source.pixels += static_cast<ptrdiff_t>(top - dst.y) * source.pitch + (left - dst.x);
  source.width = right - left;
  source.height = bottom - top;
  if (copy && HidesPendingClear(left, top, right, bottom)) pendingClear_.reset();
  SettleClear();
  SDL_RenderFlush(renderer_);  // what was drawn before lies under the picture
  const BlendTarget target{static_cast<uint32_t*>(surface_->pixels), surface_->pitch / 4};
  if (copy) CopyPicture(source, target, left, top);
  else BlendPicture(source, target, left, top, tint.bytes);
}

void RenderDevice::LetIdleUploadsGo() {
  std::erase_if(uploads_, [this](const std::weak_ptr<GpuCopy>& held) {
    std::shared_ptr<GpuCopy> copy = held.lock();
    if (!copy) return true;  // its picture is gone
    const uint64_t idle =
        copy->bytes >= kLargeUploadBytes ? kIdleLargeUploadFrames : kIdleUploadFrames;
    if (copy->reloadable && copy->texture && copy->lastUsed + idle < frame_) copy->texture.reset();
    return false;
  });
}

bool RenderDevice::HoldsUpload(const Texture& texture) const {
  return texture.gpuTexture && texture.gpuDevice == id_ &&
         static_cast<const GpuCopy*>(texture.gpuTexture.get())->texture;
}

void RenderDevice::DrawBlended(Rect r, Color c, const Texture& texture) {
  std::optional<CopyPlan> plan;
  if (surface_) plan = PlanCopy(r, texture, {0, 0, 1, 1}, static_cast<float>(height()));
  SDL_Rect dst = plan ? WholePixels(plan->dst) : SDL_Rect{};
  const ClipCut cut = plan ? CutOf(dst) : ClipCut::Part;
  if (cut == ClipCut::All) return;
  bool resized = dst.w != texture.width() || dst.h != texture.height();
  // A flipped picture, a nearest-sampled one at another size, or one at another size that a
  // clip cuts (SDL's scaling samples the part left differently), is SDL's to draw.
  if (!plan || (cut == ClipCut::Part && resized) || plan->flip != SDL_FLIP_NONE || dst.w <= 0 ||
      dst.h <= 0 || (resized && texture.filterMode != FilterMode::Bilinear)) {
    DrawRect(r, c, &texture, BlendMode::Alpha);
    return;
  }
  // Read only here: a picture SDL draws need not have its pixels at hand.
  const auto* own = reinterpret_cast<const uint32_t*>(texture.rgba().data());
  const BlendSource whole{own, texture.width(), texture.width(), texture.height(),
                          SourceOrder::RGBA};
  if (!resized) {
    DrawOnSurface(whole, dst, TintOf(c), false);
    return;
  }
  if (whole.width < 2 || whole.height < 2) {
    DrawRect(r, c, &texture, BlendMode::Alpha);
    return;
  }
  // Stretched as SDL stretches, a row at a time, each row blended as it comes.
  LinearStretch stretch(whole, dst.w, dst.h);
  static thread_local std::vector<uint32_t> row;
  row.resize(static_cast<size_t>(dst.w));
  const Tint tint = TintOf(c);
  const int top = std::max(dst.y, 0), bottom = std::min(dst.y + dst.h, surface_->h);
  for (int y = top; y < bottom; ++y) {
    stretch.Row(y - dst.y, row.data());
    DrawOnSurface({row.data(), dst.w, dst.w, 1, SourceOrder::RGBA}, {dst.x, y, dst.w, 1}, tint,
                  false);
  }
}

RenderDevice::ClipCut RenderDevice::CutOf(const SDL_Rect& dst) const {
  if (!clip_) return ClipCut::None;
  const SDL_Rect area = ClipArea(*clip_);
  SDL_Rect shown;
  if (!SDL_IntersectRect(&dst, &area, &shown)) return ClipCut::All;
  return SDL_RectEquals(&shown, &dst) ? ClipCut::None : ClipCut::Part;
}

void RenderDevice::SetClip(const Rect* r) {
  clip_ = r ? std::optional<Rect>(*r) : std::nullopt;
  LimitTo(clip_);
}

SDL_Rect RenderDevice::ClipArea(const Rect& r) const {
  return {static_cast<int>(r.x), static_cast<int>(static_cast<float>(height()) - r.y - r.height),
          static_cast<int>(r.width), static_cast<int>(r.height)};
}

void RenderDevice::LimitTo(const std::optional<Rect>& clip) const {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect area = ClipArea(*clip);
  SDL_RenderSetClipRect(renderer_, &area);
}

Result<std::shared_ptr<Texture>> RenderDevice::ReadPixels(Rect r) const {
  int x = static_cast<int>(r.x), w = static_cast<int>(r.width), h = static_cast<int>(r.height);
  int top = height() - static_cast<int>(r.y) - h;
  if (w <= 0 || h <= 0 || x < 0 || top < 0 || x + w > width() || top + h > height())
    return Error{"the rectangle to read lies outside the screen"};
  if (surface_) return ReadArea(x, top, w, h);  // the surface is the screen alone
  return ReadArea(viewport_.x + x, viewport_.y + top, w, h);
}

Result<std::shared_ptr<Texture>> RenderDevice::ReadWindow() const {
  if (surface_) return ReadHeadlessWindow();
  SettleClear();
  // SDL reads only inside the viewport: lift it for the read.
  SDL_RenderSetViewport(renderer_, nullptr);
  auto whole = ReadArea(0, 0, outputWidth_, outputHeight_);
  SDL_Rect area{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
  SDL_RenderSetViewport(renderer_, &area);
  return whole;
}

// The screen between black bars, as a window of the output's size shows it.
Result<std::shared_ptr<Texture>> RenderDevice::ReadHeadlessWindow() const {
  auto screen = ReadArea(0, 0, width(), height());
  if (!screen || (outputWidth_ == width() && outputHeight_ == height())) return screen;
  auto out = std::make_shared<Texture>(outputWidth_, outputHeight_, TextureFormat::RGB24);
  std::vector<uint8_t>& px = out->rgbaMutable();
  for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  const std::vector<uint8_t>& from = screen.value()->rgba();
  const size_t row = static_cast<size_t>(width()) * 4;
  for (int y = 0; y < height(); ++y)
    std::memcpy(&px[(static_cast<size_t>(viewport_.y + y) * outputWidth_ + viewport_.x) * 4],
                &from[static_cast<size_t>(y) * row], row);
  out->Apply();
  return out;
}

// `left` and `top` in window pixels from the top left (headless: screen pixels).
Result<std::shared_ptr<Texture>> RenderDevice::ReadArea(int left, int top, int w, int h) const {
  SettleClear();
  auto out = std::make_shared<Texture>(w, h, TextureFormat::RGB24);
  SDL_Rect area{left, top, w, h};
  if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ABGR8888, out->rgbaMutable().data(),
                           w * 4) != 0)
    return Error{std::string("cannot read the screen: ") + SDL_GetError()};
  auto& px = out->rgbaMutable();
  for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  out->Apply();
  return out;
}

void RenderDevice::Present() {
  SettleClear();
  if (windowPixels_) {
    SDL_RenderFlush(renderer_);
    ShowInWindow();
  } else if (window_) {
    SDL_RenderPresent(renderer_);
  } else {
    SDL_RenderFlush(renderer_);
  }
  pictureCache_.EndFrame();
  LetIdleUploadsGo();
  ++frame_;
}

}  // namespace oil
