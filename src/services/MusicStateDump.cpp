// The "music" section of --dump-state: the tracks playing now, by name (a paused track is not
// playing).
#include "platform/audio/AudioSource.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/StateDump.h"
#include "services/Music.h"

namespace {

oil::Json PlayingTracks() {
  oil::Json playing = oil::Json::array();
  for (size_t i = 0; i < Music::music.size(); ++i)
    if (oil::AudioSource* track = Music::music[i].Get(); track && track->isPlaying())
      playing.push_back(std::string(oil::EnumToName(static_cast<GameBGM>(i))));
  return {{"playing", playing}};
}

const bool registered = oil::StateDump::AddSection("music", PlayingTracks);

}  // namespace
