#pragma once
// While one lives, the sound libraries keep their own messages to themselves: on a machine
// without a sound card, opening the output makes alsa-lib and OpenAL Soft print a dozen lines
// of their own where our one line ("no sound device opens") says it all. They still speak when
// the log shows its info lines (--verbose).
namespace oil {

class QuietSoundLibraries {
 public:
  QuietSoundLibraries();
  ~QuietSoundLibraries();
  QuietSoundLibraries(const QuietSoundLibraries&) = delete;
  QuietSoundLibraries& operator=(const QuietSoundLibraries&) = delete;

 private:
  void* alsa_ = nullptr;  // alsa-lib, opened again only to reach its error handler
  bool setLogLevel_ = false;
};

}  // namespace oil
