/*
 * Plays background tracks through static calls that look up one audio source per GameBGM in a
 * shared slot list. Awake makes the slots, lets the game's hook set up the tracks, then applies
 * the stored mute choice. Calls for a track without a slot do nothing.
 */
#include "services/Music.h"

#include "game/GameHooks.h"
#include "services/MySys.h"

OIL_REGISTER_COMPONENT(Music)

void Music::Awake() {
  music = AudioSlots::Make(gameObject(), static_cast<int>(GameBGM::MAX));
  // Needs the slots made above, because Set drops a track that has none.
  GameHooks::SetMusic();
  Mute(MySys::Prefs_GetBool("MuteMusic", false));
}

void Music::Set(GameBGM num, const std::string& fileName, float vol, float pitch, bool loop) {
  oil::AudioSource* slot = Slot(num);
  if (!slot || !AudioSlots::Load(*slot, "Music", fileName)) return;
  slot->SetVolume(vol);
  slot->SetPitch(pitch);
  slot->SetLoop(loop);
}

void Music::Play(GameBGM num) {
  if (oil::AudioSource* slot = Slot(num)) slot->Play();
}

void Music::Play(GameBGM num, float vol) {
  if (oil::AudioSource* slot = Slot(num)) {
    // Stays on the slot, so a later Play(num) repeats this volume, not the one from Set.
    slot->SetVolume(vol);
    slot->Play();
  }
}

void Music::Play(GameBGM num, float pth, float vol) {
  if (oil::AudioSource* slot = Slot(num)) {
    slot->SetPitch(pth);
    slot->SetVolume(vol);
    slot->Play();
  }
}

void Music::Cont(GameBGM num) {
  if (oil::AudioSource* slot = Slot(num); slot && !slot->isPlaying()) slot->Play();
}

void Music::Cont(GameBGM num, float pth, float vol) {
  oil::AudioSource* slot = Slot(num);
  if (!slot) return;
  // Pitch and volume change even on a playing track; only the start is conditional.
  slot->SetPitch(pth);
  slot->SetVolume(vol);
  if (!slot->isPlaying()) slot->Play();
}

void Music::Stop(GameBGM num) {
  if (oil::AudioSource* slot = Slot(num)) slot->Stop();
}

void Music::Stop() {
  for (const auto& slot : music)
    if (oil::AudioSource* s = slot.Get()) s->Stop();
}

void Music::StopOther(GameBGM num) {
  // Null when num has no slot, and then every track stops.
  oil::AudioSource* keep = Slot(num);
  for (const auto& slot : music)
    if (oil::AudioSource* s = slot.Get(); s && s != keep) s->Stop();
}

void Music::Pause(GameBGM num) {
  if (oil::AudioSource* slot = Slot(num)) slot->Pause();
}

void Music::Mute(bool flg) {
  for (const auto& slot : music)
    if (oil::AudioSource* s = slot.Get()) s->SetMute(flg);
  mute = flg;
}
