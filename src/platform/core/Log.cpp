/*
 * Sends each line to the recording, to standard error, or both, through state shared by the whole
 * program.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace oil {

void Log::Write(LogLevel level, std::string_view text) {
  // Recording comes before the level test, so lines too minor to print are kept too.
  if (recording) recorded.push_back({level, std::string(text)});
  if (recording && quietWhileRecording) return;
  if (!Shows(level)) return;
  static const char* const prefix[] = {"error", "warning", "info"};
  std::fprintf(stderr, "[%s] %.*s\n", prefix[static_cast<int>(level)],
               static_cast<int>(text.size()), text.data());
}

void Log::StartRecording(bool quiet) {
  recorded.clear();
  recording = true;
  quietWhileRecording = quiet;
}

// The lines stay searchable until the next recording starts.
void Log::StopRecording() { recording = false; }

bool Log::Contains(LogLevel level, std::string_view text) {
  for (const LogLine& line : recorded)
    if (line.level == level && line.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace oil
