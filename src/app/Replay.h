#pragma once
// --record and --replay: what a recording keeps of a run's start, checked against the
// command line and the data folder, and the writer that keeps each frame's input.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "platform/Engine.h"
#include "platform/device/InputRecording.h"
#include "platform/device/RecordingStream.h"

struct RecordedRun {
  CommandLine cmd;  // as given, or for a replay the recording's start in place of its flags
  std::optional<oil::RecordingStream> replay;
  uint32_t data = 0;  // digest of the data folder before the run
};

// For --record or --replay: the recording read and checked (file, flags, data folder); the
// command line unchanged otherwise.
oil::Result<RecordedRun> PrepareRecordedRun(const CommandLine& cmd);

// A replay in a window draws on a screen of the window's making: it must be the recorded one.
oil::Status CheckReplayScreen(const oil::RecordingStream& replay);

// Digest of the names and contents of every file below the folder; a missing folder is an
// empty one.
uint32_t DataFolderDigest(const std::string& dir);

// Writes a recording line by line as the run goes, so that what was played is kept even if
// the run stops short.
class RunRecorder {
 public:
  static oil::Result<RunRecorder> Open(const std::string& file, const CommandLine& cmd,
                                       const oil::Engine& engine, uint32_t data);
  void Write(const oil::RecordedFrame& frame);
  // The end line; an error naming the file if any line could not be written.
  oil::Status Finish(int frameCount);

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  void Put(const std::string& line);

  std::string file_;
  std::unique_ptr<std::FILE, Closer> out_;
  bool withDt_ = false;
  bool failed_ = false;
};
