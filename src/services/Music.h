#pragma once
// Background music, one audio source per GameBGM track (registered by Game::SetMusic).
// Mute silences the tracks without stopping them. Placed once in the scene, on its own object;
// after creation only the static operations are used.
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "services/AudioSlots.h"
#include "services/GameAudioIds.h"

class Music : public oil::Behaviour {
 public:
  inline static AudioSlots::Slots music;  // by GameBGM
  inline static bool mute = false;

  // "Music/" + fileName into the slot with its volume, pitch and loop. A missing clip leaves
  // the slot silent, its settings as they were, and logs "Not found " + fileName.
  static void Set(GameBGM num, const std::string& fileName, float vol, float pitch, bool loop);
  // From the start.
  static void Play(GameBGM num);
  static void Play(GameBGM num, float vol);
  static void Play(GameBGM num, float pth, float vol);
  // Plays only when the track is not playing already.
  static void Cont(GameBGM num);
  static void Cont(GameBGM num, float pth, float vol);
  static void Stop(GameBGM num);
  static void Stop();
  static void StopOther(GameBGM num);
  static void Pause(GameBGM num);
  static void Mute(bool flg);

  static void Describe(oil::TypeBuilder<Music>&) {}

 protected:
  void Awake() override;

 private:
  static oil::AudioSource* Slot(GameBGM num) {
    return AudioSlots::At(music, static_cast<int>(num));
  }
};
