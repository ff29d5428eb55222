#pragma once
// What banners and full-screen adverts share: a house picture loaded on request, events
// posted to the next frame, taps that lead to the house address. Each advert lives on its
// own scene object and draws itself in OnGUI, over the interface. Where it draws, it takes
// the pointer through the event system (a tap area on a canvas of its own above the game's
// interface), so the game underneath does not see those taps.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Rect.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/standins/AdListener.h"
#include "platform/ui/TapArea.h"

namespace oil {

class HouseAdvert : public Behaviour {
 public:
  AdListener listener;

  const std::string& adUnitId() const { return adUnitId_; }
  // Requests the advert; loaded or failed to load follows on a later frame. Ignored while a
  // request is under way.
  void Load();
  bool IsLoaded() const { return state_ == State::Loaded; }
  // Takes it off the screen now and its object away at the end of the frame; events not yet
  // delivered are dropped.
  void Destroy();
  // The picture once a load has succeeded (before the loaded event arrives).
  const std::shared_ptr<Texture>& picture() const { return picture_; }

 protected:
  // `sortingOrder`: of the canvas that takes the pointer where the advert is drawn.
  HouseAdvert(std::string adUnitId, std::string picturePath, int sortingOrder);
  enum class Event { Loaded, FailedToLoad, Opening, Closed, LeftApplication };
  enum class State { Ready, Loading, Loaded, Failed, Used };

  State state() const { return state_; }
  void SetUsed() { state_ = State::Used; }
  bool destroyed() const { return destroyed_; }
  void Post(Event event, std::string reason = "");
  // Opens the house address, when there is one, and reports leaving the application.
  void FollowTap();

  // Where the advert is on screen (pixels), or none while it shows nothing.
  virtual std::optional<Rect> screenArea() const = 0;
  virtual void Draw(RenderDevice& device) = 0;
  // A press and release on the advert, at the release's screen position.
  virtual void OnTap(Vector2 position) = 0;

  // Draws the advert and lets it take the pointer exactly where it was drawn, from the
  // next input on.
  void OnGUI() final;
  void OnDisable() override;

 private:
  void Deliver(Event event, const std::string& reason);
  void PlaceTapArea(const std::optional<Rect>& area);

  std::string adUnitId_;
  std::string picturePath_;
  std::shared_ptr<Texture> picture_;
  int sortingOrder_;
  Ref<TapArea> tapArea_;
  State state_ = State::Ready;
  bool destroyed_ = false;
};

}  // namespace oil
