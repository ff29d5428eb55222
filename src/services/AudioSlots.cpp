/*
 * Gives a game object a row of audio sources and puts clips into them. A source's position in the
 * row is its id; At turns an id into a pointer that callers must test for null before passing the
 * source to Load.
 */
#include "services/AudioSlots.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/scene/Assets.h"
#include "util/MyAsset.h"

AudioSlots::Slots AudioSlots::Make(oil::GameObject& obj, int count) {
  Slots slots;
  for (int i = 0; i < count; ++i) {
    auto source = std::make_unique<oil::AudioSource>();
    source->playOnAwake = false;
    // The object receives ownership through the move, so the row keeps only a reference.
    slots.emplace_back(static_cast<oil::AudioSource*>(obj.AddComponent(std::move(source))));
  }
  return slots;
}

oil::AudioSource* AudioSlots::At(const Slots& slots, int index) {
  if (index < 0 || static_cast<size_t>(index) >= slots.size()) return nullptr;
  return slots[static_cast<size_t>(index)].Get();
}

bool AudioSlots::Load(oil::AudioSource& slot, const std::string& folder,
                      const std::string& fileName) {
  const std::string path = folder + "/" + fileName;
  auto clip = oil::Assets::Load<oil::AudioClip>(path);
  if (!clip) {
    // Without this, the slot would keep its previous clip after a failed load.
    slot.SetClip(nullptr);
    MyAsset::LogLoadFailure(path, typeid(oil::AudioClip), clip.error(), fileName);
    return false;
  }
  slot.SetClip(clip.value());
  return true;
}
