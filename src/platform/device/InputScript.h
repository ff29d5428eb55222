#pragma once
// Timed input for tests, demos and --script. One event a line; '#' starts a comment.
//
//   <when> <action> [arguments]
//   when:    f<N> (in frame N, counting from 1) or <S>s (in the first frame at or after S
//            seconds of unscaled time)
//   actions: press X Y | move X Y | release [X Y]      primary pointer at screen pixels
//            press world X Z | move world X Z | release world X Z    a point on the pool (y = 0)
//            touch ID down|move|up X Y                 a finger at screen pixels
//            key NAME                                  down in this frame, up in the next
//            tap NAME                                  press on the shown interface element
//                                                      of that name, release in the next frame
//            drag X0 Y0 X1 Y1 N                        press, N frames of moves, release
//                                                      (frame timing only)
//            pad NAME [down|up]                        a game controller's button (A, B,
//                                                      Start, DpadUp...): down in this
//                                                      frame and up in the next, or one edge
//            stick X Y                                 the left stick, -1 to 1 each (y up),
//                                                      held there until the next stick line
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/core/Vector.h"
#include "platform/device/Input.h"

namespace oil {

struct ScriptEvent {
  enum class Kind {
    Press,
    Move,
    Release,
    TouchDown,
    TouchMove,
    TouchUp,
    KeyDown,
    KeyUp,
    Tap,
    PadDown,
    PadUp,
    PadStick
  };
  int frame = 0;       // > 0 for frame timing
  float seconds = -1;  // >= 0 for time timing
  // Fed no sooner than the frame after the event before it (a key's up after its down):
  // however far past its time a frame lands, the two never meet in one frame.
  bool nextFrame = false;
  Kind kind = Kind::Press;
  bool world = false;  // position is a world x, z on the pool plane
  bool hasPosition = true;
  Vector2 position;
  int fingerId = 0;
  KeyCode key = KeyCode::None;
  PadButton pad = PadButton::A;
  std::string target;  // Tap: the element's object name
  int line = 0;        // where the event was written, for errors met while playing
};

// Gives one event to Input as a person's would arrive. `pointer` is the primary pointer's
// last place: kept by Press and Move, used by a Release that names no place of its own.
void FeedEvent(const ScriptEvent& e, Vector2& pointer);

// Where scripted pad events go instead of straight into Input (pad down, up or stick): an
// engine with a window sends them through SDL's own controller path. None: into Input.
using ScriptPadRoute = void (*)(const ScriptEvent& e);
void SetScriptPadRoute(ScriptPadRoute route);

class InputScript {
 public:
  // Bounds that keep a damaged or hostile script from exhausting memory: a script of more is
  // refused, naming the line that passes the bound.
  static constexpr size_t MAX_FILE_BYTES = 4 << 20;
  static constexpr size_t MAX_EVENTS = 100'000;
  static constexpr int MAX_DRAG_FRAMES = 3'600;  // a minute at 60 frames a second
  static constexpr int MAX_FRAME = 1'000'000'000;

  static Result<InputScript> Parse(const std::string& text, const std::string& name);
  static Result<InputScript> LoadFile(const std::string& file);
  static InputScript FromEvents(std::vector<ScriptEvent> events);

  // Feeds Input with every event due by this frame. worldToScreen turns pool points into
  // screen pixels (through the main camera at that moment); findElement gives the screen
  // centre of a shown interface element by name, or none. A tap on an element that is not
  // shown is an error naming the script line; the events after it are not fed.
  // Events due in the same frame are fed in the order they were written.
  template <class WorldToScreen, class FindElement>
  Status Apply(int frame, float seconds, WorldToScreen worldToScreen, FindElement findElement) {
    for (size_t i = 0; i < events_.size(); ++i) {
      if (done_[i] || !Due(events_[i], frame, seconds)) continue;
      if (events_[i].nextFrame && i > 0 && (!done_[i - 1] || fedFrame_[i - 1] >= frame)) continue;
      done_[i] = true;
      fedFrame_[i] = frame;
      ++doneCount_;
      ScriptEvent e = events_[i];
      if (e.world) e.position = worldToScreen(e.position);
      if (e.kind == ScriptEvent::Kind::Tap) {
        std::optional<Vector2> at = findElement(e.target);
        if (!at) return MissingElement(e);
        e.kind = ScriptEvent::Kind::Press;
        e.position = *at;
      }
      FeedEvent(e, lastPointer_);
    }
    return {};
  }
  bool finished() const { return doneCount_ >= events_.size(); }
  // Whether any event is a game controller's.
  bool HasPadEvents() const;
  const std::vector<ScriptEvent>& events() const { return events_; }

 private:
  static bool Due(const ScriptEvent& e, int frame, float seconds) {
    return e.frame > 0 ? e.frame <= frame : e.seconds <= seconds + 1e-6f;
  }
  Error MissingElement(const ScriptEvent& e) const;

  std::string name_;
  std::vector<ScriptEvent> events_;
  std::vector<bool> done_;
  std::vector<int> fedFrame_;
  size_t doneCount_ = 0;
  Vector2 lastPointer_;
};

}  // namespace oil
