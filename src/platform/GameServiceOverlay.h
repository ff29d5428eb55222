#pragma once
// The game service's list screen (leaderboards or achievements) over everything else: a
// dimmed screen, a panel with a title and one row per entry (name, value and a bar), on its
// own scene object. A tap or Escape closes it, from the frame after it opened.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace oil {

class GameServiceOverlay : public Behaviour {
 public:
  struct Row {
    std::string name;
    std::string value;
    float fill = 1;  // 0..1, the bar under the row
  };

  // Replaces the overlay that is open, if any. Needs an active scene.
  static void Open(std::string title, std::vector<Row> rows);
  // The open overlay, or none.
  static GameServiceOverlay* current() { return open_.Get(); }
  static bool IsOpen() { return current() && !current()->closed_; }

  const std::string& title() const { return title_; }
  const std::vector<Row>& rows() const { return rows_; }
  void Close();

 protected:
  void Update() override;
  void OnGUI() override;

 private:
  inline static Ref<GameServiceOverlay> open_;
  std::string title_;
  std::vector<Row> rows_;
  int openedFrame_ = 0;
  bool closed_ = false;
};

}  // namespace oil
