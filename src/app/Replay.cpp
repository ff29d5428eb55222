/*
 * Makes a run repeatable: RunRecorder writes its start and frames to a file, and
 * PrepareRecordedRun turns such a file back into a command line and input. PrepareRecordedRun has
 * to come before the run writes to the data folder, because it takes the folder's digest, which
 * the recording's header stores and a replay compares. A recorder is used in the order Open, Write
 * for the frames, Finish. CheckReplayScreen needs the screen's real size to be set.
 */
#include "app/Replay.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/Crc32.h"
#include "platform/device/Application.h"
#include "platform/device/Culture.h"
#include "platform/device/Screen.h"
#include "platform/io/FolderLock.h"

namespace {

// The flags that shape a run: a replay takes them all from its recording.
constexpr const char* kRecordedFlags[] = {
    "--seed",  "--screen", "--dpi",       "--lang",   "--fixed-dt", "--scene",  "--start",
    "--hints", "--no-ads", "--safe-area", "--script", "--frames",   "--record", "--autoplay"};

// Works on a copy; what is not assigned here, such as --data-dir or --screenshot, stays as the
// user gave it. The script needs no line because PrepareRecordedRun refuses --script in a replay.
CommandLine WithRecordedStart(CommandLine cmd, const oil::RecordingStream& r) {
  const oil::RecordingStart& s = r.start;
  cmd.seed = s.seed;
  cmd.width = s.width;
  cmd.height = s.height;
  cmd.dpi = s.dpi;
  cmd.language = s.language;
  cmd.fixedDt = s.fixedDt;
  cmd.scene = s.scene;
  cmd.start = s.start;
  cmd.hints = s.hints;
  cmd.noAds = s.noAds;
  cmd.safeArea = s.safeArea;
  cmd.autoplay = s.autoplay;
  cmd.frames = r.frameCount;
  return cmd;
}

}  // namespace

uint32_t DataFolderDigest(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
       it.increment(ec))
    // The lock file is the running game's, not the folder's content.
    if (it->is_regular_file(ec) && it->path().filename() != oil::FolderLock::LOCK_FILE)
      files.push_back(it->path());
  // Directory order is unspecified and the checksum depends on order, so the files are sorted
  // first. A missing folder lists no files and gives 0, the same as an empty one.
  std::sort(files.begin(), files.end());
  uint32_t crc = 0;
  for (const fs::path& file : files) {
    // The path is relative, so a copy of the folder elsewhere has the same digest. The zero byte
    // parts name from content: file "a" holding "bc" would otherwise feed the same bytes as file
    // "ab" holding "c".
    crc = oil::Crc32(fs::relative(file, dir, ec).generic_string() + '\0', crc);
    std::ifstream in(file, std::ios::binary);
    std::vector<char> chunk(1 << 16);
    // The last, short read fails but still delivers bytes, hence the gcount test: 100000 bytes
    // come as 65536 and then 34464.
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0)
      crc = oil::Crc32({chunk.data(), static_cast<size_t>(in.gcount())}, crc);
  }
  return crc;
}

oil::Result<RecordedRun> PrepareRecordedRun(const CommandLine& cmd) {
  RecordedRun run{cmd, std::nullopt, 0};
  // An ordinary run skips the digest, which reads the folder's files in full.
  if (cmd.record.empty() && cmd.replay.empty()) return run;
  run.data = DataFolderDigest(cmd.DataFolder());
  if (cmd.replay.empty()) return run;
  for (const char* flag : kRecordedFlags)
    if (std::find(cmd.given.begin(), cmd.given.end(), flag) != cmd.given.end())
      return oil::Error{"--replay: " + std::string(flag) +
                        " is the recording's to give; leave it out"};
  auto recording = oil::RecordingStream::Open(cmd.replay);
  if (!recording) return oil::Error{recording.error()};
  if (recording->start.data != run.data)
    return oil::Error{cmd.replay + ": the data folder " + cmd.DataFolder() +
                      " is not as the recorded run found it; replay with --data-dir on a copy "
                      "of that folder as it was (a new folder when the run started in one)"};
  // Times and sorted texts come out as they did on the recording device.
  if (!recording->start.culture.empty())
    oil::Culture::SetCurrent(*oil::Culture::FromTags(recording->start.culture));
  run.cmd = WithRecordedStart(cmd, recording.value());
  // The recording's own safe area is the recording's fault, told by its file and line.
  if (oil::Status s = run.cmd.CheckSafeArea(run.cmd.width, run.cmd.height); !s) {
    std::string what = s.error();
    // 13 is the length of "--safe-area: "; the user gave no such flag, so its name is cut from the
    // message.
    if (what.rfind("--safe-area: ", 0) == 0) what.erase(0, 13);
    return oil::Error{cmd.replay + ":1: the header's safe area: " + what};
  }
  run.replay = std::move(recording.value());
  return run;
}

oil::Status CheckReplayScreen(const oil::RecordingStream& replay) {
  const oil::RecordingStart& s = replay.start;
  if (oil::Screen::width == s.width && oil::Screen::height == s.height) return {};
  return oil::Error{"--replay: the window's screen is " + std::to_string(oil::Screen::width) + "x" +
                    std::to_string(oil::Screen::height) + ", not the recorded " +
                    std::to_string(s.width) + "x" + std::to_string(s.height) +
                    "; replay with --headless"};
}

oil::Result<RunRecorder> RunRecorder::Open(const std::string& file, const CommandLine& cmd,
                                           const oil::Engine& engine, uint32_t data) {
  oil::RecordingStart s;
  s.program = oil::Application::version;
  // Seed, screen and language are read from the engine and the device state, not from `cmd`, where
  // they may have been left open. Both must be set up before this call.
  s.seed = engine.config().seed.value_or(0);
  s.width = oil::Screen::width;
  s.height = oil::Screen::height;
  s.dpi = oil::Screen::dpi;
  s.language = std::string(oil::EnumToName(oil::Application::systemLanguage));
  s.fixedDt = cmd.fixedDt;
  s.scene = cmd.scene;
  s.start = cmd.start;
  s.hints = cmd.hints;
  s.noAds = cmd.noAds;
  s.data = data;
  s.safeArea = cmd.safeArea;
  s.autoplay = cmd.autoplay;
  s.culture = oil::Culture::Current().Tags();
  // Built before the file is opened, since "wb" empties an existing file; a header that fails
  // leaves it untouched.
  auto header = oil::InputRecording::HeaderLine(s);
  if (!header) return oil::Error{"--record: " + header.error()};
  RunRecorder r;
  r.file_ = file;
  // Without a fixed step each frame has its own, so it must be written with the frame.
  r.withDt_ = s.fixedDt <= 0;
  r.out_.reset(std::fopen(file.c_str(), "wb"));
  if (!r.out_) return oil::Error{"cannot write " + file + ": " + std::strerror(errno)};
  r.Put(header.value());
  return r;
}

void RunRecorder::Write(const oil::RecordedFrame& frame) {
  // With a fixed step, a frame without input carries nothing and is left out.
  if (withDt_ || !frame.empty()) Put(oil::InputRecording::FrameLine(frame, withDt_));
}

oil::Status RunRecorder::Finish(int frameCount) {
  Put(oil::InputRecording::EndLine(frameCount));
  // release() comes first so that the smart pointer does not close the file a second time. No
  // Write may follow, as there is no file any more. A failed close counts too, since a write error
  // can surface that late.
  if (std::fclose(out_.release()) != 0) failed_ = true;
  if (failed_) return oil::Error{"cannot write " + file_ + ": " + std::strerror(errno)};
  return {};
}

void RunRecorder::Put(const std::string& line) {
  // The first failure sticks: nothing is written after a broken line, and Finish reports it, as
  // Write returns nothing. Flushing each line hands it to the system even if the run crashes
  // later.
  if (failed_) return;
  failed_ = std::fwrite(line.data(), 1, line.size(), out_.get()) != line.size() ||
            std::fflush(out_.get()) != 0;
}
