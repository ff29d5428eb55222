#pragma once
// A sequencer of timed actions on one interface picture (a title logo, a caption, a speech
// balloon), made from the template "PreFab/Signboard/Signboard". Callers Init() it, then fill
// its script with the Add... operations; from then on it plays the script by itself, one
// frame at a time: moves, zooms, turns, colours and fades of its raw image, screen fades and
// flashes through MUI, a balloon tail drawn in the world, texture changes, sounds and music,
// labels and loops, and period and end marks that callers poll.
//
// The script is a fixed table of MAX_BATTI entries held as parallel columns; an entry fires
// when the script clock reaches its time, in index order within a frame. Positions given to
// Init and AddMove are viewport points; the picture itself lives on "CanvasGUI" in pixels from
// the screen centre. The tail lives in world space.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector.h"
#include "platform/device/ScreenFollow.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/TextAnchor.h"
#include "services/Music.h"
#include "services/Sound.h"

namespace oil {
class Canvas;
class GameObject;
class LineRenderer;
class RawImage;
}  // namespace oil

class Signboard : public oil::Behaviour {
 public:
  static constexpr int MAX_BATTI = 40;

  enum class ACTION : int32_t {
    NOP = -1,
    MOVE = 0,
    ZOOM = 1,
    ROTATE = 2,
    COLOR = 3,
    FADE_IN = 4,
    FADE_OUT = 5,
    SCREEN_FADE_IN = 6,
    SCREEN_FADE_OUT = 7,
    SCREEN_FLASH = 8,
    SCREEN_FLASH_STOP = 9,
    TAIL_MOVE = 10,
    TAIL_BACK = 11,
    STACK = 12,
    TEXTURE = 13,
    SOUND = 14,
    SYSTEM_SOUND = 15,
    MUSIC = 16,
    MUSIC_PITCH = 17,
    PERIOD = 18,
    END = 19,
    LABEL = 20,
    LOOP = 21,
  };
  // SMOOTH_STEP eases in and out; SMOOTH_STEP_REVERSE is its inverse, quick at both ends and
  // slow in the middle.
  enum class SMOOTH_MODE : int32_t { LERP = 0, SMOOTH_STEP = 1, SMOOTH_STEP_REVERSE = 2 };
  enum class FADE_MODE : int32_t { MODE_NOP = 0, MODE_FADE_IN = 1, MODE_FADE_OUT = 2 };
  enum class TAIL_MODE : int32_t { NONE = 0, MODE_TAIL_MOVE = 1, MODE_TAIL_BACK = 2 };

  // One animated vector (position, scale or angles) from `fr` to `to` over `term` seconds.
  struct Tween {
    bool running = false;
    float count = 0;
    oil::Vector3 fr, to;
    float term = 0;
    SMOOTH_MODE mode = SMOOTH_MODE::SMOOTH_STEP;
    // Advances by dt and gives the value to write; stops at `to` when the term is over.
    oil::Vector3 Advance(float dt);
  };

  // The script table, one element per entry (see the ACTION list for the columns each uses).
  std::array<ACTION, MAX_BATTI> batAct{};
  std::array<bool, MAX_BATTI> batFlag{};  // fired; not again until a loop re-arms it
  std::array<oil::Vector3, MAX_BATTI> batPos{};
  std::array<oil::Color, MAX_BATTI> batCol{};
  std::array<oil::Color, MAX_BATTI> batCol2{};
  std::array<float, MAX_BATTI> batTime{};
  std::array<float, MAX_BATTI> batTerm{};  // flash speed for SCREEN_FLASH, pitch for MUSIC_PITCH
  std::array<std::string, MAX_BATTI> batName{};
  std::array<int32_t, MAX_BATTI> batPara{};   // mode, sound or track id, or the label's index
  std::array<float, MAX_BATTI> batParf{};     // tail width, or music volume
  std::array<int32_t, MAX_BATTI> batLast{};   // repeats left for a LOOP; -1 endless
  std::array<int32_t, MAX_BATTI> batTimes{};  // repeats a LOOP was added with
  float battiCount = 0;                       // the script clock, seconds since the script started
  bool IsPeriod = false;
  bool IsBattiEnd = false;

  // The image fade.
  struct ImageFade {
    FADE_MODE mode = FADE_MODE::MODE_NOP;
    float count = 0;
    float term = 0;
    float remainTime = -1;  // display time left before an automatic fade-out; -1 no limit
  };
  ImageFade fade;

  std::shared_ptr<oil::Texture> texture;
  oil::Rect worldRect;  // the world area the main camera shows (see InitScreen)

  // Balloon tail: point 0 the tip (width 0), point 1 the base under the picture.
  TAIL_MODE modeTail = TAIL_MODE::NONE;
  float tailCount = 0, tailTerm = 0;
  oil::Vector3 tailFr, tailTo;
  oil::Vector3 tailPos;  // the tip's present world position
  oil::Ref<oil::GameObject> tailTargetObj;
  oil::Ref<oil::LineRenderer> objTail;

  oil::Vector3 basePosition, baseSize;  // recorded by SetStack
  oil::TextAnchor anchor = oil::TextAnchor::MiddleCenter;

  Tween move, zoom, rotate;
  oil::Vector3 defaultScale{0, 0, 0};  // what zooms are relative to; the fittings set it

  bool IsColor = false;
  float colorCount = 0;
  oil::Color colorFr, colorTo;
  float colorTerm = 0;

  oil::Ref<oil::Canvas> canvasGUI;
  oil::Ref<oil::RawImage> cmpRaw;

  inline static const std::string TEMPLATE = "PreFab/Signboard/Signboard";

  Signboard() { BattiReset(); }
  static void Describe(oil::TypeBuilder<Signboard>&) {}

  // A new signboard from TEMPLATE on "CanvasGUI", with an empty script, hidden; none (logged)
  // when the template is missing or broken.
  static Signboard* Make();

  // Script entries. `time` is when the entry fires on the script clock, `term` how long its
  // animation takes (0: at once). A full table drops the entry and logs it.
  void AddMove(float time, float term, oil::Vector3 pos,
               SMOOTH_MODE mode = SMOOTH_MODE::SMOOTH_STEP);  // to viewport point pos (x, y)
  void AddZoom(float time, float term, oil::Vector3 scl,
               SMOOTH_MODE mode = SMOOTH_MODE::SMOOTH_STEP);  // to scl times defaultScale
  void AddZoom(float time, float term, float scl, SMOOTH_MODE mode = SMOOTH_MODE::SMOOTH_STEP);
  void AddRotate(float time, float term, oil::Vector3 ang,
                 SMOOTH_MODE mode = SMOOTH_MODE::SMOOTH_STEP);  // Euler degrees
  void AddColor(float time, float term, oil::Color col);
  void AddFadeIn(float time, float term);
  void AddFadeOut(float time, float term);
  void AddScreenFadeIn(float time, float term, oil::Color col);
  void AddScreenFadeOut(float time, float term, oil::Color col);
  // Flashes the screen until a flash stop; `term` is the flash speed.
  void AddScreenFlash(float time, float term, oil::Color col);
  void AddScreenFlash(float time);  // the flash stop
  // The tail tip moves to the world point pos; wid is the base's width in world units.
  void AddTailMove(float time, float term, oil::Vector3 pos, float wid, oil::Color colT,
                   oil::Color colB);
  void AddTailBack(float time, float term);
  void AddStack(float time);
  void AddTexture(float time, const std::string& textureName);
  void AddSound(float time, GameSE clp);
  void AddSound(float time, Sound::SE clp);
  void AddMusic(float time, GameBGM clp);
  void AddMusicPitch(float time, GameBGM clp, float pitch, float vol);
  void AddPeriod(float time);
  void AddEnd(float time);
  void AddLabel(float time, const std::string& label);
  // Back to the label's time when the clock reaches `time`: endlessly with times -1,
  // otherwise times + 1 rewinds, so the stretch plays times + 2 times in all. The label
  // must have been added before; without it the loop returns to the time of entry 0.
  void AddLoop(float time, const std::string& label, int32_t times = -1);

  // The lowest free index, or -1 when the table is full.
  int GetEmptyIndex() const;
  // Empties the table and stops every animation; removes the tail.
  void BattiReset();
  // Carries out the LOOP entry idx (the playback calls it when the loop is due).
  void BattiLoop(int idx);

  // Resets, places the picture at viewport point pos (x, y) unscaled, unturned and
  // invisible (colour clear) and shows its object, ready for a new script.
  void Init(oil::Vector3 pos);
  // Resets and hides: how callers put a signboard away.
  void Init();
  // Init(), and playback stops.
  void Disable();
  // A fresh, empty script on the picture as it looks now.
  void Cont();
  // Sets the script clock only; fired entries stay fired.
  void Rewind(float clock);

  // Image fades (white with a varying alpha): in over trm seconds, then out again after
  // trmDisp seconds of display (-1 never); out over trm seconds, switching the image off.
  void FadeIn(float trm, float trmDisp = -1);
  void FadeOut(float trm);
  // Records the world position and local scale in basePosition and baseSize.
  void SetStack();
  // "Texture/Signboard/" + textureName; the object is renamed "Signboard_" + textureName.
  void SetTexture(const std::string& textureName);
  void SetTexture(std::shared_ptr<oil::Texture> tex);
  // Sizes the image to a fraction of the screen width (height) keeping the texture's shape;
  // the base and local scale become 1.
  void SetScaleFitX(float rate);
  void SetScaleFitY(float rate);
  // Multiplies the base scale, which becomes the local scale.
  void SetScale(oil::Vector3 scl);
  // Shrinks the base scale to the visible world area, leaving the fraction `play` free.
  void SetScaleAdjustInScreen(oil::Vector2 play);
  void SetAnchor(oil::TextAnchor anc) { anchor = anc; }
  // The tail tip follows obj (read again every frame) once a tail is out.
  void SetTailObject(oil::GameObject* obj) { tailTargetObj = obj; }
  // Measures the world area that the main camera shows into worldRect.
  void InitScreen();
  // Once the screen has settled at another size: the picture, its moves and its size carried
  // over, so that it keeps its place and share of the screen. The frame step does this.
  void FollowScreen();

  // Starting an animation; a term of 0 sets the value at once.
  void MoveTarget(oil::Vector3 pos, float term, SMOOTH_MODE mode);
  void ZoomTarget(oil::Vector3 scl, float term, SMOOTH_MODE mode);
  void RotateTarget(oil::Vector3 ang, float term, SMOOTH_MODE mode);
  void ColorChange(oil::Color col, float term);
  void TailMove(oil::Vector3 posTail, float term, float wid, oil::Color colT, oil::Color colB);
  void TailBack(float term);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Writes a new entry at the lowest free index; the index, or -1 when the table is full.
  int AddEntry(ACTION act, float time);
  void Fire(int idx);
  void StepMove(float dt);
  void StepZoom(float dt);
  void StepRotate(float dt);
  void StepTail(float dt);
  void Update_GUI(float dt);
  void StepColor(float dt);
  void StepFade(float dt);
  void SetImageColor(oil::Color col);
  void SetImageOn(bool on);
  void SetImageSize(oil::Vector2 size);
  oil::Vector2 TextureSize() const;
  // The world point under the picture's place on the screen, and the tail base beside it.
  oil::Vector3 BoardWorldPoint() const;
  void PlaceTailBase();
  void SetTailTip(oil::Vector3 p);
  void RemoveTail();
  // Carries the pixel values over by the factors k (none: nothing to do). The operations that
  // work pixels out afresh carry the others to the present screen first, settled or not.
  void CarryOver(std::optional<oil::Vector2> k);
  void CarryToPresentScreen() { CarryOver(screenFollow_.TakeNow()); }

  oil::ScreenFollow screenFollow_;
  bool fitByHeight_ = false;  // the size follows the screen's height, not its width
};
