// Title screen, game start and the asset cache.
#include <algorithm>
#include <string>

#include "game/Game.h"
#include "game/Indicator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/MUI.h"
#include "presentation/PopupSpace.h"
#include "presentation/Signboard.h"
#include "services/Localize.h"
#include "services/MIO.h"
#include "services/Music.h"
#include "services/MyAdMob.h"
#include "services/Ranking.h"
#include "services/Sound.h"
#include "util/MyAsset.h"
#include "util/MyObject.h"
#include "util/MyText.h"
#include "util/NumberFormat.h"
#include "widgets/MyButton.h"
#include "widgets/MyCanvas.h"
#include "widgets/MyGuiEffect.h"
#include "widgets/MyScroll.h"

namespace {

// The play canvas's texts, combo log and corner buttons: the score and record texts remember
// where they rest, and the log starts empty.
void FindPlayCanvasParts() {
  if (!Game::canvasPlay) return;
  const oil::GameObject& canvas = Game::canvasPlay->gameObject();
  auto part = [&canvas](const char* name) { return MyObject::GetChildFromAll(canvas, name); };
  auto text = [&part](const char* name) {
    oil::GameObject* o = part(name);
    return o ? o->GetComponent<oil::Text>() : nullptr;
  };
  Game::txtLevel = text("TextLevel");
  Game::txtScore = text("TextScore");
  Game::txtSize = text("TextSize");
  for (oil::Text* t : {Game::txtScore.Get(), Game::txtSize.Get()})
    if (auto* effect = t ? t->gameObject().GetComponent<MyGuiEffect>() : nullptr)
      effect->SetDefaultPosition();
  auto button = [&part](const char* name) {
    oil::GameObject* o = part(name);
    return o ? o->GetComponent<MyButton>() : nullptr;
  };
  Game::menuButton = button("MenuDL");
  Game::helpButton = button("HelpDR");
  oil::GameObject* log = part("ScrollView");
  Game::scrollCombo = log ? log->GetComponent<MyScroll>() : nullptr;
  if (Game::scrollCombo) Game::scrollCombo->Reset();
}

// The walls and the goal line: hidden behind the title, shown for play.
void ShowPool(bool show) {
  for (const auto& part :
       {Game::objWallLeft, Game::objWallRight, Game::objWallBottom, Game::objGoalLine})
    if (part) part->SetActive(show);
}

void SetText(const oil::GameObject& canvas, const char* name, const std::string& value) {
  oil::GameObject* o = MyObject::GetChildFromAll(canvas, name);
  if (oil::Text* text = o ? o->GetComponent<oil::Text>() : nullptr) text->text = value;
}

// The saved game's play time, level, score and record, or dashes without one, each line
// spaced alike ("Level: 2.7 cm", "Level: -- cm"); "Continue" only with a saved game.
void ShowProgress(const oil::GameObject& canvas) {
  auto label = [](const char* key) { return Localize::GetText(key) + ": "; };
  auto size = [](const std::string& number) { return number + " cm"; };
  bool saved = Game::HasSavedGame();
  SetText(canvas, "Text_PlayTime",
          label("PlayTime") + (saved ? MyText::GetTimeString(Game::playTime) : "--:--:--"));
  SetText(canvas, "Text_Level",
          label("Level") + size(saved ? FormatNumber(Game::level, "#0.0") : "--"));
  SetText(canvas, "Text_Score", label("Score") + (saved ? FormatNumber(Game::score, "#0") : "--"));
  SetText(canvas, "Text_Record",
          label("Record") + size(saved ? FormatNumber(Game::recordSize, "#0.00") : "--"));
  SetText(canvas, "Text_Continue", Localize::GetText(saved ? "StartContinue" : "NoSaveData"));
  oil::GameObject* button = MyObject::GetChildFromAll(canvas, "Button_Continue");
  if (auto* ui = button ? button->GetComponent<oil::Button>() : nullptr) ui->interactable = saved;
}

void ShowLogoPicture(Signboard& logo) { logo.SetTexture("Title" + Localize::footer); }

void ShowWelcomeTelop() {
  MUI::TelopSetup(Localize::GetText(Game::level <= 0 ? "Welcome" : "WelcomeBack"), 0.68f, 0.05f,
                  0.5f, true, "Telop/Telop");
}

// The logo turns upright as it rises and grows, flashes with the title call, then swells and
// glows once every ten seconds over the instrumental.
void PlayTitleLogo() {
  Signboard* logo = Game::scrSignboard[0].Get();
  if (!logo) return;
  ShowLogoPicture(*logo);
  logo->Init({0.5f, 0.7f, 0});
  logo->SetScaleFitX(0.9f);
  logo->AddFadeIn(0, 5);
  logo->AddZoom(0, 0, 0.8f);
  logo->AddMove(0, 1.5f, {0.5f, 0.8f, 0});
  logo->AddRotate(0, 0, {0, 0, 359});
  logo->AddZoom(1, 3, 1);
  logo->AddRotate(1, 2, {0, 0, 0});
  logo->AddSound(2.5f, Game::SE::TITLE_CALL);
  // The flash is heard only: the screen's one fade from white is ToTitle's.
  logo->AddSound(2.9f, Game::SE::TITLE_FLASH);
  logo->AddMusicPitch(3, Game::BGM::INST, 0.7f, 0.6f);
  logo->AddLabel(3, "Loop");
  logo->AddZoom(3, 3, 1.1f);
  logo->AddColor(3, 0, {1, 0.5f, 0.2f, 1});
  logo->AddColor(3, 2, {1, 1, 1, 1});
  logo->AddZoom(6, 3, 1);
  logo->AddPeriod(10);
  logo->AddLoop(10, "Loop");
}

// Where the decal comes to rest: at 0.95 of the screen's width, or further in where a wide
// picture would leave the screen at the top of its pulse (1.4 times its size).
float DecalRestX(const Signboard& decal) {
  auto* raw = decal.gameObject().GetComponent<oil::RawImage>();
  oil::RectTransform* rect = raw ? raw->rectTransform() : nullptr;
  if (!rect || oil::Screen::width <= 0) return 0.95f;
  float halfPulse = 0.7f * rect->sizeDelta().x / static_cast<float>(oil::Screen::width);
  return std::min(0.95f, 0.99f - halfPulse);
}

// Once the ending has been seen, "Complete" slides in to the upper right and pulses.
void PlayCompleteDecal() {
  Signboard* decal = Game::scrDecal[0].Get();
  if (!decal) return;
  decal->gameObject().SetActive(false);
  if (!Game::flagClear) return;
  decal->SetTexture("Complete" + Localize::footer);
  decal->Init({0.5f, 1.25f, 0});
  decal->SetScaleFitY(0.05f);
  decal->SetAnchor(oil::TextAnchor::MiddleCenter);
  decal->AddFadeIn(0, 1);
  decal->AddMove(0, 1, {DecalRestX(*decal), 0.75f, 0}, Signboard::SMOOTH_MODE::SMOOTH_STEP);
  decal->AddLabel(0.01f, "Loop");
  decal->AddZoom(0.01f, 0.49f, 1.4f);
  decal->AddZoom(0.5f, 0.5f, 1.25f);
  decal->AddLoop(1, "Loop");
}

}  // namespace

void Game::MakeResourceCache() {
  PfOil = MyAsset::LoadOrLog<oil::Template>("PreFab/Ball");
  PfCursor = MyAsset::LoadOrLog<oil::Template>("PreFab/Cursor");
  PfBurst[0] = MyAsset::LoadOrLog<oil::Template>("PreFab/BallBurst");
  PfBurst[1] = MyAsset::LoadOrLog<oil::Template>("PreFab/BallBurstWave");
  PfRulerStart = MyAsset::LoadOrLog<oil::Template>("PreFab/Ruler/RulerStart");
  PfRuler = MyAsset::LoadOrLog<oil::Template>("PreFab/Ruler/Ruler");
  PfRulerEnd = MyAsset::LoadOrLog<oil::Template>("PreFab/Ruler/RulerEnd");
  PfRulerGauge = MyAsset::LoadOrLog<oil::Template>("PreFab/Ruler/RulerGauge");
  PfWave = MyAsset::LoadOrLog<oil::Template>("PreFab/Wave");
  PfScoreEffect = MyAsset::LoadOrLog<oil::Template>("PreFab/ScoreEffect");
  PfPopup = MyAsset::LoadOrLog<oil::Template>("PreFab/Popup/Popup");
  PopupSpace::keepClear = &Game::PopupKeepClear;
  PfMatOil = MyAsset::LoadOrLog<oil::Material>("Material/Oil");
  PfMatWave = MyAsset::LoadOrLog<oil::Material>("Material/Wave");
  LoadLevelLogos();
}

void Game::ToTitle() {
  scene = SCENE::TITLE;
  oil::Time::timeScale = 1;
  MyObject::DestroyAllByTag("Oil");
  if (canvasPlay) canvasPlay->Disable();
  if (canvasPause) canvasPause->Disable();
  ClearRuler();
  ShowPool(false);
  Music::Stop();
  // The desktop always offers a way to quit, so the quit corner stays.
  if (canvasTitle) {
    canvasTitle->FadeIn();
    ShowProgress(canvasTitle->gameObject());
  }
  MIO::tweetText = GetTweetText();
  PlayTitleLogo();
  PlayCompleteDecal();

  MUI::FadeIn(3, oil::Color::white());
  ShowWelcomeTelop();
  Ranking::ReportTitleBoards(score, level, recordSize, playTime);
  titleFramesToReviewCount = 2;
  if (advertise) advertise->Show();
}

void Game::RetitleInLanguage() {
  if (scene != SCENE::TITLE) {
    ToTitle();
    return;
  }
  // The fade, the logo's entrance and the music go on; what is written changes.
  if (canvasTitle) {
    canvasTitle->ReAwake();
    canvasTitle->ReStart();
    ShowProgress(canvasTitle->gameObject());
  }
  MIO::tweetText = GetTweetText();
  if (Signboard* logo = scrSignboard[0].Get()) {
    ShowLogoPicture(*logo);
    logo->SetScaleFitX(0.9f);
  }
  PlayCompleteDecal();
  ShowWelcomeTelop();
  if (advertise) {
    advertise->DestroyBanner();  // our own banner, in the new language
    advertise->Show();
  }
}

void Game::Update_Title() {
  if (!canvasTitle) return;
  if (titleFramesToReviewCount > 0 && --titleFramesToReviewCount == 0) MIO::DispReviewDialog(false);
  std::string push = canvasTitle->GetPushButton();
  if (push == "New") {
    Sound::Play(Sound::SE::DECIDE);
    if (!HasSavedGame()) ToGameStart(true);
    else
      MUI::DialogSetup("ConfirmNewGame", Localize::GetText("ConfirmNewGame"), "MyDialog",
                       {"{Yes", "{No(120)|"});
  } else if (push == "Continue") {
    ToGameStart(false);
    Sound::Play(Sound::SE::DECIDE);
  } else if (push == "QuitUR_ON") {
    ToSystemMenu();
  }
}

void Game::ToGameStart(bool flgNew) {
  if (flgNew) SaveInit();
  scene = SCENE::PLAY;
  hintDamageCount = 10;
  OilInitialize();
  for (auto& board : scrSignboard)
    if (board) board->Init();
  if (scrDecal[0]) scrDecal[0]->gameObject().SetActive(false);
  if (indicatorTap) indicatorTap->SetActive(false);
  MUI::TelopClose();
  Music::Stop();

  if (canvasTitle) canvasTitle->Disable();
  if (canvasPlay) canvasPlay->FadeIn();
  FindPlayCanvasParts();
  ShowPool(true);
  for (MyButton* button : {menuButton.Get(), helpButton.Get()})
    if (button) button->Release();

  Music::Play(nowBGM, 1, BGM_VOLUME);
  if (advertise) advertise->DestroyBanner();
  Ranking::ReportProgress(ACHIEVEMENT_WELCOME, 100);
  MUI::FadeIn(3, oil::Color::white());
  DispLevel(level);
  DispRecord(0);
  DispScore(score);
  ToLevel(0);  // the game-start screen, which saves the game

  // Like the hints, the first game's help stays for a later run when hints are off.
  if (oil::Application::showHints && !oil::SettingsStore::HasKey("AlreadyPlay")) {
    if (helpButton) {
      helpButton->isOn = true;
      helpButton->ChangeSprite(true);
    }
    ToHelp(false);
    oil::SettingsStore::SetInt("AlreadyPlay", 1);
    if (oil::Status saved = oil::SettingsStore::Save(); !saved)
      oil::Log::Error("first game not noted yet: " + saved.error());
  }
}
