// The signboard's life on the scene and its frame step: due entries fire in index order,
// then every animation advances.
#include "presentation/Signboard.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Assets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "presentation/MUI.h"
#include "util/MyAsset.h"
#include "util/MyObject.h"

OIL_REGISTER_COMPONENT(Signboard)

Signboard* Signboard::Make() {
  auto* board = MyAsset::InstantiateWithOrLog<Signboard>(
      MyAsset::LoadOrLog<oil::Template>(TEMPLATE), "has no Signboard");
  if (!board) return nullptr;
  board->Init();
  return board;
}

void Signboard::Awake() {
  cmpRaw = gameObject().GetComponent<oil::RawImage>();
  if (!cmpRaw) oil::Log::Error("Signboard on " + gameObject().name + ": needs a raw image");
  oil::GameObject* gui = MyObject::FindOrLog("CanvasGUI");
  if (!gui) return;
  canvasGUI = gui->GetComponent<oil::Canvas>();
  transform().SetParent(&gui->transform(), true);
}

void Signboard::Start() { InitScreen(); }

// The tail lives in world space rather than on the canvas, so it is removed explicitly along with
// the picture.
void Signboard::OnDestroy() { RemoveTail(); }

void Signboard::Update() {
  // Comes before any entry fires, so that a move starting in this frame works from pixel values
  // already carried over to the present screen.
  FollowScreen();
  float dt = oil::Time::deltaTime;
  battiCount += dt;
  // A loop fired earlier in this pass may have moved the clock back: compare with it as
  // it stands now.
  for (int i = 0; i < MAX_BATTI; ++i) {
    // For example, if entry 2 is a loop that sets the clock from 5.1 back to 1, entry 3 with time
    // 4 is no longer due in this pass, and entry 0 waits for the next frame.
    if (batAct[i] == ACTION::NOP || batFlag[i] || battiCount < batTime[i]) continue;
    Fire(i);
    // A LOOP stays unmarked so that it can fire again each time the clock comes round to its time.
    if (batAct[i] != ACTION::LOOP) batFlag[i] = true;
  }
  // The steps follow the firing, so an animation started above already advances by this frame's
  // whole dt.
  StepMove(dt);
  StepZoom(dt);
  StepRotate(dt);
  StepTail(dt);
  Update_GUI(dt);
}

// The action decides how the shared columns are read. batPara is cast unchecked, so an entry must
// hold a value of the very enum its action expects: GameSE and Sound::SE numbers are not
// interchangeable.
void Signboard::Fire(int i) {
  switch (batAct[i]) {
    case ACTION::NOP: break;
    case ACTION::MOVE: MoveTarget(batPos[i], batTerm[i], SMOOTH_MODE(batPara[i])); break;
    case ACTION::ZOOM: ZoomTarget(batPos[i], batTerm[i], SMOOTH_MODE(batPara[i])); break;
    case ACTION::ROTATE: RotateTarget(batPos[i], batTerm[i], SMOOTH_MODE(batPara[i])); break;
    case ACTION::COLOR: ColorChange(batCol[i], batTerm[i]); break;
    case ACTION::FADE_IN: FadeIn(batTerm[i]); break;
    case ACTION::FADE_OUT: FadeOut(batTerm[i]); break;
    case ACTION::SCREEN_FADE_IN: MUI::FadeIn(batTerm[i], batCol[i]); break;
    case ACTION::SCREEN_FADE_OUT: MUI::FadeOut(batTerm[i], batCol[i]); break;
    case ACTION::SCREEN_FLASH: MUI::FlashStart(batTerm[i], batCol[i]); break;
    case ACTION::SCREEN_FLASH_STOP: MUI::FlashStop(); break;
    case ACTION::TAIL_MOVE:
      TailMove(batPos[i], batTerm[i], batParf[i], batCol[i], batCol2[i]);
      break;
    case ACTION::TAIL_BACK: TailBack(batTerm[i]); break;
    case ACTION::STACK: SetStack(); break;
    case ACTION::TEXTURE: SetTexture(batName[i]); break;
    case ACTION::SOUND: Sound::Play(GameSE(batPara[i])); break;
    case ACTION::SYSTEM_SOUND: Sound::Play(Sound::SE(batPara[i])); break;
    case ACTION::MUSIC: Music::Cont(GameBGM(batPara[i])); break;
    case ACTION::MUSIC_PITCH: Music::Cont(GameBGM(batPara[i]), batTerm[i], batParf[i]); break;
    // Stays set once fired, as nothing in the frame step clears it.
    case ACTION::PERIOD: IsPeriod = true; break;
    case ACTION::END:
      // The rest of this frame still plays; the next one does not come.
      IsBattiEnd = true;
      gameObject().SetActive(false);
      SetEnabled(false);
      break;
    // Does nothing when due; the entry only holds a time for loops to return to.
    case ACTION::LABEL: break;
    case ACTION::LOOP: BattiLoop(i); break;
  }
}
