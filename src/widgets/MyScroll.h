#pragma once
// A log of text lines rising from the bottom of its box (the combo log). Each new line slides
// in from below; older lines move up one row on every new line (and, with autoScroll, by
// themselves every scrollTerm seconds), squash at the top edge and are removed above it.
// Every line keeps a row of its own: the rows move together, as the content of a scroll view,
// so that lines added in quick succession never overlap.
// The line template is a rectangle anchored at the box's bottom, with a text in it; its height
// is the row height.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace oil {
class GameObject;
class RectTransform;
}  // namespace oil

class MyScroll : public oil::Behaviour {
 public:
  struct Line {
    oil::Ref<oil::GameObject> obj;
    oil::Ref<oil::RectTransform> rct;
    int32_t row = 0;  // smaller is higher
  };

  std::shared_ptr<oil::Template> PfLin;
  int32_t maxLine = 10;
  float smoothTime = 0.3f;
  float maxSpeed = 100;
  bool autoScroll = false;
  float scrollTerm = 2;
  float stopTime = 3;  // extra rest after lines were added

  static void Describe(oil::TypeBuilder<MyScroll>& t);

  // Adds the lines of mes (split at line feeds); "" only scrolls up one row.
  void AddLine(const std::string& mes);
  // Moves every line up one row.
  void ScrollLine();
  // Removes every line, moving or not.
  void Reset();

  const std::vector<Line>& lines() const { return line; }
  // The texts of the lines present, from the top (oldest) down.
  std::vector<std::string> Texts() const;
  float rowHeight() const { return rowHeight_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void AddOneLine(const std::string& text);
  oil::GameObject* MakeLine();
  void PlaceLines();
  void MoveLine(Line& l, float boxHeight);
  static void Empty(Line& l);

  float countScroll = 0;
  std::vector<Line> line;
  int32_t index = 0;
  float rowHeight_ = 0;
  float lift_ = 0;  // how far below their rows the lines stand now, gliding to 0
  float liftVelocity_ = 0;
  oil::Ref<oil::RectTransform> cmpRct;
};
