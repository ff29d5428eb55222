#pragma once
// Short sound effects. Every id has its own audio source, so playing an id restarts its clip
// instead of overlapping it, while different ids sound together. Two id spaces: the game's
// own sounds (GameSE, registered by Game::SetSound) and the interface sounds (Sound::SE).
// Mute silences the sources without stopping them: Check still sees a muted sound running.
// Placed once in the scene; after creation only the static operations are used.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "services/AudioSlots.h"
#include "services/GameAudioIds.h"

class Sound : public oil::Behaviour {
 public:
  enum class SE : int32_t { DECIDE, CANCEL, CURSOR, CLICK, PAUSE, TIPS, BEEP, DISP_CAPTURE, MAX };

  // Interface clips set in the scene; an empty one is loaded from "Sound/" + its name.
  std::shared_ptr<oil::AudioClip> decide, cancel, cursor, click, pause, tips, beep, dispCapture;

  inline static AudioSlots::Slots sound;     // by GameSE
  inline static AudioSlots::Slots soundSys;  // by Sound::SE
  inline static bool mute = false;

  // "Sound/" + fileName into the slot at volume vol and pitch pth, loop off. A missing clip
  // leaves the slot silent, its settings as they were, and logs "Not found " + fileName.
  static void Set(GameSE num, const std::string& fileName, float vol, float pth);
  static void Set(SE num, const std::string& fileName, float vol, float pth);
  // The clip into the slot; volume, pitch and loop off only when there is a clip.
  static void Set(SE num, std::shared_ptr<oil::AudioClip> clp, float vol, float pth);
  // clp when there is one, else "Sound/" + fileName; always at volume 1 and pitch 1.
  static void Set(SE num, const std::string& fileName, std::shared_ptr<oil::AudioClip> clp,
                  float vol, float pth);

  // The operations below take either kind of id.
  template <class Id>
  static constexpr bool IS_ID = std::is_same_v<Id, SE> || std::is_same_v<Id, GameSE>;

  // From the start of the clip.
  template <class Id, class = std::enable_if_t<IS_ID<Id>>>
  static void Play(Id num) {
    Play(Slot(num));
  }
  template <class Id, class = std::enable_if_t<IS_ID<Id>>>
  static void Play(Id num, float pth) {
    Play(Slot(num), pth);
  }
  template <class Id, class = std::enable_if_t<IS_ID<Id>>>
  static void Play(Id num, float pth, float vol) {
    Play(Slot(num), pth, vol);
  }
  // Plays, then loops until the slot is set again.
  template <class Id, class = std::enable_if_t<IS_ID<Id>>>
  static void PlayLoop(Id num) {
    PlayLoop(Slot(num));
  }
  // Playing, muted or not.
  template <class Id, class = std::enable_if_t<IS_ID<Id>>>
  static bool Check(Id num) {
    return Check(Slot(num));
  }
  template <class Id, class = std::enable_if_t<IS_ID<Id>>>
  static void Stop(Id num) {
    Stop(Slot(num));
  }
  template <class Id, class = std::enable_if_t<IS_ID<Id>>>
  static void Pause(Id num) {
    Pause(Slot(num));
  }
  // Every slot of both kinds.
  static void Stop();
  static void Mute(bool flg);

  static void Describe(oil::TypeBuilder<Sound>& t);

 protected:
  void Awake() override;

 private:
  static oil::AudioSource* Slot(GameSE num) { return AudioSlots::At(sound, static_cast<int>(num)); }
  static oil::AudioSource* Slot(SE num) { return AudioSlots::At(soundSys, static_cast<int>(num)); }
  static void SetByName(oil::AudioSource* slot, const std::string& fileName, float vol, float pth);
  static void Play(oil::AudioSource* slot);
  static void Play(oil::AudioSource* slot, float pth);
  static void Play(oil::AudioSource* slot, float pth, float vol);
  static void PlayLoop(oil::AudioSource* slot);
  static bool Check(oil::AudioSource* slot);
  static void Stop(oil::AudioSource* slot);
  static void Pause(oil::AudioSource* slot);
};
