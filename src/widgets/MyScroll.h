#pragma once
// A scroll view of text lines (the combo log). Until the scroll view's rows are drawn, the
// log keeps its lines and writes each one to the debug log.
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

class MyScroll : public oil::Behaviour {
 public:
  // Adds the lines of mes (split at line feeds); "" only scrolls up one row.
  void AddLine(const std::string& mes);

  // Every line added so far, oldest first; an empty entry is a row scrolled up.
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};
