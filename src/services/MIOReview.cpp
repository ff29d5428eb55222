/*
 * Counts down a number kept in the settings and, when it runs out, opens a dialog asking the
 * player for a rating. DispReviewDialog decides whether to ask, DialogSetupReview builds the
 * dialog, and ReviewInSwitch turns the answer into the next count. That count is the state the
 * steps share, and a negative value means the player is not asked again.
 */
#include "platform/io/SettingsStore.h"
#include "presentation/MUI.h"
#include "services/Localize.h"
#include "services/MIO.h"
#include "services/Sound.h"
#include "widgets/MyCanvas.h"

void MIO::SaveCountForReview(std::int32_t cnt) {
  countForReview = cnt;
  oil::SettingsStore::SetInt("CountForReview", cnt);
  (void)oil::SettingsStore::Save();
}

bool MIO::DispReviewDialog(bool flgFrc) {
  if (!flgFrc) {
    // A count of 3 becomes 2 and returns false; a count of 1 becomes 0 and the dialog opens. A
    // negative count is left as it is, so only a forced call gets past the next test.
    if (countForReview >= 0) SaveCountForReview(countForReview - 1);
    if (countForReview != 0) return false;
  }
  DialogSetupReview(true);
  SaveCountForReview(MAX_COUNT_TO_REVIEW);  // before the answer: a quit mid-dialog is "later"
  return true;
}

void MIO::ReviewInSwitch() {
  std::string answer = MUI::DialogUpdate();
  if (answer == "0" || answer == "ScreenCancel") {
    SaveCountForReview(MAX_COUNT_TO_REVIEW);
    Sound::Play(Sound::SE::CANCEL);
  } else if (answer == "1") {
    // Stored before Review() is called, so the choice is kept whatever happens after that call.
    SaveCountForReview(-1);
    Review();
  } else if (answer == "2") {
    SaveCountForReview(-1);
    Sound::Play(Sound::SE::CANCEL);
  }
}

std::string MIO::ReviewMessage(bool IsGame) {
  std::string title = Localize::GetText("AppTitle");
  if (Localize::language == oil::SystemLanguage::Japanese)
    return title + Localize::GetText(MUI::aspectRatio < 1 ? "ReviewFooterPortrait"
                                                          : "ReviewFooterLandscape");
  // With no footer text for the language, the English sentence below is used.
  if (std::string footer = Localize::GetText("ReviewFooter"); !footer.empty())
    return title + " " + footer;
  return std::string("If you enjoy ") + (IsGame ? "playing" : "using") + " " + title +
         ", would you mind taking a moment to rate it? It won't take more than a minute. "
         "Thanks for your support!";
}

void MIO::DialogSetupReview(bool IsGame) {
  MUI::DialogSetup(
      "Review", ReviewMessage(IsGame), "MyDialog",
      {"@Cancel", "@VelkarisReview", "@No(120)|", "ReviewLater_", "ReviewRate_", "No_|"});
  if (MyCanvas* dialog = MUI::scrDialog.Get()) dialog->effect = MyCanvas::EFFECT::SWELL;
}
