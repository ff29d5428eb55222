// The dialog protocol: opening under a key, the answer polled once, the back key, the
// screen cancel, reused canvases, closing and destroying.
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "widgets/CanvasTestWorld.h"

namespace oil::test {
namespace {

// Drives MUI's dialog functions in a canvas world and checks the state they share: scrDialog,
// IsDialog, dialogKey and the mode of the canvas. The usual path is DialogSetup, the fade-in, a
// press on a button by its index, then DialogUpdate, which returns that index as a string once and
// an empty string otherwise. An answer clears IsDialog but leaves dialogKey, so the caller can
// still tell which dialog it came from. When dialogs are stacked, DialogResume has to follow the
// answer to bring back the one beneath.
class DialogTest : public ::testing::Test {
 protected:
  // Reads scrDialog anew on each call, so the result changes after another DialogSetup or a
  // DialogResume. Tests that follow one canvas across such calls keep their own reference to it.
  MyCanvas* Dialog() { return MUI::scrDialog.Get(); }
  // Waits for the current dialog's own termFadeIn. A failed ASSERT here only leaves this helper;
  // the calling test runs on.
  void ToInput() {
    world.RunFor(Dialog()->termFadeIn);
    ASSERT_EQ(Dialog()->mode, MyCanvas::MODE::INPUT);
  }
  std::string MessageOf(MyCanvas& canvas) {
    return CanvasTestWorld::Find(canvas, "TextMessage")->GetComponent<Text>()->text;
  }

  CanvasTestWorld world;
};

TEST_F(DialogTest, SetupOpensANamedDialogThatWaitsForItsAnswer) {
  MUI::DialogSetup("SystemMenu", "Quit Oilpool?", "MyDialog", {"{Yes", "{No(120)|"});
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_TRUE(MUI::IsDialog);
  EXPECT_EQ(MUI::dialogKey, "SystemMenu");
  EXPECT_EQ(Dialog()->gameObject().name, "Dialog_SystemMenu");
  EXPECT_TRUE(Dialog()->dialogMode);
  EXPECT_TRUE(Dialog()->withDestroy);
  EXPECT_EQ(MessageOf(*Dialog()), "Quit Oilpool?");
}

TEST_F(DialogTest, TheAnswerComesOnceAndTheDialogGoesByItself) {
  MUI::DialogSetup("SystemMenu", "Quit Oilpool?", "MyDialog", {"{Yes", "{No(120)|"});
  // The Ref turns false once the canvas is destroyed, which a plain pointer could not show.
  Ref<MyCanvas> dialog = Dialog();
  for (int i = 0; i < 40; ++i) {
    world.RunFrames(1);
    ASSERT_EQ(MUI::DialogUpdate(), "") << "frame " << i;
  }
  CanvasTestWorld::Press(*dialog, 1);
  EXPECT_EQ(MUI::DialogUpdate(), "1");
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_EQ(MUI::DialogUpdate(), "");
  EXPECT_EQ(MUI::dialogKey, "SystemMenu") << "the key stays for the caller's dispatch";
  // Nothing calls DialogClose here: the press that gave the answer also started the fade-out.
  world.RunFor(dialog->termFadeOut);
  EXPECT_FALSE(dialog) << "a fresh dialog is destroyed after its fade-out";
}

TEST_F(DialogTest, TheBackKeyGivesNoAnswerWhileADialogIsOpen) {
  MUI::DialogSetup("SystemMenu", "Quit Oilpool?", "MyDialog", {"{Yes", "{No(120)|"});
  ToInput();
  Input::BeginFrame();
  Input::KeyDown(KeyCode::Escape);
  EXPECT_EQ(MUI::DialogUpdate(), "");
  EXPECT_TRUE(MUI::IsDialog);
  EXPECT_EQ(Dialog()->mode, MyCanvas::MODE::INPUT);
}

TEST_F(DialogTest, ATapBesideTheDialogAnswersScreenCancelOnlyAfterTheDelay) {
  MUI::DialogSetup("Language", "", "MyDialog", {"English", "日本語(80)|", "-", "@Cancel(80)|"});
  ToInput();
  auto* backdrop = CanvasTestWorld::Find(*Dialog(), "FadePanel")->GetComponent<Button>();
  // This tap falls before SCREEN_CANCEL_DELAY has run out and yields nothing. The same tap after
  // the delay yields a name instead of a button index.
  backdrop->onClick.Invoke();
  EXPECT_EQ(MUI::DialogUpdate(), "");
  world.RunFor(MyCanvas::SCREEN_CANCEL_DELAY);
  backdrop->onClick.Invoke();
  EXPECT_EQ(MUI::DialogUpdate(), "ScreenCancel");
}

TEST_F(DialogTest, AKeptDialogIsReusedAndShowsItsFirstMessage) {
  Ref<GameObject> kept;
  // The Ref goes in empty and comes back holding the new dialog's object. Passing it also turns
  // withDestroy off, so the fade-out ends in an inactive object, not a destroyed one.
  MUI::DialogSetup("ConfirmSuspend", kept, "First", "MyDialog", {"@Yes", "@No|"});
  ASSERT_TRUE(kept);
  MyCanvas* first = Dialog();
  EXPECT_FALSE(first->withDestroy);
  ToInput();
  CanvasTestWorld::Press(*first, 0);
  EXPECT_EQ(MUI::DialogUpdate(), "0");
  world.RunFor(first->termFadeOut);
  ASSERT_TRUE(kept) << "kept for the next opening";
  EXPECT_FALSE(kept->activeSelf());

  // With the Ref already filled, the same canvas is switched on again and the new message and
  // button list are not applied. The list here has only index 0, yet pressing 1 below still
  // answers "1", from the two buttons of the first opening.
  MUI::DialogSetup("ConfirmSuspend", kept, "Second", "MyDialog", {"@Share|"});
  EXPECT_EQ(Dialog(), first);
  EXPECT_TRUE(kept->activeSelf());
  EXPECT_TRUE(MUI::IsDialog);
  EXPECT_EQ(MessageOf(*first), "First");
  ToInput();
  CanvasTestWorld::Press(*first, 1);
  EXPECT_EQ(MUI::DialogUpdate(), "1");
}

TEST_F(DialogTest, TheCornerButtonThatOpenedItIsReleasedByTheAnswer) {
  MUI::DialogSetup("SystemMenu", "Quit Oilpool?", "MyDialog", {"{Yes", "{No(120)|"});
  GameObject* obj = world.scene().CreateObject("QuitUR");
  auto* quit = obj->AddComponent<MyButton>();
  quit->Push();
  ToInput();
  // The button is handed to each poll: an empty answer leaves it on, and the poll that returns the
  // answer switches it off.
  EXPECT_EQ(MUI::DialogUpdate(quit), "");
  EXPECT_TRUE(quit->isOn);
  CanvasTestWorld::Press(*Dialog(), 0);
  EXPECT_EQ(MUI::DialogUpdate(quit), "0");
  EXPECT_FALSE(quit->isOn);
}

TEST_F(DialogTest, ACallerAnswerEndsTheWaitButLeavesTheCanvasUp) {
  MUI::DialogSetup("Help", "", "MyDialog", {"@Close"});
  ToInput();
  // A string passed in is returned as the answer and ends the wait, but unlike a button press it
  // starts no fade-out. DialogClose is needed for that.
  EXPECT_EQ(MUI::DialogUpdate("Cancel", nullptr), "Cancel");
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_EQ(Dialog()->mode, MyCanvas::MODE::INPUT);
  MUI::DialogClose();
  EXPECT_EQ(Dialog()->mode, MyCanvas::MODE::FADE_OUT);
}

TEST_F(DialogTest, CloseFadesOutAndDestroyRemovesAtOnce) {
  MUI::DialogSetup("Ending", "Texture:UI/Panel", "MyDialog", {"@Forward"});
  ToInput();
  MUI::DialogClose();
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_EQ(Dialog()->mode, MyCanvas::MODE::FADE_OUT);

  // Opened while the previous dialog is still fading out, and destroyed below before its own
  // fade-in has run.
  MUI::DialogSetup("Review", "Rate?", "MyDialog", {"@Cancel", "@VelkarisReview", "@No(120)|"});
  Ref<MyCanvas> review = Dialog();
  MUI::DialogDestroy();
  EXPECT_FALSE(MUI::IsDialog);
  // IsDialog clears at once, but the canvas is only checked for after a frame has passed. No
  // fade-out time is waited for.
  world.RunFrames(1);
  EXPECT_FALSE(review);
  EXPECT_EQ(MUI::DialogUpdate(), "");
}

// One opened over another that still waits: drawn over it and answered first; the one
// beneath takes no input meanwhile and gets its turn again once the top one has answered.
TEST_F(DialogTest, ADialogOpenedOverAWaitingOneIsAnsweredFirstThenTheOneBeneath) {
  MUI::DialogSetup("Ending", "Texture:UI/Panel", "MyDialog", {"@Forward"});
  Ref<MyCanvas> ending = Dialog();
  ToInput();
  Ref<GameObject> kept;
  MUI::DialogSetup("Help", kept, "", "MyDialog", {"@Close"});
  Ref<MyCanvas> help = Dialog();
  ToInput();
  auto order = [](const Ref<MyCanvas>& c) {
    return c->gameObject().GetComponent<Canvas>()->sortingOrder;
  };
  EXPECT_GT(order(help), order(ending)) << "drawn over the one beneath";
  EXPECT_TRUE(MUI::IsDialogBeneath(*ending));

  // Pressed while covered. Neither this press nor the early DialogResume may take the turn from
  // the top dialog.
  CanvasTestWorld::Press(*ending, 0);
  MUI::DialogResume();
  EXPECT_EQ(MUI::dialogKey, "Help") << "the top one still takes the input";
  EXPECT_EQ(MUI::DialogUpdate(), "") << "a press on the one beneath is no answer";

  CanvasTestWorld::Press(*help, 0);
  EXPECT_EQ(MUI::DialogUpdate(), "0");
  EXPECT_EQ(MUI::dialogKey, "Help") << "the answer's handler still sees its own key";
  // Only this call moves the state back: IsDialog, dialogKey and scrDialog all switch to the lower
  // dialog, which then answers a press without another fade-in.
  MUI::DialogResume();
  EXPECT_TRUE(MUI::IsDialog);
  EXPECT_EQ(MUI::dialogKey, "Ending");
  EXPECT_EQ(Dialog(), ending.Get());
  EXPECT_FALSE(MUI::IsDialogBeneath(*ending));
  CanvasTestWorld::Press(*ending, 0);
  EXPECT_EQ(MUI::DialogUpdate(), "0");
  MUI::DialogResume();
  EXPECT_FALSE(MUI::IsDialog) << "nothing is left beneath";
}

// A follow-up opened from an answer comes before the dialog beneath; destroying all of them
// leaves nothing to resume.
TEST_F(DialogTest, AFollowUpComesBeforeTheOneBeneathAndDestroyAllEndsThemAll) {
  MUI::DialogSetup("Ending", "Texture:UI/Panel", "MyDialog", {"@Forward"});
  Ref<MyCanvas> ending = Dialog();
  MUI::DialogSetup("ConfirmNewGame", "New?", "MyDialog", {"{Yes", "{No(120)|"});
  ToInput();
  CanvasTestWorld::Press(*Dialog(), 0);
  EXPECT_EQ(MUI::DialogUpdate(), "0");
  // Opened after the answer but before DialogResume. That order matters: with a new dialog
  // waiting, DialogResume leaves the key alone, whereas resuming first would have brought "Ending"
  // back.
  MUI::DialogSetup("ConfirmWithHint", "Hints?", "MyDialog", {"{Yes", "{No(120)|"});
  Ref<MyCanvas> follow = Dialog();
  MUI::DialogResume();
  EXPECT_EQ(MUI::dialogKey, "ConfirmWithHint");

  MUI::DialogDestroyAll();
  MUI::DialogResume();
  EXPECT_FALSE(MUI::IsDialog);
  world.RunFrames(1);
  EXPECT_FALSE(ending);
  EXPECT_FALSE(follow);
}

TEST_F(DialogTest, AMissingTemplateOpensNothingAndChangesNoState) {
  MUI::DialogSetup("Old", "Quit Oilpool?", "MyDialog", {"@Close"});
  // Ends the wait so that IsDialog is false and the key is "Old" beforehand. A setup that wrote
  // either one before finding its template would then fail the checks below.
  MUI::DialogUpdate("Done", nullptr);
  MUI::DialogSetup("Broken", "text", "NoSuchDialog", {"@Close"});
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_EQ(MUI::dialogKey, "Old");
  EXPECT_EQ(world.scene().Find("Dialog_Broken"), nullptr);
  // A template that is not a canvas.
  MUI::DialogSetup("NotACanvas", "text", "ButtonIcon/Icon", {"@Close"});
  EXPECT_FALSE(MUI::IsDialog);
}

TEST_F(DialogTest, MenuSetupMakesACanvasWithTheMessageAndNoButtons) {
  // A menu is no dialog: its object keeps the template's name without the "Dialog_" prefix, and
  // IsDialog stays false, so there is no answer to poll for. An unknown template gives null, which
  // the caller has to check.
  MyCanvas* menu = MUI::MenuSetup("QuitMenu", "MyDialog");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->gameObject().name, "MyDialog");
  EXPECT_FALSE(MUI::IsDialog);
  world.RunFrames(1);
  EXPECT_EQ(MessageOf(*menu), "Quit Oilpool?");
  EXPECT_EQ(CanvasTestWorld::BuiltButton(*menu, 0), nullptr);
  EXPECT_EQ(CanvasTestWorld::Find(*menu, "PanelLine_00"), nullptr);
  EXPECT_EQ(MUI::MenuSetup("QuitMenu", "NoSuchMenu"), nullptr);
}

}  // namespace
}  // namespace oil::test
