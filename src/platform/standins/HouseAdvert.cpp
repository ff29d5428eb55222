/*
 * Carries an advert from request to listener: Load fetches the picture or a reason for failing,
 * Post queues the outcome, and Deliver later moves the state on and calls the handler. Each OnGUI
 * asks the derived class for its area, moves the tap area there and then draws, so picture and
 * pointer agree. Once Destroy has set destroyed_, Load, Deliver, OnGUI and the tap handler do
 * nothing more for the listener or the screen.
 */
#include "platform/standins/HouseAdvert.h"

#include "platform/core/NextFrame.h"
#include "platform/device/Application.h"
#include "platform/scene/Assets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/standins/AdService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gui.h"
#include "platform/ui/RectTransform.h"

namespace oil {

HouseAdvert::HouseAdvert(std::string adUnitId, std::string picturePath, int sortingOrder)
    : adUnitId_(std::move(adUnitId)),
      picturePath_(std::move(picturePath)),
      sortingOrder_(sortingOrder) {}

void HouseAdvert::Load() {
  // Only a request under way blocks a new one; after Loaded, Failed or Used the advert can be
  // loaded again.
  if (destroyed_ || state_ == State::Loading) return;
  state_ = State::Loading;
  if (std::string refusal = AdService::LoadRefusal(adUnitId_); !refusal.empty()) {
    Post(Event::FailedToLoad, refusal);
    return;
  }
  // With picture path "a.png" and suffix ".x" this tries "a.png.x" first, then plain "a.png".
  auto loaded = AdService::pictureSuffix.empty()
                    ? Assets::Load<Texture>(picturePath_)
                    : Assets::Load<Texture>(picturePath_ + AdService::pictureSuffix);
  if (!loaded && !AdService::pictureSuffix.empty()) loaded = Assets::Load<Texture>(picturePath_);
  if (!loaded) {
    Post(Event::FailedToLoad,
         "the house advert " + picturePath_ + " cannot be loaded: " + loaded.error());
    return;
  }
  // The state stays Loading until Deliver runs, so picture() is filled before IsLoaded() turns
  // true.
  picture_ = loaded.value();
  Post(Event::Loaded);
}

void HouseAdvert::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  PlaceTapArea(std::nullopt);
  oil::Destroy(&gameObject());
}

void HouseAdvert::Post(Event event, std::string reason) {
  // Holds a Ref, not a bare pointer, because the advert may be gone when the next frame runs this.
  NextFrame::Post([self = Ref<HouseAdvert>(this), event, reason = std::move(reason)] {
    if (HouseAdvert* advert = self.Get()) advert->Deliver(event, reason);
  });
}

void HouseAdvert::Deliver(Event event, const std::string& reason) {
  // Catches an advert that is destroyed while its object still exists.
  if (destroyed_) return;
  auto call = [](const std::function<void()>& handler) {
    if (handler) handler();
  };
  switch (event) {
    case Event::Loaded:
      // The state changes before the handler runs, so a handler sees the new state and may call
      // Load again.
      state_ = State::Loaded;
      call(listener.onLoaded);
      break;
    case Event::FailedToLoad:
      state_ = State::Failed;
      // Drops a picture left from an earlier successful load.
      picture_.reset();
      if (listener.onFailedToLoad) listener.onFailedToLoad(reason);
      break;
    case Event::Opening: call(listener.onOpening); break;
    case Event::Closed: call(listener.onClosed); break;
    case Event::LeftApplication: call(listener.onLeftApplication); break;
  }
}

void HouseAdvert::OnGUI() {
  std::optional<Rect> area = destroyed_ ? std::nullopt : screenArea();
  // Runs with no area too, which hides the tap area while nothing is shown.
  PlaceTapArea(area);
  if (RenderDevice* device = Gui::device(); area && device) Draw(*device);
}

void HouseAdvert::OnDisable() { PlaceTapArea(std::nullopt); }

void HouseAdvert::PlaceTapArea(const std::optional<Rect>& area) {
  TapArea* tap = tapArea_.Get();
  if (!area) {
    if (tap) tap->gameObject().SetActive(false);
    return;
  }
  // Built at the first showing, then kept and only moved or switched off.
  if (!tap) {
    // A pixel-sized canvas of its own: its bottom left corner is the screen's.
    GameObject* canvas = gameObject().scene().CreateObject(gameObject().name + "Input",
                                                           std::make_unique<RectTransform>());
    canvas->transform().SetParent(&transform(), false);
    canvas->AddComponent<Canvas>()->sortingOrder = sortingOrder_;
    GameObject* element =
        gameObject().scene().CreateObject("TapArea", std::make_unique<RectTransform>());
    element->transform().SetParent(&canvas->transform(), false);
    tap = element->AddComponent<TapArea>();
    tap->onTap = [this](Vector2 at) {
      if (!destroyed_) OnTap(at);
    };
    tapArea_ = tap;
  }
  auto& rect = static_cast<RectTransform&>(tap->transform());
  // Anchors and pivot at the bottom left let the area's x and y serve directly as the position.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({area->width, area->height});
  rect.SetAnchoredPosition({area->x, area->y});
  tap->gameObject().SetActive(true);
}

void HouseAdvert::FollowTap() {
  if (AdService::houseUrl.empty()) return;
  Application::OpenURL(AdService::houseUrl);
  Post(Event::LeftApplication);
}

}  // namespace oil
