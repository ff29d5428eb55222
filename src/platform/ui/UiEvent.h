#pragma once
// An interface event (a click, a switch's new value, a scroll position): operations bound in
// content (calls) and listeners added by code, called in that order by Invoke. Copying an
// event (cloning an object) copies the content's calls, not the listeners.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/ui/UiEventCall.h"

namespace oil {

// The event's value as bound operations receive it when they have no fixed argument.
inline std::string EventValueText() { return ""; }
inline std::string EventValueText(bool v) { return v ? "true" : "false"; }
std::string EventValueText(float v);
std::string EventValueText(Vector2 v);

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  std::vector<UiEventCall> calls;

  UiEvent() = default;
  UiEvent(const UiEvent& o) : calls(o.calls) {}
  UiEvent& operator=(const UiEvent& o) {
    calls = o.calls;
    return *this;
  }

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  bool empty() const { return calls.empty() && listeners_.empty(); }

  void Invoke(Args... args) {
    const std::string value = EventValueText(args...);
    for (const UiEventCall& call : std::vector<UiEventCall>(calls)) call.Invoke(value);
    // A listener may add or remove listeners; this call runs the ones present now.
    auto present = listeners_;
    for (auto& [id, listener] : present) listener(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int lastId_ = 0;
};

// In content an event is an array of calls.
template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
  using Calls = FieldCodec<std::vector<UiEventCall>>;
  static constexpr const char* expected =
      "an array of event calls {\"target\", \"component\", \"method\", \"argument\"}";
  static bool Check(const Json& j) { return Calls::Check(j); }
  static Status Bind(const Json& j, UiEvent<Args...>& out, BindContext& ctx) {
    return Calls::Bind(j, out.calls, ctx);
  }
  static void Remap(UiEvent<Args...>& e, const RemapTable& table) { Calls::Remap(e.calls, table); }
};

}  // namespace oil
