#pragma once
// The behaviour that runs the game. Its static fields are the shared game-state record that
// drops and effects read and write directly (the layers below reach only what
// game/GameHooks.h offers); its member functions are spread over Game*.cpp by concern, one
// section below per file, each naming the record fields that file writes. Outside Game,
// drops write serialNumber (Oil.cpp) and comboScore (OilBurstDrop.cpp), burst waves write
// combo (OilBurst.cpp).
//
// World: the pool lies in the x-z plane under a camera looking straight down; after the
// layout one world unit is one centimetre of the physical screen. A rectangle is
// (x, y, width, height) with x and width along world x, y and height along world z.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EnumNames.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "services/GameAudioIds.h"
#include "services/Ranking.h"

namespace oil {
class ParticleSystem;
class Text;
}  // namespace oil
class Indicator;
class MyAdMob;
class MyButton;
class MyCanvas;
class MyScroll;
class Signboard;

class Game : public oil::Behaviour {
 public:
  enum class SCENE : int32_t {
    LAUNCH = -2,
    INIT = -1,
    PLAY = 0,
    RECORD = 1,
    HINT = 2,
    PAUSE = 3,
    HELP = 4,
    TITLE = 5,
    LEVEL = 6,
    QUIT = 7
  };
  enum class Hint : int32_t {
    BANISH = 0,
    BURST = 1,
    DAMAGE = 2,
    COMBO = 3,
    DIFFERENT_SIZE = 4,
    HELP = 5,
    LEVEL = 6,
    LEVEL_UP = 7,
    PAUSE = 8,
    POINT = 9,
    RECORD = 10,
    RED_BUBBLE = 11,
    MAX = 12
  };
  // The game's own sounds and music (services/GameAudioIds.h).
  using SE = GameSE;
  using BGM = GameBGM;

  static constexpr float MAX_LEVEL = 99.9f;
  static constexpr float DEFAULT_WALL_WIDTH = 0.5f;
  static constexpr float INTERVAL_STIR_START = 0.5f;
  static constexpr float INTERVAL_STIR_NEXT = 0.5f;
  static constexpr float INTERVAL_STIR_NEXT_SOUND = 0.5f;
  static constexpr float STIR_MIN_DISTANCE = 1.5f;
  static constexpr float SPAWN_INTERVAL = 3.0f;
  static constexpr float BGM_VOLUME = 0.6f;
  // Build configuration: ids of the game service (Config/Services, read by Ranking::Auth at
  // the start) and links to the game's pages.
  inline static const std::string& LEADERBOARD_SCORE = Ranking::ids.leaderboardScore.id;
  inline static const std::string& LEADERBOARD_LEVEL = Ranking::ids.leaderboardLevel.id;
  inline static const std::string& LEADERBOARD_RECORD = Ranking::ids.leaderboardRecord.id;
  inline static const std::string& LEADERBOARD_PLAY_TIME = Ranking::ids.leaderboardPlayTime.id;
  inline static const std::string& ACHIEVEMENT_WELCOME = Ranking::ids.achievementWelcome.id;
  inline static const std::string& ACHIEVEMENT_TUTORIAL = Ranking::ids.achievementTutorial.id;
  inline static const std::string& ACHIEVEMENT_BGM_OFF = Ranking::ids.achievementBgmOff.id;
  inline static const std::string& ACHIEVEMENT_THANK_YOU = Ranking::ids.achievementThankYou.id;
  inline static const std::string& ACHIEVEMENT_SINGING_VOICE =
      Ranking::ids.achievementSingingVoice.id;

  // The shared game-state record as one value: each field with its start-up value, which
  // ResetRecord gives back by assigning a fresh Record.
  struct Record {
    std::string publishSite = "GOOGLE PLAY";
    // The store ids and short links are build configuration (assets/Config/Services.json).
    std::string version = OILPOOL_VERSION;  // the build's one version
    oil::Ref<MyAdMob> advertise;
    SCENE scene = SCENE::INIT;
    float sceneCount = 0;
    SCENE beforeScene = SCENE::PLAY;
    bool IsPause = false;
    float touchLock = 0;
    std::array<oil::Ref<Signboard>, 2> scrSignboard;
    std::array<oil::Ref<Signboard>, 1> scrDecal;
    oil::Rect screenArea;
    oil::Ref<MyCanvas> canvasTitle, canvasPlay, canvasPause, canvasLevel;
    oil::Ref<MyButton> menuButton, helpButton;
    oil::Ref<Indicator> indicatorTap;
    float quitCount = 0;
    int32_t titleFramesToReviewCount = 0;
    float startLevel = 1;
    float clearLevel = 1;
    float level = -1;  // negative: no saved game
    std::string clearMessage;
    float playTime = 0;
    bool flagClear = false;
    float viewportPerCm = 0;
    oil::Vector2 posRuler{0, 0};
    oil::Rect rectSpawn;
    oil::Rect rectStir;
    float wallWidth = DEFAULT_WALL_WIDTH;
    oil::Ref<oil::GameObject> objWallLeft, objWallRight, objWallBottom;
    oil::Ref<oil::GameObject> objGoalLine;
    float limitCombineDistance = 0.2f;
    float limitDifferenceSize = 0.2f;
    float recordSize = 0;
    int32_t serialNumber = 0;
    float maxOilSize = 10;
    float minSpawnOilSize = 0.5f;
    float maxSpawnOilSize = 1.5f;
    float almightyOilSize = 0.5f;
    float burstPossibleSize = 3;
    int32_t combo = 0;
    int32_t comboScore = 0;
    bool NowBurst = false;
    std::array<oil::Ref<oil::GameObject>, 102> objScale;
    oil::Ref<oil::GameObject> objGauge;
    oil::Ref<oil::Text> txtLevel, txtScore, txtSize;
    int32_t score = 0;
    oil::Ref<MyScroll> scrollCombo;
    bool flagPopup = true;
    // Drops big enough to burst wear a mark besides their tint (the pause screen's switch,
    // stored under "BurstMark"; off by default so that the pool keeps its plain look).
    bool flagBurstMark = false;
    std::shared_ptr<oil::Template> PfOil, PfCursor, PfWave, PfRulerStart, PfRuler, PfRulerEnd,
        PfRulerGauge, PfScoreEffect, PfPopup;
    std::array<std::shared_ptr<oil::Template>, 2> PfBurst;
    std::shared_ptr<oil::Material> PfMatOil, PfMatWave;
    std::array<std::shared_ptr<oil::Texture>, 2> PfTexLevel;
    std::array<bool, static_cast<size_t>(Hint::MAX)> flgHint{};
    Hint nowHint = Hint::BANISH;
    int32_t hintDamageCount = 10;
    BGM nowBGM = BGM::INST;
    oil::Ref<oil::GameObject> menuConfirmSuspend, menuHelp, menuLanguageChange;
    // The game's own, not shared: the score, level and start level that the score text and
    // the level-up check last saw in play (FollowScore).
    struct ScoreSeen {
      int32_t score = 0;
      float level = 0, startLevel = 0;
      bool operator==(const ScoreSeen&) const = default;
    };
    std::optional<ScoreSeen> scoreSeen;
  };
  static Record record;
  // The record's fields by the names the game and its tests use.
  inline static std::string& publishSite = record.publishSite;
  inline static std::string& version = record.version;
  inline static oil::Ref<MyAdMob>& advertise = record.advertise;
  inline static SCENE& scene = record.scene;
  inline static float& sceneCount = record.sceneCount;
  inline static SCENE& beforeScene = record.beforeScene;
  inline static bool& IsPause = record.IsPause;
  inline static float& touchLock = record.touchLock;
  inline static std::array<oil::Ref<Signboard>, 2>& scrSignboard = record.scrSignboard;
  inline static std::array<oil::Ref<Signboard>, 1>& scrDecal = record.scrDecal;
  inline static oil::Rect& screenArea = record.screenArea;
  inline static oil::Ref<MyCanvas>& canvasTitle = record.canvasTitle;
  inline static oil::Ref<MyCanvas>& canvasPlay = record.canvasPlay;
  inline static oil::Ref<MyCanvas>& canvasPause = record.canvasPause;
  inline static oil::Ref<MyCanvas>& canvasLevel = record.canvasLevel;
  inline static oil::Ref<MyButton>& menuButton = record.menuButton;
  inline static oil::Ref<MyButton>& helpButton = record.helpButton;
  inline static oil::Ref<Indicator>& indicatorTap = record.indicatorTap;
  inline static float& quitCount = record.quitCount;
  inline static float& startLevel = record.startLevel;
  inline static float& clearLevel = record.clearLevel;
  inline static float& level = record.level;
  inline static std::string& clearMessage = record.clearMessage;
  inline static float& playTime = record.playTime;
  inline static bool& flagClear = record.flagClear;
  inline static float& viewportPerCm = record.viewportPerCm;
  inline static oil::Vector2& posRuler = record.posRuler;
  inline static oil::Rect& rectSpawn = record.rectSpawn;
  inline static oil::Rect& rectStir = record.rectStir;
  inline static float& wallWidth = record.wallWidth;
  inline static oil::Ref<oil::GameObject>& objWallLeft = record.objWallLeft;
  inline static oil::Ref<oil::GameObject>& objWallRight = record.objWallRight;
  inline static oil::Ref<oil::GameObject>& objWallBottom = record.objWallBottom;
  inline static oil::Ref<oil::GameObject>& objGoalLine = record.objGoalLine;
  inline static float& limitCombineDistance = record.limitCombineDistance;
  inline static float& limitDifferenceSize = record.limitDifferenceSize;
  inline static float& recordSize = record.recordSize;
  inline static int32_t& serialNumber = record.serialNumber;
  inline static float& maxOilSize = record.maxOilSize;
  inline static float& minSpawnOilSize = record.minSpawnOilSize;
  inline static float& maxSpawnOilSize = record.maxSpawnOilSize;
  inline static float& almightyOilSize = record.almightyOilSize;
  inline static float& burstPossibleSize = record.burstPossibleSize;
  inline static int32_t& combo = record.combo;
  inline static int32_t& comboScore = record.comboScore;
  inline static bool& NowBurst = record.NowBurst;
  inline static std::array<oil::Ref<oil::GameObject>, 102>& objScale = record.objScale;
  inline static oil::Ref<oil::GameObject>& objGauge = record.objGauge;
  inline static oil::Ref<oil::Text>& txtLevel = record.txtLevel;
  inline static oil::Ref<oil::Text>& txtScore = record.txtScore;
  inline static oil::Ref<oil::Text>& txtSize = record.txtSize;
  inline static int32_t& score = record.score;
  inline static oil::Ref<MyScroll>& scrollCombo = record.scrollCombo;
  inline static bool& flagPopup = record.flagPopup;
  inline static bool& flagBurstMark = record.flagBurstMark;
  inline static std::shared_ptr<oil::Template>& PfOil = record.PfOil;
  inline static std::shared_ptr<oil::Template>& PfCursor = record.PfCursor;
  inline static std::shared_ptr<oil::Template>& PfWave = record.PfWave;
  inline static std::shared_ptr<oil::Template>& PfRulerStart = record.PfRulerStart;
  inline static std::shared_ptr<oil::Template>& PfRuler = record.PfRuler;
  inline static std::shared_ptr<oil::Template>& PfRulerEnd = record.PfRulerEnd;
  inline static std::shared_ptr<oil::Template>& PfRulerGauge = record.PfRulerGauge;
  inline static std::shared_ptr<oil::Template>& PfScoreEffect = record.PfScoreEffect;
  inline static std::shared_ptr<oil::Template>& PfPopup = record.PfPopup;
  inline static std::array<std::shared_ptr<oil::Template>, 2>& PfBurst = record.PfBurst;
  inline static std::shared_ptr<oil::Material>& PfMatOil = record.PfMatOil;
  inline static std::shared_ptr<oil::Material>& PfMatWave = record.PfMatWave;
  inline static std::array<std::shared_ptr<oil::Texture>, 2>& PfTexLevel = record.PfTexLevel;
  inline static std::array<bool, static_cast<size_t>(Hint::MAX)>& flgHint = record.flgHint;
  inline static Hint& nowHint = record.nowHint;
  inline static int32_t& hintDamageCount = record.hintDamageCount;
  inline static BGM& nowBGM = record.nowBGM;
  inline static oil::Ref<oil::GameObject>& menuConfirmSuspend = record.menuConfirmSuspend;
  inline static oil::Ref<oil::GameObject>& menuHelp = record.menuHelp;
  inline static oil::Ref<oil::GameObject>& menuLanguageChange = record.menuLanguageChange;

  // Set in the scene.
  oil::Ref<oil::GameObject> TitleCanvas, PlayCanvas, PauseCanvas, LevelCanvas;
  int32_t warmUpFrame = 5;     // frames left before the layout
  uint32_t laidOutScreen = 0;  // the Screen::sizeVersion the play field was laid out for
  oil::Ref<oil::ParticleSystem> curObj;
  oil::Vector3 stirBefPoint;  // zero: no stir step yet
  float startStir = 0, beforeStir = 0, beforeStirSound = 0;
  std::array<int16_t, 5> stirSoundTable{};
  int16_t stirSoundIndex = 5;  // 5 forces a reshuffle
  int32_t max = 30;            // drops placed at the start of a game
  float countSpawn = 0;        // progress towards the next timed spawn, 0 to 1

  // GameLoop.cpp: start-up and the main loop. Writes scrSignboard, scrDecal, objWallLeft,
  // objWallRight, objWallBottom, objGoalLine, canvasTitle, canvasPlay, canvasPause,
  // canvasLevel, indicatorTap, advertise, screenArea (a first estimate), recordSize (0 before
  // the load), quitCount, touchLock and NowBurst (the end of a chain).
  static void Describe(oil::TypeBuilder<Game>& t);

 protected:
  void Start() override;
  void Update() override;
  // GameLeave.cpp: the player turning away saves and pauses; the program ending saves.
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  void UpdateScene();
  static void EndBurstChain();

 public:
  // Every field of the record back to its start-up value. Game's start-up runs it first; tests
  // run it between worlds.
  static void ResetRecord() { record = Record{}; }

  // GameLayout.cpp: the play field for the physical screen (once, on the fifth frame). Writes
  // wallWidth, rectSpawn, rectStir, screenArea, maxOilSize, minSpawnOilSize, maxSpawnOilSize,
  // almightyOilSize, burstPossibleSize, limitCombineDistance, limitDifferenceSize, startLevel,
  // clearLevel, viewportPerCm and posRuler.
  void Start_Camera();
  // Level roundings with the float remainder: a size that is itself a tenth may stay or move
  // by a tenth depending on its float value (1.5 stays, 1.6 becomes 1.7; 2.3 becomes 2.2).
  static float RoundUpToTenth(float size);
  static float RoundDownToTenth(float lvl);

  // GameTitle.cpp: the asset cache, the title and the game start. Writes PfOil, PfCursor,
  // PfBurst, PfWave, PfRulerStart, PfRuler, PfRulerEnd, PfRulerGauge, PfScoreEffect, PfPopup,
  // PfMatOil, PfMatWave, PfTexLevel, scene, hintDamageCount, txtLevel, txtScore, txtSize,
  // scrollCombo, menuButton and helpButton.
  static void MakeResourceCache();
  static void ToTitle();
  // The title in the language now in force, without starting it over (ToTitle elsewhere).
  static void RetitleInLanguage();
  void Update_Title();
  // Title frames until the title shown last counts towards the review prompt (which saves
  // the store): its second, so that at start-up the first title frame is on screen before
  // anything is written; 0 once counted.
  inline static int32_t& titleFramesToReviewCount = record.titleFramesToReviewCount;
  // flgNew: a new game (the saved one is reset); false continues the saved game.
  void ToGameStart(bool flgNew);

  // GameSpawn.cpp: the one drop maker, the timed spawn and the filled pool of a new game.
  // Writes no record field (countSpawn is the controller's own).
  oil::GameObject* OilGenerate(int16_t type, float scale, float size);
  void OilGenerator();
  void OilInitialize();

  // GameStir.cpp: dragging lays new drops. Writes no record field (the stir fields).
  void OilStir();

  // GameCombine.cpp: a tap merges, refuses, bursts or shakes drops. Writes combo, comboScore,
  // NowBurst and hintDamageCount.
  void OilCombine();

  // GamePopup.cpp: size labels over the pool, what popups keep clear of, and the combo log
  // under the level panel. Writes no record field.
  static void DispPopup(oil::Vector3 pos, const std::string& mes, int32_t id);
  // Screen rectangles of the HUD (texts, ruler, combo-log lines, corner buttons) and of the
  // signs and the telop that show.
  static std::vector<oil::Rect> PopupKeepClear();
  // The combo log fades out while the level panel shows over it.
  static void FadeComboLogUnderPanels();

  // GameScore.cpp: score, level and record. Writes score, level, recordSize, scene, IsPause,
  // sceneCount, touchLock, clearMessage, objScale, objGauge and PfTexLevel.
  static void AddScore(int32_t added);
  // The score text and the level-up check, redone only when the score, the level or the start
  // level (which the points of the next tenth follow) has changed since they were last done
  // in play; the frame step runs it every frame of a running game.
  static void FollowScore();
  static void DispScore(int32_t sco);
  static int32_t GetExpNeedLevelUp(float lvl);
  static void ToLevel(float adder);
  static void ToLevelStart();
  static void Update_Level();
  static void DispLevel(float lvl);
  static void ClearRuler();
  static void DispRecord(float size);
  static void ToNewRecord();
  static void Update_Record();
  // PfTexLevel in the language in force: the game-start and level-up logos.
  static void LoadLevelLogos();

  // GameSave.cpp: the saved game in the settings store. Writes level, score, recordSize,
  // playTime, flagPopup, flagClear, nowBGM and flgHint; reads flagBurstMark too.
  static void LoadData();
  static void SaveData();
  static void SaveInit();
  static void InitHint(bool flag);
  static bool HasSavedGame();

  // GameHint.cpp: hints shown the first time something happens during play. Writes
  // nowHint, beforeScene, scene, IsPause, sceneCount, touchLock (the dismissing tap) and
  // flgHint (saved with the next SaveData).
  // Shows the hint with a balloon pointing at the world point pos when it may show now; true
  // when it did.
  static bool ToHint(Hint hnt, oil::Vector3 pos);
  static void Update_Hint();
  // The play screen's menu and help buttons; a hint makes them unusable until play resumes.
  static void SetPlayButtonsUsable(bool flg);

 private:
  static void HintScoreOnce();

 public:
  // GamePause.cpp: the play screen's corner buttons and the pause screen. Writes scene,
  // touchLock, flagPopup and nowBGM.
  static void Update_Play();
  static void ToPause();
  static void Update_Pause();

  // GameMenus.cpp: help and system menus, the dialog handler and the share text. Writes
  // scene (the quit) and touchLock.
  static void ToHelp(bool flg);
  static void ToSystemMenu();
  static void ToLanguageChange();
  static void ToQuit();
  void Update_GUI();
  static std::string GetTweetText();

  // GameLeave.cpp: a game in progress is kept whenever the player leaves it. Writes scene
  // (the pause) through ToPause.
  static bool IsGameInProgress();
  static void SaveOnLeaving();
  // The pause screen, as the play screen's menu button opens it; only during play.
  static void PauseFromOutside();

  // GameKeys.cpp: the keyboard and the game controller on the game's screens. Writes scene
  // (the pause, through PauseFromOutside). True when a key took the frame.
  static void StartKeysAndPad();
  static void AimKeysAndPad();
  bool Update_Keys();
  // The tap that lets a screen waiting for one go (a hint, the new record): the pointer's
  // release, or Return, Space or the pad's A, so that keys or a pad alone get past it.
  static bool TapToGoOn();

  // GameNotices.cpp: the services' messages for the player, as toasts. Writes no record
  // field.
  static void ShowNotices();

  // GameCursor.cpp: the wake that follows the finger. Writes no record field (curObj).
 private:
  void FindCursorEffect();
  void UpdateCursorEffect();
  void SetCursorParticleSize(float size);

 public:
  // GameAudioTables.cpp: the game's sounds and music, registered by Sound and Music. Writes
  // no record field.
  static void SetSound();
  static void SetMusic();

  // GameStateDump.cpp holds no member: it adds the record to --dump-state.
};

inline Game::Record Game::record;

OIL_ENUM_NAMES(Game::SCENE, {"LAUNCH", Game::SCENE::LAUNCH}, {"INIT", Game::SCENE::INIT},
               {"PLAY", Game::SCENE::PLAY}, {"RECORD", Game::SCENE::RECORD},
               {"HINT", Game::SCENE::HINT}, {"PAUSE", Game::SCENE::PAUSE},
               {"HELP", Game::SCENE::HELP}, {"TITLE", Game::SCENE::TITLE},
               {"LEVEL", Game::SCENE::LEVEL}, {"QUIT", Game::SCENE::QUIT});
OIL_ENUM_NAMES(Game::Hint, {"BANISH", Game::Hint::BANISH}, {"BURST", Game::Hint::BURST},
               {"DAMAGE", Game::Hint::DAMAGE}, {"COMBO", Game::Hint::COMBO},
               {"DIFFERENT_SIZE", Game::Hint::DIFFERENT_SIZE}, {"HELP", Game::Hint::HELP},
               {"LEVEL", Game::Hint::LEVEL}, {"LEVEL_UP", Game::Hint::LEVEL_UP},
               {"PAUSE", Game::Hint::PAUSE}, {"POINT", Game::Hint::POINT},
               {"RECORD", Game::Hint::RECORD}, {"RED_BUBBLE", Game::Hint::RED_BUBBLE},
               {"MAX", Game::Hint::MAX});
