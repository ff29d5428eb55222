/*
 * Holds scaled pictures within a byte budget, with frame_ as the clock. Find and Add stamp an
 * entry with the current frame; EndFrame drops entries whose stamp is too old and moves the clock
 * on, and EvictOldest uses the same stamps when space runs short. bytes_ has to equal the sum of
 * BytesOf over entries_, so whatever removes an entry also takes its bytes off.
 */
#include "platform/render/ScaledPictureCache.h"

#include <algorithm>
#include <functional>

namespace oil {

size_t ScaledPictureKeyHash::operator()(const ScaledPictureKey& k) const {
  size_t h = std::hash<uint64_t>{}(k.texture);
  auto mix = [&h](uint64_t v) {
    h ^= std::hash<uint64_t>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  };
  mix(k.version);
  // Through uint32_t first: a negative srcY widened directly would fill the upper half with ones
  // and drown srcX.
  mix((static_cast<uint64_t>(static_cast<uint32_t>(k.srcX)) << 32) | static_cast<uint32_t>(k.srcY));
  mix((static_cast<uint64_t>(static_cast<uint32_t>(k.srcW)) << 32) | static_cast<uint32_t>(k.srcH));
  mix((static_cast<uint64_t>(static_cast<uint32_t>(k.width)) << 32) |
      static_cast<uint32_t>(k.height));
  mix(static_cast<uint64_t>(k.flip));
  mix((static_cast<uint64_t>(static_cast<uint32_t>(k.cutX)) << 32) | static_cast<uint32_t>(k.cutY));
  mix((static_cast<uint64_t>(static_cast<uint32_t>(k.cutW)) << 32) | static_cast<uint32_t>(k.cutH));
  return h;
}

bool ScaledPictureCache::MissedBefore(const ScaledPictureKey& key) {
  // The insert stands first so that the miss is noted even when an older set already has the key.
  return !missed_.insert(key).second || missedBefore_.contains(key) ||
         missedTwoBefore_.contains(key);
}

const ScaledPicture* ScaledPictureCache::Find(const ScaledPictureKey& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastFrame = frame_;
  return &it->second.picture;
}

bool ScaledPictureCache::MakeRoomFor(const ScaledPictureKey& key) {
  const size_t need = BytesOf(key);
  if (need > budget_) return false;
  auto held = entries_.find(key);
  if (held != entries_.end()) {
    // The same key means the same byte count, so `need` is also what the old entry held.
    bytes_ -= need;
    entries_.erase(held);
  }
  if (IsLarge(key)) LetOtherSizesGo(key);
  while (bytes_ + need > budget_ && !entries_.empty()) EvictOldest();
  return true;
}

const ScaledPicture* ScaledPictureCache::Add(const ScaledPictureKey& key, ScaledPicture picture) {
  if (!MakeRoomFor(key)) return nullptr;
  bytes_ += BytesOf(key);
  Entry& entry = entries_[key];
  entry = {std::move(picture), frame_};
  return &entry.picture;
}

size_t ScaledPictureCache::BudgetFor(int width, int height) {
  const size_t screen = static_cast<size_t>(std::max(width, 0)) *
                        static_cast<size_t>(std::max(height, 0)) * sizeof(uint32_t);
  // 1080x1920 gives 4 x 8,294,400 = 33,177,600 bytes, just under the default, which wins;
  // 1440x2560 gets 58,982,400.
  return std::max(DEFAULT_BUDGET_BYTES, 4 * screen);
}

void ScaledPictureCache::SetBudget(size_t budgetBytes) {
  budget_ = budgetBytes;
  while (bytes_ > budget_ && !entries_.empty()) EvictOldest();
}

void ScaledPictureCache::LetOtherSizesGo(const ScaledPictureKey& key) {
  std::erase_if(entries_, [&](const auto& held) {
    const ScaledPictureKey& k = held.first;
    // Version and cut are left out of the comparison, so older versions and other cuts of the same
    // part go too.
    bool other = k.texture == key.texture && k.srcX == key.srcX && k.srcY == key.srcY &&
                 k.srcW == key.srcW && k.srcH == key.srcH && k.flip == key.flip;
    if (!other || held.second.lastFrame == frame_) return false;
    bytes_ -= BytesOf(k);
    return true;
  });
}

void ScaledPictureCache::EvictOldest() {
  // Needs at least one entry; both callers check that before each call.
  auto oldest = entries_.begin();
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (it->second.lastFrame < oldest->second.lastFrame) oldest = it;
  bytes_ -= BytesOf(oldest->first);
  entries_.erase(oldest);
}

void ScaledPictureCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // With frame_ at 7, an entry stamped 6 stays and one stamped 5 goes.
    if (it->second.lastFrame + 1 < frame_) {
      bytes_ -= BytesOf(it->first);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  // The sets move back one frame by swapping; the oldest ends up in missed_ and is emptied for the
  // next frame.
  missedTwoBefore_.swap(missedBefore_);
  missedBefore_.swap(missed_);
  missed_.clear();
  ++frame_;
}

void ScaledPictureCache::Clear() {
  entries_.clear();
  missed_.clear();
  missedBefore_.clear();
  missedTwoBefore_.clear();
  bytes_ = 0;
}

}  // namespace oil
