#pragma once
// Background music, one audio source per Game::BGM track (registered by Game::SetMusic).
// Mute silences the tracks without stopping them. Placed once in the scene, on its own object;
// after creation only the static operations are used.
#include <string>

#include "game/Game.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "services/AudioSlots.h"

class Music : public oil::Behaviour {
 public:
  inline static AudioSlots::Slots music;  // by Game::BGM
  inline static bool mute = false;

  // "Music/" + fileName into the slot with its volume, pitch and loop. A missing clip leaves
  // the slot silent, its settings as they were, and logs "Not found " + fileName.
  static void Set(Game::BGM num, const std::string& fileName, float vol, float pitch, bool loop);
  // From the start.
  static void Play(Game::BGM num);
  static void Play(Game::BGM num, float vol);
  static void Play(Game::BGM num, float pth, float vol);
  // Plays only when the track is not playing already.
  static void Cont(Game::BGM num);
  static void Cont(Game::BGM num, float pth, float vol);
  static void Stop(Game::BGM num);
  static void Stop();
  static void StopOther(Game::BGM num);
  static void Pause(Game::BGM num);
  static void Mute(bool flg);

  static void Describe(oil::TypeBuilder<Music>&) {}

 protected:
  void Awake() override;

 private:
  static oil::AudioSource* Slot(Game::BGM num) {
    return AudioSlots::At(music, static_cast<int>(num));
  }
};
