#pragma once
// A scroll view of text lines (the combo log). Its rows and scrolling come with the scroll
// view module; what exists so far is what the game controller calls.
#include <string>

#include "platform/Behaviour.h"
#include "platform/ComponentRegistry.h"

class MyScroll : public oil::Behaviour {
 public:
  // Adds the lines of mes (split at line feeds); "" only scrolls up one row.
  void AddLine(const std::string& mes);
};
