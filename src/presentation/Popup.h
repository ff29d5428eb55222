#pragma once
// A short-lived text or picture on the interface canvas "CanvasGUI": it shows up at a point,
// drifts a little, plays an appearing, a middle and a vanishing effect, and destroys itself.
// Callers instantiate the template "PreFab/Popup/Popup", call one Set... and optionally
// SetTime, SetDistance, SetEffect and SetBlink; from then on it runs by itself.
//
// Positions are GUI pixels from the screen centre. The box is sized from the screen width,
// and the text's font and rims grow with it, so a popup looks the same on every screen.
// Popups with an id are unique by it (their object is named "Popup_" + id).
//
// A popup reads whole: the box of what it shows, over the rest of its path, stands inside the
// screen and clear of what PopupSpace keeps clear and of the popups shown before it. Where the
// given point does not allow that, the whole path is shifted the least distance that does;
// where no place is free at all (a long chain under a sign), its text is set smaller until
// one is.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector.h"
#include "platform/device/ScreenFollow.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace oil {
class Canvas;
class Graphic;
class RawImage;
class Text;
}  // namespace oil

class Popup : public oil::Behaviour {
 public:
  // Interpolation of one coordinate of the movement; any other value holds it at 0.
  enum class MOVE : int32_t { STRAIGHT = 0, SMOOTH = 1 };
  // Bit flags; INSTANT is "no appearing effect".
  enum class EFFECT : int32_t {
    NOP = 0,
    INSTANT = 1,
    ZOOM = 2,
    SWELL = 4,
    BUBBLE = 8,
    FADE = 16,
    BLINK = 32,
    FADE_ZOOM = 18,
    FADE_SWELL = 20,
    BUBBLE_SWELL = 12,
    BUBBLE_BLINK = 40,
    SWELL_BLINK = 36,
    BUBBLE_SWELL_BLINK = 44,
    SCALE_ZERO = 6,  // the flags that make a popup start from zero size
  };
  static constexpr bool Has(EFFECT value, EFFECT bits) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(bits)) != 0;
  }

  static inline const std::string TEMPLATE = "PreFab/Popup/Popup";

  // Set on the template.
  bool useEdit = true;  // Set keeps the fields below; false applies the built-in settings
  float limitTime = 5;  // lifetime in seconds
  float holdTime = 1;   // the end of the lifetime during which the popup no longer moves
  MOVE moveModeX = MOVE::SMOOTH, moveModeY = MOVE::SMOOTH;
  oil::Vector2 sizeRate{0.2f, 0.1f};    // box size, both as fractions of the screen width
  oil::Vector2 moveDistance{0, 0.05f};  // travel, as fractions of the screen width and height
  EFFECT effectStart = EFFECT::NOP;     // the first tenth of the lifetime
  EFFECT effectMove = EFFECT::NOP;      // up to nine tenths; its BLINK applies throughout
  EFFECT effectFinal = EFFECT::FADE;    // the last tenth
  std::vector<oil::Vector2> effectParam{{1, 1}, {1, 1}, {1, 1}};     // start, middle, final
  oil::Color colA = oil::Color::white(), colB{0.5f, 0.5f, 0.5f, 1};  // the blink colours
  float blinkSpeed = 1;                                              // blink progress per second

  // Running state.
  oil::Vector2 startPos, finalPos;  // GUI positions at the start and end of the movement
  oil::Vector2 defaultScale{1, 1};  // the popup's own scale when it was made
  float zOrder = 0;
  float count = 0;  // seconds since Set
  float blinkCount = 0;
  oil::Ref<oil::Text> cmpTxt;
  oil::Ref<oil::RawImage> cmpRaw;
  oil::Ref<oil::Canvas> canGUI;
  oil::Ref<oil::Graphic> graphic;  // the text if there is one, else the raw image

  static void Describe(oil::TypeBuilder<Popup>& t);

  // A new popup from `source` (the game holds the loaded template), not yet Set; none (logged)
  // when the template is missing or carries no Popup.
  static Popup* Make(const std::shared_ptr<oil::Template>& source);

  // Shows `txt` and/or `tex` at the viewport point `pos`. With an id (not -1) that an earlier
  // popup still holds, this popup yields (it is destroyed, the result is none) unless
  // `flgFrc`, which destroys the earlier one instead. A popup whose life is over holds no id.
  Popup* Set(oil::Vector2 pos, const std::string& txt, std::shared_ptr<oil::Texture> tex,
             int32_t id, bool flgFrc);
  Popup* Set(oil::Vector2 pos, const std::string& txt) { return Set(pos, txt, nullptr, -1, false); }
  Popup* Set(oil::Vector2 pos, std::shared_ptr<oil::Texture> tex) {
    return Set(pos, "", std::move(tex), -1, false);
  }
  // The same at the main camera's viewport point of a world point; none without a main camera.
  Popup* Set3D(oil::Vector3 vec, const std::string& txt, int32_t id = -1, bool flgFrc = false);
  Popup* Set3D(oil::Vector3 vec, std::shared_ptr<oil::Texture> tex, int32_t id = -1,
               bool flgFrc = false);

  // These follow Set.
  void SetTime(float lim, float hld);
  void SetDistance(oil::Vector2 vec, MOVE mx, MOVE my);
  void SetEffect(EFFECT start, EFFECT move, EFFECT final, oil::Vector2 par0, oil::Vector2 par1,
                 oil::Vector2 par2);
  void SetEffect(EFFECT start, EFFECT move, EFFECT final) {
    SetEffect(start, move, final, {1, 1}, {1, 1}, {1, 1});
  }
  void SetBlink(oil::Color ca, oil::Color cb, float spd);

  // The life is over: the popup only waits for its clock's next whole second, keeping its
  // final look, and holds no id.
  bool IsSpent() const { return count >= limitTime; }
  // Where the popup stands over the rest of its life at its fullest wobble, at the place it
  // keeps: screen pixels; none before it is set or without a canvas to stand on.
  std::optional<oil::Rect> Footprint() const;
  // The shift from the caller's path that keeps the popup readable (GUI pixels).
  oil::Vector2 shift() const { return shift_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The viewport point of a world point through the main camera, or none (logged, and this
  // popup goes).
  std::optional<oil::Vector2> ViewportOf(oil::Vector3 world);
  // Takes the id, or yields it: false when this popup must go.
  bool ClaimId(int32_t id, bool flgFrc);
  void FitBoxToScreen();
  // The font and rims at the screen's size times the share the popup's place leaves it.
  void SizeText();
  // The box and the path carried over by the factors k (none: nothing to do).
  void CarryOver(std::optional<oil::Vector2> k);
  float MovedCoordinate(MOVE mode, float from, float to, float b) const;
  void StepEffects(float c);
  void HideForStart();
  void SetScale(oil::Vector2 scale);
  void SetAlpha(float alpha);
  oil::Vector2 PathPoint(float c) const;
  float TimeLeft() const;
  // What shows, in the popup's own units: its text's lines, or else its box.
  oil::Rect ContentBox() const;
  // Screen pixels of one unit of the canvas it stands on; 0 without one.
  float PixelsPerUnit() const;
  // Its box now at its fullest wobble, shifted (screen pixels).
  std::optional<oil::Rect> BoxAt(oil::Vector2 shift) const;
  // How far it moves on its path in the next `ahead` seconds (the canvas's units).
  oil::Vector2 Drift(float ahead) const;
  // What to keep clear of, each widened by how it moves against this popup while both show.
  std::vector<oil::Rect> Avoid() const;
  // The shift that frees its place: from scratch (`now`, when its path is set), or only when
  // the place it holds is no longer free.
  void FindPlace(bool now);
  void SetTextFit(float fit);

  // The template's box height, font size and rim offsets, which Set scales together.
  float designBoxHeight = 0;
  int designFontSize = 0;
  std::vector<oil::Vector2> designRims;
  oil::ScreenFollow screenFollow_;
  oil::Vector2 shift_;
  float textGrow_ = 1;  // the screen's size against the template's
  float textFit_ = 1;   // below 1 where the screen is too full for the popup at its size
  oil::Rect contentBox_;
  uint64_t order_ = 0;  // when it was set: earlier popups keep their place
  bool isSet_ = false;
  inline static uint64_t lastOrder_ = 0;
};

OIL_ENUM_NAMES(Popup::MOVE, {"STRAIGHT", Popup::MOVE::STRAIGHT}, {"SMOOTH", Popup::MOVE::SMOOTH});
OIL_ENUM_NAMES(Popup::EFFECT, {"NOP", Popup::EFFECT::NOP}, {"INSTANT", Popup::EFFECT::INSTANT},
               {"ZOOM", Popup::EFFECT::ZOOM}, {"SWELL", Popup::EFFECT::SWELL},
               {"BUBBLE", Popup::EFFECT::BUBBLE}, {"FADE", Popup::EFFECT::FADE},
               {"BLINK", Popup::EFFECT::BLINK}, {"FADE_ZOOM", Popup::EFFECT::FADE_ZOOM},
               {"FADE_SWELL", Popup::EFFECT::FADE_SWELL},
               {"BUBBLE_SWELL", Popup::EFFECT::BUBBLE_SWELL},
               {"BUBBLE_BLINK", Popup::EFFECT::BUBBLE_BLINK},
               {"SWELL_BLINK", Popup::EFFECT::SWELL_BLINK},
               {"BUBBLE_SWELL_BLINK", Popup::EFFECT::BUBBLE_SWELL_BLINK},
               {"SCALE_ZERO", Popup::EFFECT::SCALE_ZERO});
