// The script table: adding entries, loops, resets, and putting the signboard in place for a
// new script.
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RawImage.h"
#include "presentation/Signboard.h"
#include "util/Mathm.h"

namespace {

// Only x and y go through the conversion. The z passed in is dropped and comes back as 0, so a
// depth given to AddMove or Init has no effect.
oil::Vector3 GuiPosition(oil::Vector3 viewport) {
  oil::Vector2 at = Mathm::GetNewGuiPos(viewport.xy());
  return {at.x, at.y, 0};
}

}  // namespace

// A slot is free while its action is NOP. The scan takes the lowest free one, so a script added
// after BattiReset fills the slots in the order of the Add calls.
int Signboard::GetEmptyIndex() const {
  for (int i = 0; i < MAX_BATTI; ++i)
    if (batAct[i] == ACTION::NOP) return i;
  return -1;
}

// Writes only the action and the time. The other columns keep the blanks left by BattiReset, and
// the caller fills in those its action uses. On a full table the result is -1, which callers must
// test before they index a column with it.
int Signboard::AddEntry(ACTION act, float time) {
  int i = GetEmptyIndex();
  if (i < 0) {
    oil::Log::Error("Signboard " + gameObject().name + ": script full, the entry at " +
                    std::to_string(time) + " s is dropped");
    return -1;
  }
  batAct[i] = act;
  batTime[i] = time;
  return i;
}

void Signboard::AddMove(float time, float term, oil::Vector3 pos, SMOOTH_MODE mode) {
  CarryToPresentScreen();
  int i = AddEntry(ACTION::MOVE, time);
  if (i < 0) return;
  // The target is converted when the entry is added, after the carry above, so batPos holds an
  // interface position and not the viewport fraction passed in.
  batPos[i] = GuiPosition(pos);
  batTerm[i] = term;
  batPara[i] = static_cast<int32_t>(mode);
}

void Signboard::AddZoom(float time, float term, oil::Vector3 scl, SMOOTH_MODE mode) {
  int i = AddEntry(ACTION::ZOOM, time);
  if (i < 0) return;
  // The scale is relative to defaultScale, axis by axis: with a default of (2, 2, 1), a request
  // for (1.5, 1.5, 1) is stored as (3, 3, 1).
  batPos[i] = oil::Vector3::Scale(scl, defaultScale);
  batTerm[i] = term;
  batPara[i] = static_cast<int32_t>(mode);
}

void Signboard::AddZoom(float time, float term, float scl, SMOOTH_MODE mode) {
  AddZoom(time, term, oil::Vector3(scl, scl, scl), mode);
}

void Signboard::AddRotate(float time, float term, oil::Vector3 ang, SMOOTH_MODE mode) {
  int i = AddEntry(ACTION::ROTATE, time);
  if (i < 0) return;
  batPos[i] = ang;
  batTerm[i] = term;
  batPara[i] = static_cast<int32_t>(mode);
}

void Signboard::AddColor(float time, float term, oil::Color col) {
  int i = AddEntry(ACTION::COLOR, time);
  if (i < 0) return;
  batCol[i] = col;
  batTerm[i] = term;
}

void Signboard::AddFadeIn(float time, float term) {
  int i = AddEntry(ACTION::FADE_IN, time);
  if (i >= 0) batTerm[i] = term;
}

void Signboard::AddFadeOut(float time, float term) {
  int i = AddEntry(ACTION::FADE_OUT, time);
  if (i >= 0) batTerm[i] = term;
}

void Signboard::AddScreenFadeIn(float time, float term, oil::Color col) {
  int i = AddEntry(ACTION::SCREEN_FADE_IN, time);
  if (i < 0) return;
  batTerm[i] = term;
  batCol[i] = col;
}

void Signboard::AddScreenFadeOut(float time, float term, oil::Color col) {
  int i = AddEntry(ACTION::SCREEN_FADE_OUT, time);
  if (i < 0) return;
  batTerm[i] = term;
  batCol[i] = col;
}

void Signboard::AddScreenFlash(float time, float term, oil::Color col) {
  int i = AddEntry(ACTION::SCREEN_FLASH, time);
  if (i < 0) return;
  batTerm[i] = term;
  batCol[i] = col;
}

// The overload without a term adds the entry that stops a flash. Action and time are all it needs,
// so the returned index can be ignored.
void Signboard::AddScreenFlash(float time) { AddEntry(ACTION::SCREEN_FLASH_STOP, time); }

void Signboard::AddTailMove(float time, float term, oil::Vector3 pos, float wid, oil::Color colT,
                            oil::Color colB) {
  int i = AddEntry(ACTION::TAIL_MOVE, time);
  if (i < 0) return;
  // Not passed through GuiPosition as in AddMove: the tail's tip is a world point, which
  // SetTailTip hands straight to the line.
  batPos[i] = pos;
  batTerm[i] = term;
  batParf[i] = wid;
  batCol[i] = colT;
  batCol2[i] = colB;
}

void Signboard::AddTailBack(float time, float term) {
  int i = AddEntry(ACTION::TAIL_BACK, time);
  if (i >= 0) batTerm[i] = term;
}

void Signboard::AddStack(float time) { AddEntry(ACTION::STACK, time); }

void Signboard::AddTexture(float time, const std::string& textureName) {
  int i = AddEntry(ACTION::TEXTURE, time);
  if (i >= 0) batName[i] = textureName;
}

void Signboard::AddSound(float time, GameSE clp) {
  int i = AddEntry(ACTION::SOUND, time);
  if (i >= 0) batPara[i] = static_cast<int32_t>(clp);
}

void Signboard::AddSound(float time, Sound::SE clp) {
  int i = AddEntry(ACTION::SYSTEM_SOUND, time);
  if (i >= 0) batPara[i] = static_cast<int32_t>(clp);
}

void Signboard::AddMusic(float time, GameBGM clp) {
  int i = AddEntry(ACTION::MUSIC, time);
  if (i >= 0) batPara[i] = static_cast<int32_t>(clp);
}

void Signboard::AddMusicPitch(float time, GameBGM clp, float pitch, float vol) {
  int i = AddEntry(ACTION::MUSIC_PITCH, time);
  if (i < 0) return;
  batPara[i] = static_cast<int32_t>(clp);
  // The columns change meaning with the action: here batTerm holds the pitch and batParf the
  // volume, so batTerm can't be read as a duration without looking at batAct.
  batTerm[i] = pitch;
  batParf[i] = vol;
}

void Signboard::AddPeriod(float time) { AddEntry(ACTION::PERIOD, time); }

void Signboard::AddEnd(float time) { AddEntry(ACTION::END, time); }

void Signboard::AddLabel(float time, const std::string& label) {
  int i = AddEntry(ACTION::LABEL, time);
  if (i >= 0) batName[i] = label;
}

// The label is turned into a slot index once, when the loop is added, so AddLabel has to come
// before AddLoop. The loop can then find its way back without comparing names.
void Signboard::AddLoop(float time, const std::string& label, int32_t times) {
  int i = AddEntry(ACTION::LOOP, time);
  if (i < 0) return;
  // Labels and texture names share the name column: the first match wins.
  int target = -1;
  for (int k = 0; k < MAX_BATTI && target < 0; ++k)
    if (batAct[k] != ACTION::NOP && batName[k] == label) target = k;
  if (target < 0) {
    oil::Log::Error("Signboard " + gameObject().name + ": no label \"" + label +
                    "\" before the loop; it returns to the first entry's time");
    target = 0;
  }
  // batLast is the count that runs down and batTimes the full count it is refilled from. A count
  // of -1 loops without end.
  batPara[i] = target;
  batLast[i] = times;
  batTimes[i] = times;
}

// Init and Cont call this before a new script is added. It stops running motions as well as
// emptying the table, since a move or fade of the old script would otherwise carry on into the new
// one.
void Signboard::BattiReset() {
  IsPeriod = false;
  IsBattiEnd = false;
  move.running = zoom.running = rotate.running = false;
  IsColor = false;
  fade.mode = FADE_MODE::MODE_NOP;
  fade.remainTime = -1;  // a pending automatic fade-out belongs to the old script
  modeTail = TAIL_MODE::NONE;
  battiCount = 0;
  for (int i = 0; i < MAX_BATTI; ++i) {
    // Every column is blanked, not just the action, because AddEntry and its callers leave unused
    // columns alone and would let old values show through.
    batAct[i] = ACTION::NOP;
    batPos[i] = oil::Vector3::zero();
    batCol[i] = batCol2[i] = oil::Color::clear();
    batTime[i] = batTerm[i] = batParf[i] = 0;
    batName[i].clear();
    batPara[i] = batLast[i] = batTimes[i] = 0;
    batFlag[i] = false;
  }
  RemoveTail();
}

// Loops nest: a loop re-arms only its own stretch, from the label up to itself, so that an
// inner loop does not wake an outer loop that is done; and a finished loop gets its count
// back, so that an outer loop that comes round again plays it in full once more.
void Signboard::BattiLoop(int idx) {
  // The clock jumps back on every call, even the one that finishes the loop, so the stretch plays
  // on from the label once more with the loop itself switched off.
  battiCount = batTime[batPara[idx]];
  // The stretch is chosen by time and not by slot, with both ends included. With a label at 1 s
  // and a loop at 3 s, entries from 1 to 3 s are re-armed, the loop among them, while one at 3.5 s
  // is left alone.
  for (int i = 0; i < MAX_BATTI; ++i)
    if (batAct[i] != ACTION::NOP && batAct[i] != ACTION::LABEL && batTime[i] >= battiCount &&
        batTime[i] <= batTime[idx])
      batFlag[i] = false;
  if (batLast[idx] == -1) return;
  // With a count of 2, successive calls see 2, 1 and 0 here, and the third one marks the loop as
  // done.
  int32_t before = batLast[idx]--;
  if (before <= 0) {
    batFlag[idx] = true;
    // The count has just dropped below zero, and -1 would mean an endless loop at the next call,
    // so the refill is needed for more than nesting.
    batLast[idx] = batTimes[idx];
  }
}

// Gives a clean start: unscaled, unrotated, fully transparent and without a tail target. The
// script is emptied too, so entries must be added after this call.
void Signboard::Init(oil::Vector3 pos) {
  CarryToPresentScreen();
  transform().SetLocalPosition(GuiPosition(pos));
  transform().SetLocalScale(oil::Vector3::one());
  transform().SetRotation(oil::Quaternion::identity());
  SetImageColor(oil::Color::clear());
  tailTargetObj.Reset();
  InitScreen();
  BattiReset();
  gameObject().SetActive(true);
  SetEnabled(true);
}

// Places the signboard at the centre of the viewport and then hides it. The object is deactivated
// last because the other overload activates it.
void Signboard::Init() {
  Init(oil::Vector3(0.5f, 0.5f, 0));
  gameObject().SetActive(false);
}

void Signboard::Disable() {
  Init();
  // Has to follow Init, which switches the behaviour on.
  SetEnabled(false);
}

// Starts a new script from what is on show: unlike Init it leaves scale, rotation, colour and tail
// target alone. A tail line still goes, through BattiReset.
void Signboard::Cont() {
  CarryToPresentScreen();
  BattiReset();
  gameObject().SetActive(true);
  SetEnabled(true);
}

// Moves only the clock. Entries already marked as done stay so, whereas BattiLoop also clears
// their flags.
void Signboard::Rewind(float clock) { battiCount = clock; }
