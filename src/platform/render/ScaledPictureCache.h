#pragma once
// Pictures already scaled (and flipped) to the pixel size they are drawn at, in the screen's
// pixel format, so that a picture drawn at the same size frame after frame is scaled once and
// then only blended. Keyed by the source picture (its serial and version), the part of it
// shown, the size in pixels, the flip and the cut of a clip. An entry not drawn in this frame or
// the one before goes at the end of the frame, and the whole cache never holds more than its byte
// budget: drops that grow through many sizes leave no trail behind.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Texture;

namespace oil {

struct ScaledPictureKey {
  uint64_t texture = 0, version = 0;  // Texture::serial() and version()
  int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
  int width = 0, height = 0;
  int flip = 0;
  // A clip cutting the copy changes how SDL samples the part left: the part of the picture's
  // rectangle the clip leaves, from its top left; none (0 wide) when made whole.
  int cutX = 0, cutY = 0, cutW = 0, cutH = 0;
  bool operator==(const ScaledPictureKey&) const = default;
};

struct ScaledPictureKeyHash {
  size_t operator()(const ScaledPictureKey& k) const;
};

// A picture at its drawn size: a texture of the renderer that draws it, or, for the software
// surface that blends pictures itself, ARGB8888 words in memory (width x height of its key).
struct ScaledPicture {
  std::shared_ptr<SDL_Texture> texture;
  std::vector<uint32_t> pixels;
};

class ScaledPictureCache {
 public:
  // Play holds some 13 MB of scaled pictures (the floor, rims, drops, interface pictures) on
  // a 1080x1920 screen and 24 MB on 1440x2560: room above that, within a phone's budget.
  static constexpr size_t DEFAULT_BUDGET_BYTES = size_t{32} << 20;
  explicit ScaledPictureCache(size_t budgetBytes = DEFAULT_BUDGET_BYTES) : budget_(budgetBytes) {}
  // What play keeps grows with the screen, some one and a half screens' worth of pixels: a
  // screen of this size gets room for four, and never less than the default. Below that, the
  // full-screen floor alone could not be kept on a 4K screen.
  static size_t BudgetFor(int width, int height);
  // Lets the longest unused entries go until the cache fits.
  void SetBudget(size_t budgetBytes);

  // A picture is kept from the second time in three frames that draws it at one size: one
  // whose size changes every frame (a swelling drop, a panel growing in) is drawn as it comes
  // and leaves no sizes behind, one that wobbles between two sizes keeps both. Notes that
  // `key` was not found; true when it was not found earlier in this frame or in one of the
  // two before either.
  bool MissedBefore(const ScaledPictureKey& key);
  // The entry for `key`, marked drawn this frame; none when it is not held.
  const ScaledPicture* Find(const ScaledPictureKey& key);
  // Lets entries go until the picture of `key` fits within the budget; false, letting
  // nothing go, when it alone is larger. A large picture (a sixteenth of the budget, a
  // quarter of the screen, or more) at a new size lets go of its other sizes not drawn in
  // this frame: the floor laid out again is not held twice. Called before the picture is
  // made, so that the old sizes are gone by then.
  bool MakeRoomFor(const ScaledPictureKey& key);
  bool IsLarge(const ScaledPictureKey& key) const { return BytesOf(key) >= budget_ / kLargeShare; }
  // Holds `picture` under `key`, making room first; none when the picture alone is larger
  // than the budget, and so is not kept.
  const ScaledPicture* Add(const ScaledPictureKey& key, ScaledPicture picture);
  // Ends a frame: entries drawn neither in it nor in the one before are let go.
  void EndFrame();
  void Clear();

  static size_t BytesOf(const ScaledPictureKey& key) {
    return static_cast<size_t>(key.width) * static_cast<size_t>(key.height) * 4;
  }
  size_t size() const { return entries_.size(); }
  size_t bytes() const { return bytes_; }
  size_t budget() const { return budget_; }

 private:
  struct Entry {
    ScaledPicture picture;
    uint64_t lastFrame = 0;
  };
  void EvictOldest();
  void LetOtherSizesGo(const ScaledPictureKey& key);
  static constexpr size_t kLargeShare = 16;

  std::unordered_map<ScaledPictureKey, Entry, ScaledPictureKeyHash> entries_;
  // Keys not found in this frame, the one before and the one before that.
  std::unordered_set<ScaledPictureKey, ScaledPictureKeyHash> missed_, missedBefore_,
      missedTwoBefore_;
  size_t budget_;
  size_t bytes_ = 0;
  uint64_t frame_ = 1;
};

}  // namespace oil
