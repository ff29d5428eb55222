#pragma once
// The debug log: three levels to standard error. Tests can record what was written.
#include <string>
#include <string_view>
#include <vector>

namespace oil {

enum class LogLevel { Error, Warning, Info };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Write(LogLevel level, std::string_view text);

  // Keeps every following line in memory (and still prints it unless quiet).
  static void StartRecording(bool quiet = true);
  static void StopRecording();
  static const std::vector<LogLine>& Recorded() { return recorded; }
  static bool Contains(LogLevel level, std::string_view text);

  // Lines below this level are not printed (they are still recorded).
  inline static LogLevel printLevel = LogLevel::Info;
  static bool Shows(LogLevel level) {
    return static_cast<int>(level) <= static_cast<int>(printLevel);
  }

 private:
  inline static bool recording = false;
  inline static bool quietWhileRecording = true;
  inline static std::vector<LogLine> recorded;
};

}  // namespace oil
