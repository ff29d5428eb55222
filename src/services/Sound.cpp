/*
 * Awake builds two static banks of audio sources on its own object, one per id space, fills the
 * interface bank, lets the game register its sounds, then applies the stored mute setting. From
 * then on the static calls turn an id into a slot and act on that source, and a null slot turns
 * each of them into a no-op. Volume, pitch and loop live on the source, so what one call sets
 * carries over to later plays of the same id.
 */
#include "services/Sound.h"

#include <array>

#include "game/GameHooks.h"
#include "services/MySys.h"

namespace {

constexpr int GAME_SLOTS = static_cast<int>(GameSE::MAX);
constexpr int INTERFACE_SLOTS = static_cast<int>(Sound::SE::MAX);

void Apply(oil::AudioSource& slot, float vol, float pth) {
  slot.SetVolume(vol);
  slot.SetPitch(pth);
  slot.SetLoop(false);
}

}  // namespace

void Sound::Describe(oil::TypeBuilder<Sound>& t) {
  t.Field("decide", &Sound::decide)
      .Field("cancel", &Sound::cancel)
      .Field("cursor", &Sound::cursor)
      .Field("click", &Sound::click)
      .Field("pause", &Sound::pause)
      .Field("tips", &Sound::tips)
      .Field("beep", &Sound::beep)
      .Field("dispCapture", &Sound::dispCapture);
}
OIL_REGISTER_COMPONENT(Sound)

void Sound::Awake() {
  sound = AudioSlots::Make(gameObject(), GAME_SLOTS);
  soundSys = AudioSlots::Make(gameObject(), INTERFACE_SLOTS);
  // Rows must follow the order of Sound::SE, because the loop casts the row number to the id: row
  // 3, click, fills SE::CLICK. A new id needs its own row, since a missing one would hold a null
  // pointer that the loop dereferences.
  const std::array<std::pair<const std::shared_ptr<oil::AudioClip>*, const char*>, INTERFACE_SLOTS>
      clips{{
          {&decide, "Decide"},
          {&cancel, "Cancel"},
          {&cursor, "Cursor"},
          {&click, "Click"},
          {&pause, "Pause"},
          {&tips, "Tips"},
          {&beep, "Beep"},
          {&dispCapture, "DispCapture"},
      }};
  for (int i = 0; i < INTERFACE_SLOTS; ++i)
    Set(static_cast<SE>(i), clips[static_cast<size_t>(i)].second,
        *clips[static_cast<size_t>(i)].first, 1, 1);
  GameHooks::SetSound();
  // Comes after both banks are made, because Mute only reaches sources that exist when it runs.
  Mute(MySys::Prefs_GetBool("MuteSound", false));
}

void Sound::SetByName(oil::AudioSource* slot, const std::string& fileName, float vol, float pth) {
  if (slot && AudioSlots::Load(*slot, "Sound", fileName)) Apply(*slot, vol, pth);
}

void Sound::Set(GameSE num, const std::string& fileName, float vol, float pth) {
  SetByName(Slot(num), fileName, vol, pth);
}

void Sound::Set(SE num, const std::string& fileName, float vol, float pth) {
  SetByName(Slot(num), fileName, vol, pth);
}

void Sound::Set(SE num, std::shared_ptr<oil::AudioClip> clp, float vol, float pth) {
  oil::AudioSource* slot = Slot(num);
  if (!slot) return;
  // Noted before the move, which leaves clp null. A null clip is still stored, so it replaces the
  // old one.
  bool hasClip = clp != nullptr;
  slot->SetClip(std::move(clp));
  if (hasClip) Apply(*slot, vol, pth);
}

void Sound::Set(SE num, const std::string& fileName, std::shared_ptr<oil::AudioClip> clp,
                float /*vol*/, float /*pth*/) {
  // The volume and pitch given are not applied: registered interface sounds play at 1 and 1.
  if (clp) Set(num, std::move(clp), 1, 1);
  else Set(num, fileName, 1, 1);
}

void Sound::Play(oil::AudioSource* slot) {
  if (slot) slot->Play();
}

// The pitch stays on the slot: Play(id, 1.5) followed by a plain Play(id) uses 1.5 both times.
void Sound::Play(oil::AudioSource* slot, float pth) {
  if (!slot) return;
  slot->SetPitch(pth);
  slot->Play();
}

void Sound::Play(oil::AudioSource* slot, float pth, float vol) {
  if (!slot) return;
  slot->SetPitch(pth);
  slot->SetVolume(vol);
  slot->Play();
}

// Here only Apply turns the loop flag off again, so a plain Play after Stop still loops.
void Sound::PlayLoop(oil::AudioSource* slot) {
  if (!slot) return;
  slot->Play();
  slot->SetLoop(true);
}

bool Sound::Check(oil::AudioSource* slot) { return slot && slot->isPlaying(); }

void Sound::Stop(oil::AudioSource* slot) {
  if (slot) slot->Stop();
}

void Sound::Pause(oil::AudioSource* slot) {
  if (slot) slot->Pause();
}

void Sound::Stop() {
  for (const AudioSlots::Slots* slots : {&sound, &soundSys})
    for (const auto& slot : *slots) Stop(slot.Get());
}

void Sound::Mute(bool flg) {
  for (const AudioSlots::Slots* slots : {&sound, &soundSys})
    for (const auto& slot : *slots)
      if (oil::AudioSource* s = slot.Get()) s->SetMute(flg);
  mute = flg;
}
