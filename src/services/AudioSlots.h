#pragma once
// What Sound and Music share: a row of audio sources, one per id, on the player's object, and
// loading a clip into one by name.
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class AudioSlots {
 public:
  using Slots = std::vector<oil::Ref<oil::AudioSource>>;

  // count new sources on obj that don't play by themselves.
  static Slots Make(oil::GameObject& obj, int count);
  // The source of an id, or none for an id outside the row or a destroyed player.
  static oil::AudioSource* At(const Slots& slots, int index);
  // Loads folder + "/" + fileName into the slot. A missing clip empties the slot and logs
  // "Not found " + fileName; returns whether the clip was found.
  static bool Load(oil::AudioSource& slot, const std::string& folder, const std::string& fileName);
};
