/*
 * Runs a menu canvas through its life: hidden, fading in, taking presses, fading out. FadeIn,
 * Display and FadeOut set the mode and its clock through Fade, and Update then advances the fade
 * frame by frame. A press waits in lastPushButton until the scene polls it with GetPushButton or
 * MenuUpdate, which clears it; a second press before the poll replaces the first. Awake records
 * the base names of the per-language pictures and Start translates the texts, while a later
 * language change is picked up when the next fade-in begins.
 */
#include "widgets/MyCanvas.h"

#include <charconv>

#include "game/GameHooks.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/device/Input.h"
#include "platform/scene/Assets.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RawImage.h"
#include "presentation/MUI.h"
#include "services/Localize.h"
#include "util/MyObject.h"

void MyCanvas::Describe(oil::TypeBuilder<MyCanvas>& t) {
  // The quoted names are separate from the C++ ones: "OnValueChanged" leads to the text version,
  // so renaming a member does not rename what content binds to.
  t.Field("dialogMode", &MyCanvas::dialogMode)
      .Field("doLocalize", &MyCanvas::doLocalize)
      .Field("removeNeedless", &MyCanvas::removeNeedless)
      .Field("termFadeIn", &MyCanvas::termFadeIn)
      .Field("termFadeOut", &MyCanvas::termFadeOut)
      .Field("effect", &MyCanvas::effect)
      .Field("fadeEffect", &MyCanvas::fadeEffect)
      .Field("buttonEffect", &MyCanvas::buttonEffect)
      .Field("localizeImage", &MyCanvas::localizeImage)
      .Field("localizeFolder", &MyCanvas::localizeFolder)
      .Field("ScaleFadeIn", &MyCanvas::ScaleFadeIn)
      .Field("ScaleFadeOut", &MyCanvas::ScaleFadeOut)
      .Field("backdropAlpha", &MyCanvas::backdropAlpha)
      .Field("withDestroy", &MyCanvas::withDestroy)
      .Method("OnCLick", &MyCanvas::OnCLick)
      .Method("OnValueChanged", &MyCanvas::OnValueChangedFromContent);
}
OIL_REGISTER_COMPONENT(MyCanvas)

void MyCanvas::OnValueChangedFromContent(const std::string& value) {
  float val = 0;
  const char* end = value.data() + value.size();
  auto [ptr, ec] = std::from_chars(value.data(), end, val);
  // The whole text must be a number: "0.75" is passed on, while "true", "1.5x" and an empty text
  // leave lastValue alone.
  if (ec == std::errc() && ptr == end) OnValueChanged(val);
}

void MyCanvas::Awake() {
  if (oil::Transform* panel = transform().Find("Panel")) {
    objPanel = &panel->gameObject();
    cmpTraPnl = dynamic_cast<oil::RectTransform*>(panel);
    canGrp = objPanel->GetComponent<oil::CanvasGroup>();
    SetGroupAlpha(0);
  }
  for (size_t i = 0; i < BUTTON_NAMES.size(); ++i)
    if (oil::GameObject* obj = MyObject::GetChildFromAll(gameObject(), BUTTON_NAMES[i]))
      scrButton[i] = obj->GetComponent<MyButton>();
  Localize::LoadLanguageFile(false);
  localizeImageLabel.clear();
  // The labels are taken before any picture is exchanged, as they must be the bare names to which
  // a language suffix is added. A missing picture gets an empty label so that the indices of the
  // lists stay in step.
  for (const auto& image : localizeImage)
    localizeImageLabel.push_back(image && image->texture ? TextureName(*image->texture) : "");
  for (size_t i = 0; i < localizeImage.size(); ++i) LoadLocalizedImage(i);
}

void MyCanvas::Start() {
  if (oil::Transform* backdrop = transform().Find("FadePanel")) {
    imgFade = backdrop->gameObject().GetComponent<oil::Image>();
    if (imgFade) {
      // The designed colour is kept before its alpha is cleared, so the backdrop starts out
      // invisible without losing it.
      fadeColor = imgFade->color;
      imgFade->color.a = 0;
    }
  }
  objImage = MyObject::GetChildFromAll(gameObject(), "MainImage");
  if (objImage) {
    cmpTraImg = dynamic_cast<oil::RectTransform*>(&objImage->transform());
    cmpLayElm = objImage->GetComponent<oil::LayoutElement>();
    auto* raw = objImage->GetComponent<oil::RawImage>();
    if (raw && raw->texture) {
      sizeTextureW = static_cast<float>(raw->texture->width());
      sizeTextureH = static_cast<float>(raw->texture->height());
    }
  }
  if (doLocalize) LocalizeTextComponent(gameObject(), true);
  lastLanguage = Localize::language;
}

void MyCanvas::Update() {
  switch (mode) {
    case MODE::FADE_OUT: FadeOutStep(); break;
    case MODE::INPUT:
      // Counts only while input is taken and stops at the delay, so the equality reached there is
      // enough for OnCLick to let "ScreenCancel" through.
      cancelCount_ = std::min(SCREEN_CANCEL_DELAY, cancelCount_ + oil::Time::deltaTime);
      break;
    case MODE::FADE_IN: FadeInStep(); break;
    case MODE::STANDBY: break;
  }
  if (transMode != TRANS::NOP) TransformStep();
  // The scale is written afresh each frame before the effects run, so they start from defaultScale
  // and not from the last frame's result.
  if (objPanel) objPanel->transform().SetLocalScale(defaultScale);
  PanelEffects();
  cntEff += oil::Time::deltaTime;
  // Keeps the picture's proportions at the laid-out width: a 400 by 200 texture shown 300 wide
  // needs a height of 150. A width of 0 means no texture was found, and the test also prevents a
  // division by zero.
  if (objImage && objImage->activeInHierarchy() && cmpTraImg && cmpLayElm && sizeTextureW > 0)
    cmpLayElm->minHeight = cmpTraImg->rect().width * sizeTextureH / sizeTextureW;
}

// Presses.

void MyCanvas::OnCLick(const std::string& mes) {
  if (mode != MODE::INPUT || MUI::IsDialogBeneath(*this)) return;
  // A tap that comes too early is dropped, not kept for later.
  if (mes == "ScreenCancel" && cancelCount_ < SCREEN_CANCEL_DELAY) return;
  lastPushButton = mes;
}

void MyCanvas::OnValueChanged(float val) {
  if (mode == MODE::INPUT) lastValue = val;
}

std::string MyCanvas::GetPushButton() {
  std::string p = lastPushButton;
  lastPushButton.clear();
  // Only a recorded press closes the dialog; the "#Escape" answer below starts no fade, so the
  // caller has to act on it.
  if (dialogMode && !p.empty()) FadeOut();
  if (p.empty() && !MUI::IsDialog &&
      (oil::Input::GetKeyDown(oil::KeyCode::Home) || oil::Input::GetKeyDown(oil::KeyCode::Escape) ||
       oil::Input::GetKeyDown(oil::KeyCode::Menu)))
    return "#Escape";
  return p;
}

std::string MyCanvas::MenuUpdate(const std::string& pushButton, MyButton* crnBtn, bool flgSelCan) {
  std::string result = GetPushButton();
  // The fallback counts only when the canvas has neither a press of its own nor "#Escape".
  if (result.empty()) result = pushButton;
  if (crnBtn && !result.empty() && flgSelCan) {
    // The switch is set back directly, not through its OnCLick, so its action does not run and no
    // new press is recorded.
    crnBtn->isOn = false;
    crnBtn->ChangeSprite(false);
  }
  return result;
}

std::string MyCanvas::MenuUpdate(const std::string& pushButton, MyButton* crnBtn, bool flgSelCan,
                                 int32_t& pul) {
  std::string result = MenuUpdate(pushButton, crnBtn, flgSelCan);
  pul = 0;
  size_t colon = result.find(':');
  if (colon == std::string::npos) return result;
  // Takes the text up to a second colon or the end: "Stage:12:x" and "Stage:12" both give "Stage"
  // and 12. Without a second colon the length is huge, and substr cuts it to what is left. A text
  // that does not start with a number, or one out of range, gives 0.
  std::string number = result.substr(colon + 1, result.find(':', colon + 1) - colon - 1);
  if (std::from_chars(number.data(), number.data() + number.size(), pul).ec != std::errc()) pul = 0;
  return result.substr(0, colon);
}

// Starting and ending.

void MyCanvas::Fade(MODE fadeMode, float trm) {
  mode = fadeMode;
  count = 0;
  // A term of 0 starts the clock at its end, so the next step finishes the fade. Any other value
  // of trm has no effect here; the length comes from termFadeIn or termFadeOut.
  if (trm == 0) count = fadeMode == MODE::FADE_IN ? termFadeIn : termFadeOut;
  gameObject().SetActive(true);
  // A canvas that was hidden during a language change catches up here; ReAwake records the new
  // language, so this happens once per change.
  if (fadeMode == MODE::FADE_IN && lastLanguage != Localize::language) {
    ReAwake();
    ReStart();
  }
}

void MyCanvas::FadeIn() {
  Fade(MODE::FADE_IN, termFadeIn);
  SetGroupAlpha(0);
  // A press left over from the last showing must not be taken as an answer to this one.
  lastPushButton.clear();
  for (auto& button : scrButton)
    if (button) button->Show();
}

void MyCanvas::Display() {
  Fade(MODE::FADE_IN, 0);
  SetGroupAlpha(0);
  lastPushButton.clear();
  for (auto& button : scrButton)
    if (button) button->Show();
}

void MyCanvas::FadeOut() {
  // A repeated call must not restart the clock of a running fade-out.
  if (mode == MODE::STANDBY || mode == MODE::FADE_OUT) return;
  // Must come before the buttons leave INPUT below, since the pulldowns are closed by a simulated
  // press that OnCLick ignores in any other mode.
  CloseOpenPulldowns();
  Fade(MODE::FADE_OUT, termFadeOut);
  for (auto& button : scrButton)
    if (button && button->mode != MyButton::MODE::NOP && button->mode != MyButton::MODE::FADE_OUT) {
      button->mode = MyButton::MODE::FADE_OUT;
      button->count = 0;
    }
  if (dialogMode) GameHooks::LockTouches(termFadeOut);
}

void MyCanvas::Disable() {
  // A canvas already at rest has no fade to finish, so its object is switched off directly. In
  // other modes, even halfway through a fade-out, the fade is moved to its end.
  if (mode == MODE::STANDBY) {
    gameObject().SetActive(false);
    return;
  }
  CloseOpenPulldowns();
  Fade(MODE::FADE_OUT, 0);
  for (auto& button : scrButton)
    if (button) button->Hide();
}

void MyCanvas::CloseOpenPulldowns() {
  for (auto& button : scrButton)
    if (button && button->type == MyButton::TYPE::PULLDOWN && button->isOn)
      button->OnCLick("MyPulldown");
}

// Language change.

void MyCanvas::ReAwake() {
  oil::Assets::UnloadUnused();
  Localize::LoadLanguageFile(false);
  for (size_t i = 0; i < localizeImage.size(); ++i) LoadLocalizedImage(i);
  lastLanguage = Localize::language;
}

void MyCanvas::ReStart() {
  if (doLocalize) LocalizeTextComponent(gameObject(), false);
}

// The picture of the language in force, else the English one; none when neither exists.
void MyCanvas::LoadLocalizedImage(size_t i) {
  // The three lists run in parallel; a picture without a folder or label entry keeps its texture.
  if (i >= localizeImageLabel.size() || i >= localizeFolder.size() || !localizeImage[i]) return;
  const std::string& label = localizeImageLabel[i];
  const std::string wanted = label + Localize::footerMulti;
  oil::RawImage& image = *localizeImage[i];
  // Nothing is loaded when the label is empty or the wanted picture is already shown. With label
  // "Title" and suffix "(Eng)" the wanted name is "Title(Eng)".
  if (label.empty() || (image.texture && TextureName(*image.texture) == wanted)) return;
  const std::string folder = localizeFolder[i] + "/";
  auto tex = oil::Assets::Load<oil::Texture>(folder + wanted);
  if (!tex) tex = oil::Assets::Load<oil::Texture>(folder + label + "(Eng)");
  image.texture = tex ? tex.value() : nullptr;
}

std::string MyCanvas::TextureName(const oil::Texture& tex) {
  const std::string& path = tex.path();
  size_t slash = path.rfind('/');
  // The part after the last slash: "UI/Menu/Title" gives "Title".
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
