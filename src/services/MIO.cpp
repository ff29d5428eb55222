/*
 * Prepares the static state that captures, outside links and the review prompt work from. Awake
 * runs both loaders, then sets where captures attach and are stored.
 */
#include "services/MIO.h"

#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/standins/AdService.h"
#include "platform/standins/ShareSheet.h"
#include "util/MyAsset.h"

OIL_REGISTER_COMPONENT(MIO)

namespace {
const std::string WATER_MARK = "Texture/WaterMark/WaterMark";
}

void MIO::Awake() {
  LoadCountForReview();
  LoadLinks();
  oil::GameObject* system = oil::GameObject::Find("System");
  // Without a "System" object, captures attach to this behaviour's own object.
  objSys = system ? system : &gameObject();
  captureFileName = oil::Application::persistentDataPath + "/screenshot.png";
  oil::ShareSheet::SetDataDirectory(oil::Application::persistentDataPath);
  waterMark = MyAsset::LoadOrLog<oil::Texture>(WATER_MARK);
}

void MIO::LoadCountForReview() {
  // With nothing stored the countdown starts at 20.
  countForReview = oil::SettingsStore::GetInt("CountForReview", MAX_COUNT_TO_REVIEW);
}

void MIO::LoadLinks() {
  auto loaded = LinkConfig::Load();
  if (loaded) {
    links = loaded.value();
    // The house banner's "Play" leads to the game's own page.
    oil::AdService::houseUrl = links.gamePage;
  } else {
    // Clears links from an earlier load too, so a failed reload keeps none of them.
    links = {};
    oil::Log::Error("outside links are off: " + loaded.error());
  }
}
