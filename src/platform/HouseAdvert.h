#pragma once
// What banners and full-screen adverts share: a house picture loaded on request, events
// posted to the next frame, taps that lead to the house address. Each advert lives on its
// own scene object and draws itself in OnGUI, over the interface.
#include <memory>
#include <string>

#include "platform/AdListener.h"
#include "platform/Behaviour.h"
#include "platform/Rect.h"
#include "platform/Texture.h"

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

 protected:
  HouseAdvert(std::string adUnitId, std::string picturePath);
  enum class Event { Loaded, FailedToLoad, Opening, Closed, LeftApplication };
  enum class State { Ready, Loading, Loaded, Failed, Used };

  State state() const { return state_; }
  void SetUsed() { state_ = State::Used; }
  bool destroyed() const { return destroyed_; }
  // The picture once a load has succeeded (before the loaded event arrives).
  const std::shared_ptr<Texture>& picture() const { return picture_; }
  void Post(Event event, std::string reason = "");
  // The primary pointer was released inside `screenArea` this frame.
  static bool TappedIn(Rect screenArea);
  // Opens the house address, when there is one, and reports leaving the application.
  void FollowTap();

 private:
  void Deliver(Event event, const std::string& reason);

  std::string adUnitId_;
  std::string picturePath_;
  std::shared_ptr<Texture> picture_;
  State state_ = State::Ready;
  bool destroyed_ = false;
};

}  // namespace oil
