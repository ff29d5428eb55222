// The shared game-state record back at the values that static initialisation gives it.
#include "game/Game.h"

// Puts the static game state back by plain assignment, field by field; nothing here writes the
// settings store, so saved progress is untouched until SaveData runs.
void Game::ResetRecord() {
  publishSite = "GOOGLE PLAY";
  version = OILPOOL_VERSION;
  advertise.Reset();
  scene = SCENE::INIT;
  sceneCount = 0;
  beforeScene = SCENE::PLAY;
  IsPause = false;
  touchLock = 0;
  for (auto& board : scrSignboard) board.Reset();
  for (auto& board : scrDecal) board.Reset();
  screenArea = {};
  canvasTitle.Reset();
  canvasPlay.Reset();
  canvasPause.Reset();
  canvasLevel.Reset();
  menuButton.Reset();
  helpButton.Reset();
  indicatorTap.Reset();
  quitCount = 0;
  // Zero means no review dialog is due: Update_Title counts down only from above zero, and ToTitle
  // sets 2.
  titleFramesToReviewCount = 0;
  startLevel = 1;
  clearLevel = 1;
  // HasSavedGame tests level >= 0, so -1 reads as no saved game; LoadData keeps it when "Level" is
  // missing.
  level = -1;
  clearMessage.clear();
  playTime = 0;
  flagClear = false;
  viewportPerCm = 0;
  posRuler = {0, 0};
  rectSpawn = {};
  rectStir = {};
  wallWidth = DEFAULT_WALL_WIDTH;
  objWallLeft.Reset();
  objWallRight.Reset();
  objWallBottom.Reset();
  objGoalLine.Reset();
  limitCombineDistance = 0.2f;
  limitDifferenceSize = 0.2f;
  recordSize = 0;
  serialNumber = 0;
  maxOilSize = 10;
  minSpawnOilSize = 0.5f;
  maxSpawnOilSize = 1.5f;
  almightyOilSize = 0.5f;
  burstPossibleSize = 3;
  combo = 0;
  comboScore = 0;
  NowBurst = false;
  // Unlike ClearRuler, this drops the references without calling Destroy on the pieces.
  for (auto& piece : objScale) piece.Reset();
  objGauge.Reset();
  txtLevel.Reset();
  txtScore.Reset();
  txtSize.Reset();
  score = 0;
  scrollCombo.Reset();
  flagPopup = true;
  flagBurstMark = false;
  // Until MakeResourceCache loads the templates again, MakeRulerPiece returns null.
  for (auto* asset : {&PfOil, &PfCursor, &PfWave, &PfRulerStart, &PfRuler, &PfRulerEnd,
                      &PfRulerGauge, &PfScoreEffect, &PfPopup, &PfBurst[0], &PfBurst[1]})
    asset->reset();
  PfMatOil.reset();
  PfMatWave.reset();
  for (auto& texture : PfTexLevel) texture.reset();
  // In memory only, whereas InitHint also stores each flag.
  flgHint.fill(false);
  nowHint = Hint::BANISH;
  hintDamageCount = 10;
  nowBGM = BGM::INST;
  menuConfirmSuspend.Reset();
  menuHelp.Reset();
  menuLanguageChange.Reset();
}
