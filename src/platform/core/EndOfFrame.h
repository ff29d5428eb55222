#pragma once
// Routines that resume once the frame has been drawn completely (before it is presented),
// such as reading the screen. A routine scheduled during one frame runs at the end of that
// frame; one scheduled by such a routine runs at the end of the next.
#include "platform/core/RoutineQueue.h"

namespace oil {

class EndOfFrame : public RoutineQueue<EndOfFrame> {};

}  // namespace oil
