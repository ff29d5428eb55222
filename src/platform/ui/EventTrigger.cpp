/*
 * Registers the eight events as named fields and reports which of them are in use. EventSystem
 * checks that mask both when it looks for a handler and when it delivers an event.
 */
#include "platform/ui/EventTrigger.h"

namespace oil {

void EventTrigger::Describe(TypeBuilder<EventTrigger>& t) {
  t.Field("onPointerDown", &EventTrigger::onPointerDown)
      .Field("onPointerUp", &EventTrigger::onPointerUp)
      .Field("onPointerEnter", &EventTrigger::onPointerEnter)
      .Field("onPointerExit", &EventTrigger::onPointerExit)
      .Field("onPointerClick", &EventTrigger::onPointerClick)
      .Field("onBeginDrag", &EventTrigger::onBeginDrag)
      .Field("onDrag", &EventTrigger::onDrag)
      .Field("onEndDrag", &EventTrigger::onEndDrag);
}
OIL_REGISTER_COMPONENT(EventTrigger)

unsigned EventTrigger::HandledPointerEvents() const {
  const std::pair<const UiEvent<>*, unsigned> events[] = {{&onPointerDown, kPointerDown},
                                                          {&onPointerUp, kPointerUp},
                                                          {&onPointerEnter, kPointerEnter},
                                                          {&onPointerExit, kPointerExit},
                                                          {&onPointerClick, kPointerClick},
                                                          {&onBeginDrag, kBeginDrag},
                                                          {&onDrag, kDrag},
                                                          {&onEndDrag, kEndDrag}};
  // Worked out anew on each call, so a listener added later counts from the next query. With only
  // onPointerDown and onPointerUp filled, the mask is kPointerDown | kPointerUp, and a search for
  // kDrag goes on to the parent.
  unsigned bits = 0;
  for (auto [event, bit] : events)
    if (!event->empty()) bits |= bit;
  return bits;
}

}  // namespace oil
