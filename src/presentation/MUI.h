#pragma once
// Screen-wide services on the scene object "System": screen facts (density, size in inches,
// aspect, safe area), full-screen fades and flashes drawn as an overlay, fit rates between the
// reference screen, GUI pixels, viewport and world units, and fitting the camera and a
// background to the screen. Nearly all state is static so that any behaviour reaches it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector.h"
#include "platform/device/Application.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class MyButton;
class MyCanvas;
class Signboard;

class MUI : public oil::Behaviour {
 public:
  // The plane the main camera looks at.
  enum class PLANE : int32_t { FREE = -1, XY = 0, XZ = 1 };
  enum class TELOP_MODE : int32_t { NOP = -1, FADE_IN = 0, SCROLL = 1, FADE_OUT = 2 };

  // Set on the behaviour in the scene.
  oil::SystemLanguage TestLanguage = oil::SystemLanguage::Unknown;
  float Dpi = 0;  // density to use when the platform reports none
  int32_t tFrameRate = 60;

  inline static oil::Ref<oil::Canvas> canvasGUI;  // on "CanvasGUI", parent of screen overlays
  inline static PLANE planeMode = PLANE::FREE;
  inline static oil::Vector2 defaultScreenSize{0, 0};  // reference size in GUI pixels
  inline static float aspectRatio = 0;
  inline static oil::Rect safeArea;          // screen pixels, from the bottom left
  inline static oil::Rect safeAreaViewport;  // the same in viewport units
  inline static float dpi = 0;
  inline static float screenInch = 0;
  // Reads the screen facts above again, after the screen changed size.
  static void ReadScreen();

  inline static std::shared_ptr<oil::Texture> fadeTexture;
  inline static float fadeSpeed = 1;
  inline static float fadeCount = -1;
  inline static oil::Color fadeColor = oil::Color::black();
  inline static bool IsFade = false;
  inline static bool IsFadeIn = false;

  inline static std::shared_ptr<oil::Texture> flashTexture;
  inline static float flashSpeed = 1;
  inline static float flashCount = -1;
  inline static oil::Color flashColor = oil::Color::black();
  inline static bool IsFlash = false;
  inline static bool flashStop = false;
  inline static int32_t flashTurn = 0;

  // Dialog state.
  inline static oil::Ref<MyCanvas> scrDialog;
  inline static bool IsDialog = false;
  inline static std::string dialogKey;
  // Dialogs that were waiting when another opened over them, the last one nearest the top.
  // Each gets its turn again, topmost first, once the one above it has answered.
  struct WaitingDialog {
    oil::Ref<MyCanvas> canvas;
    std::string key;
  };
  inline static std::vector<WaitingDialog> dialogsBeneath;

  // Toast, telop and balloon state.
  inline static std::shared_ptr<oil::Template> PfToast;
  inline static TELOP_MODE telopMode = TELOP_MODE::NOP;
  inline static oil::Ref<oil::GameObject> objTelop;  // the band, under canvasGUI
  inline static oil::Ref<oil::Text> txtTelop;        // the band's descendant "Text"
  inline static oil::Ref<oil::Graphic> graTelop;     // the band's image or raw image
  inline static float telopSpeed = 500;              // pixels per second
  inline static float telopCount = 0;
  inline static bool telopLoop = false;
  inline static std::vector<std::string> balloonLanguage;

  static void Describe(oil::TypeBuilder<MUI>& t);

  // Fades: in runs from covered to clear and then stops; out covers and stays covered.
  static void FadeIn(float sec, oil::Color col);
  static void FadeOut(float sec, oil::Color col);
  // Flashes in cycles of 2 / spd seconds; turn N >= 1 gives N cycles, 0 one, negative until
  // FlashStop, which lets the running cycle finish.
  static void FlashStart(float spd, oil::Color col, int32_t turn);
  static void FlashStart(float spd, oil::Color col) { FlashStart(spd, col, -1); }
  static void FlashStop() { flashStop = true; }
  // One overlay pass of the fade and of the flash: advances by dt and gives the tint to draw
  // with, or none when nothing is drawn.
  static std::optional<oil::Color> AdvanceFade(float dt);
  static std::optional<oil::Color> AdvanceFlash(float dt);

  static void BgAdjustToFullScreen(const std::string& objectName);
  static void CameraAdjust(oil::Vector3 posA, oil::Vector3 posB);
  // Gives the raw image on obj square tiles, `loops` repeats along the shorter screen side.
  static void SetUVRectByScreenAspect(oil::GameObject& obj, float loops);
  static oil::Rect GetUVRectByScreenAspect(float loops);

  static oil::Rect GetGuiRect(float x, float y, float w, float h);
  static int32_t GetGuiPixelW(int32_t width);
  static int32_t GetGuiPixelH(int32_t height);
  static oil::Vector2 GetFitRate(float rateX, float rateY);
  static float GetFitRateX(float rateX);
  static float GetFitRateY(float rateY);
  // True when the main camera looks down at the x-z plane (pitch of 45 degrees or more).
  static bool IsCameraLookingDown();

  static void GuiBatchTowColumns(const std::string& txt1, const std::string& txt2,
                                 const std::string& sty1, const std::string& sty2,
                                 int32_t subjectWidth);

  // The size of an interface rectangle.
  static float GetWidth(const oil::RectTransform& rect) { return rect.sizeDelta().x; }
  static float GetHeight(const oil::RectTransform& rect) { return rect.sizeDelta().y; }
  static void SetWidth(oil::RectTransform& rect, float width) {
    rect.SetSizeDelta({width, rect.sizeDelta().y});
  }
  static void SetHeight(oil::RectTransform& rect, float height) {
    rect.SetSizeDelta({rect.sizeDelta().x, height});
  }
  static void SetSize(oil::RectTransform& rect, float width, float height) {
    rect.SetSizeDelta({width, height});
  }

  // Dialogs: at most one takes the input. A dialog is a canvas from "Menu/" + nam, named
  // "Dialog_" + key, built from mes and btn (see MyCanvas); poll it once a frame with
  // DialogUpdate while IsDialog, until the answer ("0", "1", ..., a built-in button's name or
  // "ScreenCancel") comes, once. An answered dialog fades out by itself. The first form makes
  // a fresh canvas that is destroyed after its fade-out; the second keeps the canvas in obj
  // for the next opening, which shows its first build again. A template that is missing or
  // not a canvas is logged and nothing changes. A dialog opened while another waits is drawn
  // over it and answered first; the one beneath waits for its turn (DialogResume).
  static void DialogSetup(const std::string& key, const std::string& mes, const std::string& nam,
                          const std::vector<std::string>& btn);
  static void DialogSetup(const std::string& key, oil::Ref<oil::GameObject>& obj,
                          const std::string& mes, const std::string& nam,
                          const std::vector<std::string>& btn);
  static std::string DialogUpdate() { return DialogUpdate("", nullptr); }
  // cenBtn, the button that opened the dialog, is released when the answer comes.
  static std::string DialogUpdate(MyButton* cenBtn) { return DialogUpdate("", cenBtn); }
  // pushButton answers in place of the canvas, without closing it.
  static std::string DialogUpdate(const std::string& pushButton, MyButton* crnBtn);
  static void DialogClose();
  static void DialogDestroy();
  // Once a frame, before IsDialog is read: when no dialog waits on top, the one beneath it
  // (if any is left) takes the input again. An answer's handler may open a follow-up first,
  // which then comes before it.
  static void DialogResume();
  // The dialog waiting on top and every one beneath it go at once.
  static void DialogDestroyAll();
  // True for a dialog that waits beneath another: it takes no input meanwhile.
  static bool IsDialogBeneath(const MyCanvas& canvas);
  // A canvas from "Menu/" + nam with message key and no buttons, run by the caller; none when
  // the template is missing or not a canvas.
  static MyCanvas* MenuSetup(const std::string& key, const std::string& nam);

  static void BalloonSetLanguage(const std::string& lang);
  static void TelopUpdate();
  // Telop: a band across the screen at viewport height y, hgt of the screen high, that fades
  // in for a second, lets mes scroll through from right to left at spd screen widths per
  // second and fades out for a second; flgLoop starts it again. The band comes from
  // "PreFab/" + res the first time and is reused (whatever res) until TelopClose; a new setup
  // restarts it from the fade-in. TelopUpdate runs it, once a frame.
  static void TelopSetup(const std::string& mes, float y, float hgt, float spd, bool flgLoop,
                         const std::string& res = "Telop/Telop");
  static void TelopClose();
  // Toast: a small box with mes that fades in, stays and fades out by itself (3.5 s in all),
  // at the template's place or centred on the screen point of the world point pos. A new
  // toast replaces the one on screen at once.
  static void ShowToast(const std::string& mes);
  static void ShowToast(const std::string& mes, oil::Vector3 pos);
  // The language tag of balloon pictures: Localize's footerMulti when balloonLanguage lists
  // it, "" for "", else "(Eng)".
  static std::string BalloonGetLanguageFooter();
  // Speech balloon on scr: the picture "Balloon" + footer + "/" + materialName, three quarters
  // of the screen wide, in the half of the screen away from the world point pos (or at the
  // viewport point bln), with a white tail that reaches out to pos (or follows obj); it pops
  // up and then breathes until scr is initialised again. hgt goes with the placement for
  // callers' sake and does not change it.
  static void BalloonSetup(Signboard& scr, const std::string& materialName, oil::Vector3 pos,
                           float hgt);
  static void BalloonSetup(Signboard& scr, const std::string& materialName, oil::GameObject& obj,
                           float hgt);
  static void BalloonSetup(Signboard& scr, const std::string& materialName, oil::Vector2 bln,
                           oil::Vector3 pos, float hgt);
  static void BalloonSetup(Signboard& scr, const std::string& materialName, oil::Vector2 bln,
                           oil::GameObject& obj, float hgt);
  // The balloons' common script: shown at once, a pop to 1.2 and back, then an endless
  // breath to 1.1 and back every 2 seconds.
  static void BalloonSetFooter(Signboard& scr);

 protected:
  void Awake() override;
  void Start() override;
  void OnGUI() override;

 private:
  static void ReadSafeArea();
  static void ReadScreenSize();
  static void StartFade(float sec, oil::Color col, bool fadeIn);
};
