#pragma once
// The behaviour on the root of every menu and dialog. A canvas is built once from a compact
// definition (a message and button entries, see Definition below), fades in and out in a
// zoom or pop-up style over a dimming backdrop, shows and folds its built-in buttons, and
// keeps the last press for the scene handler to poll with GetPushButton: "0" to "19" for
// built buttons, "#Escape" for the back, home and menu keys, "ScreenCancel" for a tap beside
// a dialog (held back for SCREEN_CANCEL_DELAY seconds) and the fixed names of built-in
// buttons. Interface objects never call back into the game.
//
// Template structure (names matched exactly): a direct child "Panel" (rect and group) with
// all content, an optional direct child "FadePanel" (backdrop image), optional descendants
// "TextMessage", "MainImage" and "PanelLine_00" to "PanelLine_09" (one layout row each, its
// first child the row's button template with a child "Text"), and built-in buttons named as
// in BUTTON_NAMES.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Vector.h"
#include "platform/device/Application.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "widgets/MyButton.h"

namespace oil {
class CanvasGroup;
class Image;
class LayoutElement;
class RawImage;
class RectTransform;
class Text;
}  // namespace oil

class MyCanvas : public oil::Behaviour {
 public:
  // Bit 1 icon at the left, bit 2 icon at the right; 4 icon only.
  enum class ICON : int32_t { NON = 0, LEFT = 1, RIGHT = 2, LEFT_RIGHT = 3, CENTER = 4 };
  enum class MODE : int32_t { STANDBY = 0, FADE_IN = 1, INPUT = 2, FADE_OUT = 3 };
  enum class TRANS : int32_t { NOP = 0, MOVE = 1, ROTATE = 2, ZOOM = 4 };  // bits
  enum class FADE_EFFECT : int32_t { NOP = 0, ZOOM = 1, POPUP = 2 };
  // Bits: 1 swing, 2 bubble, 4 swell.
  enum class EFFECT : int32_t {
    NOP = 0,
    SWING = 1,
    BUBBLE = 2,
    SWING_BUBBLE = 3,
    SWELL = 4,
    SWING_SWELL = 5
  };

  static constexpr float SCREEN_CANCEL_DELAY = 1.5f;
  static constexpr int MAX_ROWS = 10;               // "PanelLine_00" to "PanelLine_09"
  static constexpr int MAX_REPORTING_BUTTONS = 20;  // "0" to "19"; later buttons report nothing
  static constexpr float SEPARATOR_HEIGHT = 10;
  // A row of captions only, right under the icons it names, unless the definition sets one.
  static constexpr float CAPTION_ROW_HEIGHT = 34;

  // One button entry of a definition: prefix, key, optional "_", optional "(" height ")",
  // optional "|". Prefixes: "{" icon at the left, "}" at the right, "#" both, "@" icon only.
  // "_" makes a caption (not pressable, no background); "|" ends the row, and a height in
  // parentheses just before it sets that row's height. "-" alone is a separator row.
  struct Entry {
    ICON icon = ICON::NON;
    bool rowEnd = false;
    bool caption = false;
    bool separator = false;
    std::string key;    // the entry as cut: the label's key and the icon's name
    std::string label;  // the key's text, or the key itself when it has none
  };
  struct Definition {
    std::vector<Entry> entries;
    std::vector<int> rowCount;   // entries per row
    std::vector<int> rowHeight;  // 0: as designed

    // Reads the entries in order. An empty entry has no meaning and is left out; a height
    // that is not a whole number is logged and ignored.
    static Definition Parse(const std::vector<std::string>& btn);
    int CountOf(int row) const;
    int HeightOf(int row) const;
    // The row holds captions only (the texts under a row of icon buttons).
    bool CaptionsOnly(int row) const;
  };
  // The picture of an icon: "Texture/Button/" + IconName(key).
  static std::string IconName(const std::string& key);
  // The name of built button n: "Button_00", "Button_01"...
  static std::string ButtonName(int n);
  // Built-in buttons a canvas looks for, by object name.
  static constexpr std::array<const char*, 30> BUTTON_NAMES = {
      "LeaderBoard",      "Achievements", "GooglePlus", "MyAdBanner", "MuteSound",
      "MuteMusic",        "Help",         "Share",      "ShareSNS",   "ShareUnder",
      "ShareUnderSNS",    "Review",       "Video",      "Setting",    "Cancel",
      "MuteNotification", "Pulldown",     "Language",   "InitSave",   "Velkaris",
      "VelkarisHelp",     "VelkarisUL",   "HelpUL",     "HelpUR",     "HelpDR",
      "MenuUL",           "MenuDL",       "QuitUL",     "QuitUR",     "QuitDL"};

  // Set on the canvas in its template or scene.
  bool dialogMode = false;  // a press starts the fade-out; the fade-out locks game touches
  bool doLocalize = true;
  bool removeNeedless = true;  // hide an absent message and destroy rows left empty
  float termFadeIn = 0.5f;
  float termFadeOut = 0.5f;
  EFFECT effect = EFFECT::NOP;
  FADE_EFFECT fadeEffect = FADE_EFFECT::ZOOM;
  MyButton::EFFECT buttonEffect = MyButton::EFFECT::NONE;
  std::vector<oil::Ref<oil::RawImage>> localizeImage;  // pictures exchanged per language
  std::vector<std::string> localizeFolder;             // asset folder of each picture
  float ScaleFadeIn = 1;
  float ScaleFadeOut = 1.2f;
  // The backdrop's alpha once faded in: a dialog without a panel of its own (the help
  // pages) dims more, so that no text behind it reads beside its own.
  float backdropAlpha = 0.5f;
  bool withDestroy = false;  // destroy the canvas object at the end of its fade-out

  MODE mode = MODE::STANDBY;
  std::string lastPushButton;  // the press not yet collected
  float lastValue = 0;         // last value of a slider or switch

  static void Describe(oil::TypeBuilder<MyCanvas>& t);

  // Builds the canvas once from the definition and starts its fade-in; later calls only
  // show the first build again.
  void Setup(const std::string& mes, const std::vector<std::string>& btn);
  void SetupPosition(oil::Vector2 pos);
  // Shows the check mark at the left of built button n (the choice in force), or takes it
  // away; nothing when there is no such button.
  void MarkButton(int n, bool on);

  void FadeIn();
  // Shown at once: the fade-in completes on the next frame.
  void Display();
  void FadeOut();
  // Hidden at once: the fade-out completes on the next frame.
  void Disable();

  // The press not yet collected, "#Escape" when the back, home or menu key went down this
  // frame with no press pending and no dialog open, else "". A dialog fades out on its answer.
  std::string GetPushButton();
  // GetPushButton, with a fallback press and the corner button that opened the menu to
  // release (when flgSelCan) once something was pressed.
  std::string MenuUpdate() { return MenuUpdate("", nullptr, false); }
  std::string MenuUpdate(MyButton* cenBtn, bool flgSelCan) {
    return MenuUpdate("", cenBtn, flgSelCan);
  }
  std::string MenuUpdate(const std::string& pushButton, MyButton* crnBtn, bool flgSelCan);
  // The same; a press "name:number" gives "name" and the number in pul (0 otherwise).
  std::string MenuUpdate(int32_t& pul) { return MenuUpdate("", nullptr, false, pul); }
  std::string MenuUpdate(MyButton* cenBtn, bool flgSelCan, int32_t& pul) {
    return MenuUpdate("", cenBtn, flgSelCan, pul);
  }
  std::string MenuUpdate(const std::string& pushButton, MyButton* crnBtn, bool flgSelCan,
                         int32_t& pul);

  // Records a press while the canvas takes input.
  void OnCLick(const std::string& mes);
  void OnValueChanged(float val);
  void OnValueChanged(bool) {}
  // What content binds: a value as text ("true" and "false" from switches carry none).
  void OnValueChangedFromContent(const std::string& value);

  // Timed transforms of the panel; they share the fades' clock.
  void Move(oil::Vector3 pos, float trm);
  void Rotate(oil::Vector3 ang, float trm);
  void Zoom(oil::Vector3 scl, float trm);

  // Follows a language change: reloads the texts and per-language pictures, and translates
  // the collected texts again.
  void ReAwake();
  void ReStart();

  bool isReady() const { return isReady_; }
  float cancelCount() const { return cancelCount_; }
  oil::GameObject* panel() const { return objPanel.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Build.
  void ShowMessage(const std::string& mes);
  void BuildButtons(const Definition& def);
  void RemoveNeedlessRows(const Definition& def);
  void AddIcon(oil::GameObject& objBtn, const std::string& templateName, oil::Vector3 pos,
               const std::shared_ptr<oil::Texture>& tex);
  void LocalizeTextComponent(oil::GameObject& obj, bool flgRe);
  void CollectTexts(oil::GameObject& obj);
  bool IsRemembered(const oil::Text& text) const;
  void RememberText(oil::Text& text, const std::string& key);
  void LoadLocalizedImage(size_t i);
  static std::string TextureName(const oil::Texture& tex);

  // Lifecycle.
  void Fade(MODE fadeMode, float trm);
  void CloseOpenPulldowns();
  void FadeInStep();
  void FadeOutStep();
  void StartTransform(TRANS bit, float trm);
  void TransformStep();
  void PanelEffects();
  void SetFadeLook(float backdropShown, float groupAlpha, float scale);
  void SetGroupAlpha(float alpha);

  bool isReady_ = false;
  float count = 0;
  float cancelCount_ = 0;
  TRANS transMode = TRANS::NOP;
  oil::Vector3 posFr, posTo, sclFr, sclTo, angFr, angTo;
  float termTtans = 0;
  oil::Ref<oil::GameObject> objPanel;
  oil::Ref<oil::RectTransform> cmpTraPnl;
  oil::Ref<oil::GameObject> objImage;
  oil::Ref<oil::RectTransform> cmpTraImg;
  oil::Ref<oil::LayoutElement> cmpLayElm;
  float sizeTextureW = 0, sizeTextureH = 0;
  oil::Ref<oil::Image> imgFade;
  oil::Color fadeColor = oil::Color::clear();
  oil::Vector3 defaultScale;
  oil::Ref<oil::CanvasGroup> canGrp;
  std::array<oil::Ref<MyButton>, BUTTON_NAMES.size()> scrButton;
  float cntEff = 0;
  std::vector<oil::Ref<oil::Text>> localizeText;
  std::vector<std::string> localizeTextLabel;
  std::vector<std::string> localizeImageLabel;
  oil::SystemLanguage lastLanguage = oil::SystemLanguage::Unknown;
};

OIL_ENUM_NAMES(MyCanvas::MODE, {"STANDBY", MyCanvas::MODE::STANDBY},
               {"FADE_IN", MyCanvas::MODE::FADE_IN}, {"INPUT", MyCanvas::MODE::INPUT},
               {"FADE_OUT", MyCanvas::MODE::FADE_OUT});
OIL_ENUM_NAMES(MyCanvas::FADE_EFFECT, {"NOP", MyCanvas::FADE_EFFECT::NOP},
               {"ZOOM", MyCanvas::FADE_EFFECT::ZOOM}, {"POPUP", MyCanvas::FADE_EFFECT::POPUP});
OIL_ENUM_NAMES(MyCanvas::EFFECT, {"NOP", MyCanvas::EFFECT::NOP}, {"SWING", MyCanvas::EFFECT::SWING},
               {"BUBBLE", MyCanvas::EFFECT::BUBBLE},
               {"SWING_BUBBLE", MyCanvas::EFFECT::SWING_BUBBLE}, {"SWELL", MyCanvas::EFFECT::SWELL},
               {"SWING_SWELL", MyCanvas::EFFECT::SWING_SWELL});
