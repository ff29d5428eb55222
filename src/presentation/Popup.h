#pragma once
// A short-lived text or picture on the interface canvas "CanvasGUI": it shows up at a point,
// drifts a little, plays an appearing, a middle and a vanishing effect, and destroys itself.
// Callers instantiate the template "PreFab/Popup/Popup", call one Set... and optionally
// SetTime, SetDistance, SetEffect and SetBlink; from then on it runs by itself.
//
// Positions are GUI pixels from the screen centre. The box is sized from the screen width,
// and the text's font and rims grow with it, so a popup looks the same on every screen.
// Popups with an id are unique by it (their object is named "Popup_" + id).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"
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
  // The box and the path carried over by the factors k (none: nothing to do).
  void CarryOver(std::optional<oil::Vector2> k);
  float MovedCoordinate(MOVE mode, float from, float to, float b) const;
  void StepEffects(float c);
  void HideForStart();
  void SetScale(oil::Vector2 scale);
  void SetAlpha(float alpha);

  // The template's box height, font size and rim offsets, which Set scales together.
  float designBoxHeight = 0;
  int designFontSize = 0;
  std::vector<oil::Vector2> designRims;
  oil::ScreenFollow screenFollow_;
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
