#pragma once
// The game service's list screen (leaderboards or achievements) over everything else: a
// dimmed screen and a rounded panel with a title, the local player, one row per entry (name,
// value and, for progress, a bar) in a list that scrolls when it is longer than the screen,
// or a line saying the list is empty. It is an interface canvas of its own, sorted above the
// game's, so it takes the whole pointer while open. A tap on it (a press and release on the
// overlay) or Escape closes it; the press of a tap that opened it cannot.
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace oil {

class RectTransform;

class GameServiceOverlay : public Behaviour, public PointerHandler {
 public:
  struct Row {
    std::string name;
    std::string value;
    float fill = -1;  // 0..1, the bar under the row; negative: no bar
  };
  struct Listing {
    std::string title;
    std::string player;     // the line under the title
    std::string emptyLine;  // shown instead of rows when there are none
    std::vector<Row> rows;
  };

  // Above the game's interface; adverts draw over it.
  static constexpr int kSortingOrder = 30000;

  // Replaces the overlay that is open, if any. Needs an active scene.
  static void Open(Listing listing);
  // The open overlay, or none.
  static GameServiceOverlay* current() { return open_.Get(); }
  static bool IsOpen() { return current() && !current()->closed_; }

  const std::string& title() const { return listing_.title; }
  const std::vector<Row>& rows() const { return listing_.rows; }
  void Close();

  unsigned HandledPointerEvents() const override { return kPointerClick; }
  void OnPointerClick(PointerEventData&) override { Close(); }

 protected:
  void Update() override;

 private:
  void Build();
  void AddRows(RectTransform& content);
  // Fits the panel to the present safe area.
  void Layout();

  inline static Ref<GameServiceOverlay> open_;
  Listing listing_;
  Ref<RectTransform> safe_, panel_, list_;
  float listHeight_ = 0;  // of all rows, or of the empty line
  bool closed_ = false;
};

}  // namespace oil
