#include "game/Game.h"
#include "game/Indicator.h"
#include "game/ProgressNotice.h"
#include "game/ScreenFit.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "presentation/MUI.h"
#include "presentation/Signboard.h"
#include "services/Localize.h"
#include "services/MyAdMob.h"
#include "services/Ranking.h"
#include "util/MyAsset.h"
#include "widgets/MyCanvas.h"
#include "widgets/MyScroll.h"
#include "widgets/MyTouch.h"

void Game::Describe(oil::TypeBuilder<Game>& t) {
  t.Field("TitleCanvas", &Game::TitleCanvas)
      .Field("PlayCanvas", &Game::PlayCanvas)
      .Field("PauseCanvas", &Game::PauseCanvas)
      .Field("LevelCanvas", &Game::LevelCanvas)
      .Field("warmUpFrame", &Game::warmUpFrame)
      .Field("max", &Game::max);
}
OIL_REGISTER_COMPONENT(Game)

namespace {

template <class T>
T* MakeComponent(const std::string& path) {
  oil::GameObject* object = MyAsset::InstantiateOrLog(path);
  return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
T* ComponentOf(const oil::Ref<oil::GameObject>& object) {
  return object ? object->GetComponent<T>() : nullptr;
}

// The world rectangle that the whole screen shows, from the pixel corners.
oil::Rect WorldRectOfScreen() {
  oil::Camera& cam = *oil::Camera::main();
  oil::Vector3 a = cam.ScreenToWorldPoint({0, 0, 0});
  oil::Vector3 b = cam.ScreenToWorldPoint(
      {static_cast<float>(oil::Screen::width), static_cast<float>(oil::Screen::height), 0});
  return {a.x, a.z, b.x - a.x, b.z - a.z};
}

}  // namespace

void Game::Start() {
  ResetRecord();  // a controller that starts again in the same process starts afresh too
  MUI::planeMode = MUI::PLANE::XZ;
  MUI::defaultScreenSize = {480, 800};
  // Covered in white and clearing only very slowly: the title's own fade uncovers it.
  MUI::FadeIn(1000, oil::Color::white());
  Localize::LoadLanguageFile(false);
  MUI::BalloonSetLanguage("(Eng)");
  screenArea = WorldRectOfScreen();

  scrSignboard[0] = MakeComponent<Signboard>("PreFab/Signboard/Signboard");
  scrSignboard[1] = MakeComponent<Signboard>("PreFab/Signboard/Signboard");
  for (auto& board : scrSignboard)
    if (board) board->Init();
  scrDecal[0] = MakeComponent<Signboard>("PreFab/Signboard/Signboard");

  FindCursorEffect();
  objWallLeft = oil::GameObject::Find("WallLeft");
  objWallRight = oil::GameObject::Find("WallRight");
  objWallBottom = oil::GameObject::Find("WallBottom");
  objGoalLine = oil::GameObject::Find("GoalLine");

  canvasTitle = ComponentOf<MyCanvas>(TitleCanvas);
  canvasPlay = ComponentOf<MyCanvas>(PlayCanvas);
  canvasPause = ComponentOf<MyCanvas>(PauseCanvas);
  canvasLevel = ComponentOf<MyCanvas>(LevelCanvas);

  indicatorTap = MakeComponent<Indicator>("PreFab/Indicator/Tap");
  if (indicatorTap) indicatorTap->SetUp({0.85f, 0.15f}, 0.2f);

  recordSize = 0;
  MakeResourceCache();
  ScreenFit::Setup({-5.5f, 0, -8}, {5.5f, 0, 9.5f}, "PoolFloor");
  if (oil::GameObject* ads = oil::GameObject::Find("Ads")) advertise = ads->GetComponent<MyAdMob>();
  LoadData();
  Ranking::Auth();
  StartKeysAndPad();
}

void Game::Update() {
  float dt = oil::Time::deltaTime;
  if (scene == SCENE::QUIT) {
    quitCount += dt;
    if (quitCount >= 1) {
      oil::Application::Quit();
      return;
    }
  }
  MUI::DialogResume();
  if (Update_Keys()) return;

  int32_t w = warmUpFrame;
  warmUpFrame = w - 1;
  if (w >= 2) return;
  if (w == 1) {
    Start_Camera();
    // The runner's "--start play" skips the title: the saved game's "Continue" when there
    // is one, else "New", exactly as the title's buttons start them.
    if (oil::Application::startMode == "play") ToGameStart(!HasSavedGame());
    else ToTitle();
    return;
  }
  // A window that has changed size for good: the play field again for the new screen, and
  // the ruler along it. Pictures on the interface canvas follow by themselves.
  if (laidOutScreen != oil::Screen::sizeVersion) {
    MUI::ReadScreen();
    Start_Camera();
    if (objGauge) DispLevel(level);
  }

  ProgressNotice::Update();
  MUI::TelopUpdate();
  FadeComboLogUnderPanels();
  ShowNotices();
  if (MUI::IsDialog) {
    Update_GUI();
    return;
  }
  UpdateScene();

  if (!oil::Input::GetMouseButton(0) && touchLock > 0) {
    touchLock -= dt;
    if (touchLock <= 0) {
      touchLock = 0;
      MyTouch::selectedGameObject.Reset();
    }
  }
  UpdateCursorEffect();
  EndBurstChain();

  if (scene == SCENE::PAUSE || scene == SCENE::HELP || IsPause) return;
  HintScoreOnce();
  OilGenerator();
  if (scene == SCENE::TITLE) return;  // the title keeps spawning drops as a backdrop
  FollowScore();
  if (touchLock > 0) return;
  OilStir();
  OilCombine();
  playTime += dt;
}

void Game::UpdateScene() {
  switch (scene) {
    case SCENE::PLAY: Update_Play(); break;
    case SCENE::RECORD: Update_Record(); break;
    case SCENE::HINT: Update_Hint(); break;
    case SCENE::PAUSE: Update_Pause(); break;
    case SCENE::TITLE: Update_Title(); break;
    case SCENE::LEVEL: Update_Level(); break;
    case SCENE::HELP:
    case SCENE::INIT:
    case SCENE::LAUNCH:
    case SCENE::QUIT: break;
  }
}

void Game::EndBurstChain() {
  // The chain has ended once its last burst effect is gone, not when its last drop burst.
  if (!NowBurst || oil::GameObject::FindWithTag("Burst")) return;
  if (scrollCombo) scrollCombo->AddLine("Total = " + std::to_string(comboScore) + "p");
  NowBurst = false;
}
