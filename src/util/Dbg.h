#pragma once
// The hook for an on-screen debug console. Its operations do nothing in this program, and a
// Dbg behaviour removes itself on its first frame, so scenes may carry one without effect.
#include <string>

#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Rect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/TextAnchor.h"

class Dbg : public oil::Behaviour {
 public:
  enum class MODE { OFF = 0, CONSOLE = 1, CONSOLE_MEM = 2, STATUS = 3, MAX = 4 };

  MODE mode = MODE::OFF;
  oil::TextAnchor anchor = oil::TextAnchor::UpperLeft;
  inline static bool IsVisible = false;

  static void Describe(oil::TypeBuilder<Dbg>& t);

  static void AddLog(const std::string& key, const std::string& mes);
  static void RemoveLog(const std::string& key);
  static void ClearLog();
  static void Print(const std::string& mes);
  static void DrawRect(oil::Rect rect, oil::Color col);

 protected:
  void Start() override;
};

OIL_ENUM_NAMES(Dbg::MODE, {"OFF", Dbg::MODE::OFF}, {"CONSOLE", Dbg::MODE::CONSOLE},
               {"CONSOLE_MEM", Dbg::MODE::CONSOLE_MEM}, {"STATUS", Dbg::MODE::STATUS},
               {"MAX", Dbg::MODE::MAX});
