#pragma once
// Animates one interface element (a text, image or raw image, with an optional alpha group)
// on five independent channels: position (vibrate), angle (swing, rotate), scale (bubble,
// swell), colour (blink, shine) and fade (plain, zoom, pop-up). Each channel has its own
// clock and term and returns the element to its recorded default when its effect ends. The
// behaviour switches its own updating off while every channel rests.
#include <cstdint>

#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Vector.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace oil {
class CanvasGroup;
class Graphic;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace oil

class MyGuiEffect : public oil::Behaviour {
 public:
  // Bit values; the channel masks and the fade combinations are named too.
  enum class EFFECT : int32_t {
    NOP = 0,
    VIBRATE = 1,
    POSITION = 1,
    SWING = 2,
    ROTATE = 4,
    BUBBLE = 8,
    SWELL = 16,
    SCALE = 24,
    BLINK = 32,
    SHINE = 64,
    COLOR = 96,
    FADE_IN = 128,
    FADE_OUT = 256,
    ZOOM = 512,
    POPUP = 1024,
    FADE_IN_ZOOM = 640,
    FADE_OUT_ZOOM = 768,
    FADE_IN_POPUP = 1152,
    FADE_OUT_POPUP = 1280,
  };
  static constexpr bool Has(EFFECT value, EFFECT bits) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(bits)) != 0;
  }

  // Running (or, before the first frame, configured) effect of each channel.
  EFFECT posEffect = EFFECT::NOP, angEffect = EFFECT::NOP, sclEffect = EFFECT::NOP,
         colEffect = EFFECT::NOP, fadEffect = EFFECT::NOP;
  bool autoStart = false;  // start the configured effects on the first frame

  float posTerm = 0;
  oil::Vector2 posParam{2, 2};  // vibration amplitude
  float angTerm = 0;
  float angSpeed = 1;   // swing period in seconds; rotation in degrees per frame
  float angParam = 30;  // swing width, peak to peak, in degrees
  float sclTerm = 0;
  float sclSpeed = 1;
  oil::Vector2 sclParam{1, 1};
  oil::Color colA = oil::Color::black(), colB = oil::Color::white();
  float colTerm = 0;  // in colour-clock units (seconds / colSpeed)
  float colSpeed = 1;
  float fadTerm = 0.5f;
  float fadeInScale = 1.5f, fadeOutScale = 1.5f;  // zoom fade: scale hidden, scale shown

  bool autoButtonAnime = false;  // swing by itself at random intervals
  float autoAnimeInterval = 8;
  float autoAnimeMargin = 3.5f;

  static void Describe(oil::TypeBuilder<MyGuiEffect>& t);

  void Viblate(float term, oil::Vector2 wid);
  void Swing(float term, float spd, float wid);
  void Rotate(float term, float spd);
  void Bubble(float term, float spd, float vx, float vy);
  void Swell(float term, float spd, float vx, float vy);
  void Blink(float term, float spd, oil::Color ca, oil::Color cb);
  // From col back to the recorded colour.
  void Shine(float term, float spd, oil::Color col);
  // eff: FADE_IN, FADE_IN_ZOOM or FADE_IN_POPUP. Activates the element from alpha 0.
  void FadeIn(EFFECT eff, float term);
  // eff: FADE_OUT, FADE_OUT_ZOOM or FADE_OUT_POPUP. Deactivates the element at the end.
  void FadeOut(EFFECT eff, float term);
  // A short burst of the running angle or scale effect.
  void AngleEffectRapidStart();
  void ScaleEffectRapidStart();
  // Records the present position, angles, scale and colour as the defaults.
  void SetDefaultPosition();
  // Puts the element back to its defaults; running channels still end at their terms.
  void Reset();

  bool IsRunning() const {
    return posEnabled || angEnabled || sclEnabled || colEnabled || fadEnabled;
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void FindComponents();
  void DrawNextAutoAnime();
  void Effect(EFFECT eff, float term, float spd, float vx, float vy);
  void StartFade(EFFECT eff, float term);
  void Wake() { SetEnabled(true); }

  void UpdateAutoAnime(float dt);
  void UpdatePosition(float dt);
  void UpdateAngle(float dt);
  void UpdateScale(float dt);
  void UpdateColor(float dt);
  void UpdateFade(float dt);

  // The graphic that is coloured and whose colour is recorded: text, else image, else raw.
  oil::Graphic* ColorGraphic() const;
  void SetScale(float x, float y);
  void SetAlpha(float a);

  oil::Vector2 defPos;
  oil::Vector3 defAng;
  oil::Vector2 defScl{1, 1};
  oil::Color defCol = oil::Color::white();
  bool posEnabled = false, angEnabled = false, sclEnabled = false, colEnabled = false,
       fadEnabled = false;
  float posCount = 0, angCount = 0, sclCount = 0, colCount = 0, fadCount = 0;
  float autoAnimeCount = 0, autoAnimeNextLimit = 0;
  bool autoAnimeIsButton = true;
  bool found = false;

  oil::Ref<oil::Text> cmpTxt;
  oil::Ref<oil::Image> cmpImg;
  oil::Ref<oil::RawImage> cmpRaw;
  oil::Ref<oil::RectTransform> cmpRct;
  oil::Ref<oil::CanvasGroup> cmpGrp;
};

OIL_ENUM_NAMES(MyGuiEffect::EFFECT, {"NOP", MyGuiEffect::EFFECT::NOP},
               {"VIBRATE", MyGuiEffect::EFFECT::VIBRATE}, {"SWING", MyGuiEffect::EFFECT::SWING},
               {"ROTATE", MyGuiEffect::EFFECT::ROTATE}, {"BUBBLE", MyGuiEffect::EFFECT::BUBBLE},
               {"SWELL", MyGuiEffect::EFFECT::SWELL}, {"BLINK", MyGuiEffect::EFFECT::BLINK},
               {"SHINE", MyGuiEffect::EFFECT::SHINE}, {"FADE_IN", MyGuiEffect::EFFECT::FADE_IN},
               {"FADE_OUT", MyGuiEffect::EFFECT::FADE_OUT},
               {"FADE_IN_ZOOM", MyGuiEffect::EFFECT::FADE_IN_ZOOM},
               {"FADE_OUT_ZOOM", MyGuiEffect::EFFECT::FADE_OUT_ZOOM},
               {"FADE_IN_POPUP", MyGuiEffect::EFFECT::FADE_IN_POPUP},
               {"FADE_OUT_POPUP", MyGuiEffect::EFFECT::FADE_OUT_POPUP});
