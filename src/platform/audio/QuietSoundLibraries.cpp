#include "platform/audio/QuietSoundLibraries.h"

#include <dlfcn.h>

#include <cstdlib>

#include "platform/core/Log.h"

namespace oil {
namespace {

// alsa-lib's error handler and the call that sets it (NULL restores its own printer).
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* fmt, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

AlsaSetErrorHandler SetErrorHandlerOf(void* alsa) {
  return alsa ? reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))
              : nullptr;
}

// OpenAL Soft reads its log level from the environment when it first starts.
constexpr const char* kOpenAlLogLevel = "ALSOFT_LOGLEVEL";

}  // namespace

QuietSoundLibraries::QuietSoundLibraries() {
  if (Log::Shows(LogLevel::Info)) return;
  // The player's own setting wins.
  if (!std::getenv(kOpenAlLogLevel)) setLogLevel_ = setenv(kOpenAlLogLevel, "0", 0) == 0;
  // A machine without alsa-lib has nothing of it to quiet.
  alsa_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (AlsaSetErrorHandler set = SetErrorHandlerOf(alsa_)) set(IgnoreAlsaMessage);
}

QuietSoundLibraries::~QuietSoundLibraries() {
  if (AlsaSetErrorHandler set = SetErrorHandlerOf(alsa_)) set(nullptr);
  if (alsa_) dlclose(alsa_);
  if (setLogLevel_) unsetenv(kOpenAlLogLevel);
}

}  // namespace oil
