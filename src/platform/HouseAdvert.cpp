/*
 * Loads one picture for an advert and reports what happens through the listener. Load finds the
 * outcome at once but hands it to Post, which queues it in NextFrame; Deliver then changes the
 * state and calls the handler. So the state stays Loading until the queued event arrives, and
 * handlers do not run inside Load or FollowTap.
 */
#include "platform/HouseAdvert.h"

#include "platform/AdService.h"
#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/NextFrame.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace oil {

HouseAdvert::HouseAdvert(std::string adUnitId, std::string picturePath)
    : adUnitId_(std::move(adUnitId)), picturePath_(std::move(picturePath)) {}

void HouseAdvert::Load() {
  if (destroyed_ || state_ == State::Loading) return;
  state_ = State::Loading;
  if (std::string refusal = AdService::LoadRefusal(adUnitId_); !refusal.empty()) {
    Post(Event::FailedToLoad, refusal);
    return;
  }
  auto loaded = Assets::Load<Texture>(picturePath_);
  if (!loaded) {
    Post(Event::FailedToLoad, "the house advert " + picturePath_ + " cannot be loaded: " + loaded.error());
    return;
  }
  picture_ = loaded.value();
  Post(Event::Loaded);
}

void HouseAdvert::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  oil::Destroy(&gameObject());
}

void HouseAdvert::Post(Event event, std::string reason) {
  // Holds a Ref rather than a bare pointer, since the object may be gone when the queue runs.
  NextFrame::Post([self = Ref<HouseAdvert>(this), event, reason = std::move(reason)] {
    if (HouseAdvert* advert = self.Get()) advert->Deliver(event, reason);
  });
}

void HouseAdvert::Deliver(Event event, const std::string& reason) {
  // The object lives on until the end of the frame after Destroy, so the Ref alone does not stop a
  // late event.
  if (destroyed_) return;
  auto call = [](const std::function<void()>& handler) {
    if (handler) handler();
  };
  switch (event) {
    case Event::Loaded:
      // Set before the handler runs, so that a handler calling Load again is not turned away as
      // still loading.
      state_ = State::Loaded;
      call(listener.onLoaded);
      break;
    case Event::FailedToLoad:
      state_ = State::Failed;
      // Also drops a picture kept from an earlier successful load.
      picture_.reset();
      if (listener.onFailedToLoad) listener.onFailedToLoad(reason);
      break;
    case Event::Opening: call(listener.onOpening); break;
    case Event::Closed: call(listener.onClosed); break;
    case Event::LeftApplication: call(listener.onLeftApplication); break;
  }
}

bool HouseAdvert::TappedIn(Rect screenArea) {
  Vector3 p = Input::mousePosition();
  return Input::GetMouseButtonUp(0) && screenArea.Contains({p.x, p.y});
}

void HouseAdvert::FollowTap() {
  if (AdService::houseUrl.empty()) return;
  Application::OpenURL(AdService::houseUrl);
  Post(Event::LeftApplication);
}

}  // namespace oil
