// The button definition grammar: what entries parse into, and what a dialog builds from them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "widgets/CanvasTestWorld.h"

namespace oil::test {
namespace {

using ICON = MyCanvas::ICON;

// One grammar example: `btn` goes into Parse and the other fields are what must come back.
// `rowCount` holds the entries of each row and `rowHeight` the number in parentheses, 0 where none
// was given. `name` becomes part of the test's name, so it must be unique in the table and made of
// characters GoogleTest accepts there.
struct ParseCase {
  const char* name;
  std::vector<std::string> btn;
  std::vector<int> rowCount, rowHeight;
  // Per entry: icon, row end, caption, separator, key, label.
  std::vector<MyCanvas::Entry> entries;
};

// `separator` comes last here, unlike in the Entry, so that its default can be left out; of the
// cases below, only the "-" entry passes it.
MyCanvas::Entry E(ICON icon, bool rowEnd, bool caption, std::string key, std::string label,
                  bool separator = false) {
  // The braces fill Entry by position. `caption` and `separator` are both bool, so swapping those
  // two fields in Entry would still compile and quietly turn captions into separators.
  return {icon, rowEnd, caption, separator, std::move(key), std::move(label)};
}

class ParseTest : public ::testing::TestWithParam<ParseCase> {
 protected:
  CanvasTestWorld world;  // for the English texts
};

// Fields are compared one at a time instead of whole entries, so a failure names the field and the
// index of the entry.
TEST_P(ParseTest, EntriesRowsAndHeights) {
  const ParseCase& c = GetParam();
  MyCanvas::Definition def = MyCanvas::Definition::Parse(c.btn);
  EXPECT_EQ(def.rowCount, c.rowCount);
  EXPECT_EQ(def.rowHeight, c.rowHeight);
  // This has to stop the test: the loop runs to the expected size and would read past the end of a
  // shorter result.
  ASSERT_EQ(def.entries.size(), c.entries.size());
  for (size_t i = 0; i < c.entries.size(); ++i) {
    const MyCanvas::Entry &got = def.entries[i], &want = c.entries[i];
    EXPECT_EQ(got.icon, want.icon) << "entry " << i;
    EXPECT_EQ(got.rowEnd, want.rowEnd) << "entry " << i;
    EXPECT_EQ(got.caption, want.caption) << "entry " << i;
    EXPECT_EQ(got.separator, want.separator) << "entry " << i;
    EXPECT_EQ(got.key, want.key) << "entry " << i;
    EXPECT_EQ(got.label, want.label) << "entry " << i;
  }
}

// Traced example: in "{No(120)|" the brace gives a left icon, the bar ends the row, (120) just
// before the bar sets that row's height, and "No" remains as key. Without the bar, "No(120)" keeps
// its parentheses as part of the key and the height stays 0. "@" gives a centred icon with an
// empty label, and a trailing "_" a caption. "-" ends its row without a bar, so the SeparatorRow
// case counts {2, 1, 1}. The label is the text found for the key, as "Forward" reads "Next".
INSTANTIATE_TEST_SUITE_P(
    Grammar, ParseTest,
    ::testing::Values(
        ParseCase{
            "LeftIconsInOneRow",
            {"{Yes", "{No(120)|"},
            {2},
            {120},
            {E(ICON::LEFT, false, false, "Yes", "Yes"), E(ICON::LEFT, true, false, "No", "No")}},
        ParseCase{
            "IconsWithCaptionsBelow",
            {"@Yes", "@Share", "@No(120)|", "Yes_", "Share_", "No_|"},
            {3, 3},
            {120, 0},
            {E(ICON::CENTER, false, false, "Yes", ""), E(ICON::CENTER, false, false, "Share", ""),
             E(ICON::CENTER, true, false, "No", ""), E(ICON::NON, false, true, "Yes", "Yes"),
             E(ICON::NON, false, true, "Share", "Share"), E(ICON::NON, true, true, "No", "No")}},
        ParseCase{"SeparatorRow",
                  {"English", "日本語(80)|", "-", "@Cancel(80)|"},
                  {2, 1, 1},
                  {80, 0, 80},
                  {E(ICON::NON, false, false, "English", "English"),
                   E(ICON::NON, true, false, "日本語", "日本語"),
                   E(ICON::NON, true, false, "-", "-", true),
                   E(ICON::CENTER, true, false, "Cancel", "")}},
        ParseCase{"RightAndBothSides",
                  {"}Forward", "#Help|"},
                  {2},
                  {0},
                  {E(ICON::RIGHT, false, false, "Forward", "Next"),
                   E(ICON::LEFT_RIGHT, true, false, "Help", "Help")}},
        ParseCase{"ParenthesesOnlyBeforeARowEnd",
                  {"No(120)"},
                  {1},
                  {0},
                  {E(ICON::NON, false, false, "No(120)", "No(120)")}},
        ParseCase{"UnknownKeyIsItsOwnLabel",
                  {"NoSuchTextKey|"},
                  {1},
                  {0},
                  {E(ICON::NON, true, false, "NoSuchTextKey", "NoSuchTextKey")}},
        ParseCase{"EmptyEntryIsLeftOut",
                  {"", "{Yes|"},
                  {1},
                  {0},
                  {E(ICON::LEFT, true, false, "Yes", "Yes")}},
        ParseCase{"HeightThatIsNoNumberIsIgnored",
                  {"Yes(tall)|"},
                  {1},
                  {0},
                  {E(ICON::NON, true, false, "Yes", "Yes")}}),
    [](const auto& p) { return std::string(p.param.name); });

// Several keys may share one picture: "Cancel" and "Close" both give "Back". A key without a
// rename comes back unchanged, and so does the empty key.
TEST(IconNameTest, RenamedKeysAndTheRest) {
  struct {
    const char* key;
    const char* icon;
  } cases[] = {{"Yes", "Yes"},
               {"No", "No"},
               {"Reset", "Reset"},
               {"Forward", "Forward"},
               {"Replay", "Forward"},
               {"Cancel", "Back"},
               {"Close", "Back"},
               {"HowToPlay", "Help"},
               {"Share", "Share(Android)"},
               {"VelkarisCatalog", "Velkaris"},
               {"VelkarisCatalogApp", "VelkarisApp"},
               {"VelkarisReview", "Review"},
               {"PrivacyPolicy", "PrivacyPolicy"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(MyCanvas::IconName(c.key), c.icon) << c.key;
}

// What the dialog template builds: per built button its row, label (none for icon-only),
// side icons and whether it is a caption.
struct BuiltButton {
  // Number in the name of the PanelLine_ object. Separator rows count too, so the row after a
  // first row and a separator is 2.
  int row;
  const char* label;  // nullptr: no "Text" child
  // Names of child objects. The order matters: the last one listed must be the button's first
  // child.
  std::vector<const char*> icons;
  // A caption keeps its Button component but cannot be pressed, and it has no Image.
  bool caption = false;
};
struct BuildCase {
  const char* name;
  std::vector<std::string> btn;
  // The index in this list is the button's number. Separators and empty entries have no place in
  // it, because they take no number.
  std::vector<BuiltButton> buttons;
  std::vector<std::pair<int, float>> rowHeights;  // kept rows and their preferred heights
};

// GoogleTest makes a new fixture for each case, so each one builds its dialog in a fresh world.
class BuildTest : public ::testing::TestWithParam<BuildCase> {
 protected:
  CanvasTestWorld world;
};

// Setup builds the dialog, then the checks go both ways: each listed button and row must be there,
// and nothing beyond them may be left over from the template.
TEST_P(BuildTest, ButtonsRowsLabelsIconsAndCaptions) {
  const BuildCase& c = GetParam();
  MyCanvas* canvas = world.Make("Menu/MyDialog");
  ASSERT_NE(canvas, nullptr);
  canvas->Setup("QuitMenu", c.btn);
  world.RunFrames(1);  // removals take effect at the end of the frame
  for (size_t n = 0; n < c.buttons.size(); ++n) {
    const BuiltButton& want = c.buttons[n];
    GameObject* b = CanvasTestWorld::BuiltButton(*canvas, static_cast<int>(n));
    ASSERT_NE(b, nullptr) << "button " << n;
    // A button hangs directly under its row, so the parent's name tells which row it landed in.
    EXPECT_EQ(b->transform().parent()->gameObject().name,
              CanvasTestWorld::Name("PanelLine_", want.row))
        << "button " << n;
    Transform* label = b->transform().Find("Text");
    if (want.label) {
      ASSERT_NE(label, nullptr) << "button " << n;
      EXPECT_EQ(label->gameObject().GetComponent<Text>()->text, want.label) << "button " << n;
    } else {
      EXPECT_EQ(label, nullptr) << "button " << n;
    }
    for (const char* icon : want.icons) EXPECT_NE(b->transform().Find(icon), nullptr) << n << icon;
    if (!want.icons.empty()) {
      // Earlier siblings are drawn first, so an icon at index 0 lies beneath the text. With
      // "IconL" and "IconR" together, "IconR" is expected in front of the list.
      EXPECT_EQ(b->transform().GetChild(0)->gameObject().name, want.icons.back())
          << "icons sit behind the label";
    }
    EXPECT_EQ(b->GetComponent<Button>()->interactable, !want.caption) << "button " << n;
    EXPECT_EQ(b->GetComponent<Image>() == nullptr, want.caption) << "button " << n;
  }
  // One number past the last must find nothing. In SeparatorTakesNoNumber four entries make three
  // buttons, so number 3 would only exist if the "-" had been counted.
  EXPECT_EQ(CanvasTestWorld::BuiltButton(*canvas, static_cast<int>(c.buttons.size())), nullptr);
  // The loop covers the full range of rows instead of just the listed ones, which is how an unused
  // row that was not removed gets noticed.
  for (int row = 0; row < MyCanvas::MAX_ROWS; ++row) {
    GameObject* line = CanvasTestWorld::Find(*canvas, CanvasTestWorld::Name("PanelLine_", row));
    auto kept = std::find_if(c.rowHeights.begin(), c.rowHeights.end(),
                             [row](const auto& h) { return h.first == row; });
    if (kept == c.rowHeights.end()) {
      EXPECT_EQ(line, nullptr) << "row " << row << " should be gone";
    } else {
      ASSERT_NE(line, nullptr) << "row " << row;
      EXPECT_EQ(line->GetComponent<LayoutElement>()->preferredHeight, kept->second)
          << "row " << row;
    }
  }
}

// Heights where the entry gives none: an ordinary row gets 80, a caption row and a separator their
// own constants. MakersMenu writes the separator's 10 as a plain number, so changing
// SEPARATOR_HEIGHT fails that case. Its seven entries make five buttons in rows 0, 2 and 4, with
// separators in rows 1 and 3.
INSTANTIATE_TEST_SUITE_P(
    Dialog, BuildTest,
    ::testing::Values(BuildCase{"YesNo",
                                {"{Yes", "{No(120)|"},
                                {{0, "Yes", {"IconL"}}, {0, "No", {"IconL"}}},
                                {{0, 120}}},
                      BuildCase{"IconsAndCaptions",
                                {"@Yes", "@Share", "@No(120)|", "Yes_", "Share_", "No_|"},
                                {{0, nullptr, {"Icon"}},
                                 {0, nullptr, {"Icon"}},
                                 {0, nullptr, {"Icon"}},
                                 {1, "Yes", {}, true},
                                 {1, "Share", {}, true},
                                 {1, "No", {}, true}},
                                {{0, 120}, {1, MyCanvas::CAPTION_ROW_HEIGHT}}},
                      BuildCase{"SeparatorTakesNoNumber",
                                {"English", "日本語(80)|", "-", "@Cancel(80)|"},
                                {{0, "English", {}}, {0, "日本語", {}}, {2, nullptr, {"Icon"}}},
                                {{0, 80}, {1, MyCanvas::SEPARATOR_HEIGHT}, {2, 80}}},
                      BuildCase{"LabelAfterASeparator",
                                {"{Yes(120)|", "-", "{Help(120)|"},
                                {{0, "Yes", {"IconL"}}, {2, "Help", {"IconL"}}},
                                {{0, 120}, {1, MyCanvas::SEPARATOR_HEIGHT}, {2, 120}}},
                      BuildCase{"BothSidesAndRight",
                                {"#Help", "}Forward|"},
                                {{0, "Help", {"IconL", "IconR"}}, {0, "Next", {"IconR"}}},
                                {{0, 80}}},
                      BuildCase{"MakersMenu",
                                {"{Back", "{Help(120)|", "-", "@VelkarisReview",
                                 "@PrivacyPolicy(120)|", "-", "{VelkarisCatalog(120)|"},
                                {{0, "Back", {"IconL"}},
                                 {0, "Help", {"IconL"}},
                                 {2, nullptr, {"Icon"}},
                                 {2, nullptr, {"Icon"}},
                                 {4, "More games", {"IconL"}}},
                                {{0, 120}, {1, 10}, {2, 120}, {3, 10}, {4, 120}}}),
    [](const auto& p) { return std::string(p.param.name); });

// Pressed buttons are reported by number as text, counted from 0 over all rows, so the
// twenty-first button is number 20.
TEST(CanvasBuildTest, NumbersReportTheirPressAndTheTwentyFirstButtonReportsNothing) {
  CanvasTestWorld world;
  MyCanvas* canvas = world.Make("Menu/MyDialog");
  ASSERT_NE(canvas, nullptr);
  canvas->dialogMode = false;  // keep it open between presses
  std::vector<std::string> btn;
  // A bar after each third entry makes seven rows of three; the last entry, 20, also closes its
  // row because 20 % 3 is 2.
  for (int i = 0; i < 21; ++i)
    btn.push_back(i % 3 == 2 ? "B" + std::to_string(i) + "|" : "B" + std::to_string(i));
  canvas->Setup("", btn);
  world.RunFor(canvas->termFadeIn);
  // The presses below are meant for a canvas that takes input, so the test stops here if the fade
  // has not ended.
  ASSERT_EQ(canvas->mode, MyCanvas::MODE::INPUT);
  // The first number, one from a later row, and 19 as the highest that still reports.
  for (int n : {0, 7, 19}) {
    CanvasTestWorld::Press(*canvas, n);
    EXPECT_EQ(canvas->GetPushButton(), std::to_string(n));
  }
  // Without this check, the empty answer below could just as well come from a button that was
  // never built.
  ASSERT_NE(CanvasTestWorld::BuiltButton(*canvas, 20), nullptr) << "the 21st button is built";
  CanvasTestWorld::Press(*canvas, 20);
  // The answer has to be empty, not the "19" of the press before.
  EXPECT_EQ(canvas->GetPushButton(), "");
}

// A known key shows its text and an unknown one shows itself. After "Texture:" the rest is a path
// under "Texture/", so "Texture:UI/Panel" loads "Texture/UI/Panel". A picture that cannot be found
// still leaves the image object active, only without a texture.
TEST(CanvasBuildTest, MessageAsTextKeyPictureOrNone) {
  CanvasTestWorld world;
  struct {
    const char* mes;
    bool textShown, imageShown;
    const char* text;
    const char* texture;  // nullptr: none
  } cases[] = {{"QuitMenu", true, false, "Quit Oilpool?", nullptr},
               {"Ready text, not a key", true, false, "Ready text, not a key", nullptr},
               {"Texture:UI/Panel", false, true, nullptr, "Texture/UI/Panel"},
               {"Texture:No/Such/Picture", false, true, nullptr, nullptr},
               {"", false, false, nullptr, nullptr}};
  for (const auto& c : cases) {
    // Each message needs its own canvas, since a second Setup on the same one would keep the first
    // message.
    MyCanvas* canvas = world.Make("Menu/MyDialog");
    ASSERT_NE(canvas, nullptr);
    canvas->Setup(c.mes, {"@Close"});
    GameObject* txt = CanvasTestWorld::Find(*canvas, "TextMessage");
    GameObject* img = CanvasTestWorld::Find(*canvas, "MainImage");
    EXPECT_EQ(txt->activeSelf(), c.textShown) << c.mes;
    EXPECT_EQ(img->activeSelf(), c.imageShown) << c.mes;
    if (c.text) {
      EXPECT_EQ(txt->GetComponent<Text>()->text, c.text) << c.mes;
    }
    auto& tex = img->GetComponent<RawImage>()->texture;
    if (c.texture) {
      ASSERT_NE(tex, nullptr) << c.mes;
      EXPECT_EQ(tex->path(), c.texture);
    } else if (c.imageShown) {
      // Checked only for a shown image; for a hidden one the test makes no demand on the texture.
      EXPECT_EQ(tex, nullptr) << c.mes;
    }
  }
}

TEST(CanvasBuildTest, IconsShowTheirPictureOrNothing) {
  CanvasTestWorld world;
  MyCanvas* canvas = world.Make("Menu/MyDialog");
  ASSERT_NE(canvas, nullptr);
  // "{" puts the picture in a child called "IconL" and "@" in one called "Icon", which is why the
  // two lookups differ.
  canvas->Setup("", {"{Cancel", "@NoSuchIcon|"});
  auto* back = CanvasTestWorld::BuiltButton(*canvas, 0)
                   ->transform()
                   .Find("IconL")
                   ->gameObject()
                   .GetComponent<RawImage>();
  auto* none = CanvasTestWorld::BuiltButton(*canvas, 1)
                   ->transform()
                   .Find("Icon")
                   ->gameObject()
                   .GetComponent<RawImage>();
  EXPECT_FALSE(none->enabled()) << "a missing picture draws nothing";
  EXPECT_EQ(none->texture, nullptr);
  // The button pictures come with their own content; until then the icon keeps still.
  if (Assets::Exists("Texture/Button/Back", typeid(Texture))) {
    ASSERT_NE(back->texture, nullptr);
    // The key was "Cancel"; IconName turns it into "Back" before the picture's path is formed.
    EXPECT_EQ(back->texture->path(), "Texture/Button/Back");
    EXPECT_TRUE(back->enabled());
  } else {
    // Without that picture the icon follows the same rule as the unknown one above.
    EXPECT_FALSE(back->enabled());
  }
}

// Content is built once. A later Setup only shows the canvas again and restarts the fade; its new
// message and buttons are ignored.
TEST(CanvasBuildTest, ASecondSetupShowsTheFirstBuildAgain) {
  CanvasTestWorld world;
  MyCanvas* canvas = world.Make("Menu/MyDialog");
  ASSERT_NE(canvas, nullptr);
  canvas->dialogMode = false;
  canvas->Setup("QuitMenu", {"{Yes", "{No(120)|"});
  world.RunFor(0.6f);
  canvas->Disable();
  world.RunFrames(1);
  EXPECT_FALSE(canvas->gameObject().activeSelf());
  // Three buttons are asked for here against two in the first build, so a rebuild would show up as
  // a button number 2.
  canvas->Setup("ConfirmSuspend", {"@Yes", "@Share", "@No|"});
  EXPECT_TRUE(canvas->gameObject().activeSelf());
  EXPECT_EQ(canvas->mode, MyCanvas::MODE::FADE_IN);
  EXPECT_EQ(CanvasTestWorld::Find(*canvas, "TextMessage")->GetComponent<Text>()->text,
            "Quit Oilpool?");
  EXPECT_EQ(CanvasTestWorld::BuiltButton(*canvas, 2), nullptr);
}

TEST(CanvasBuildTest, SetupPositionPlacesThePanel) {
  CanvasTestWorld world;
  MyCanvas* canvas = world.Make("Menu/MyDialog");
  ASSERT_NE(canvas, nullptr);
  canvas->Setup("", {"@Close"});
  canvas->SetupPosition({30, -120});
  // The position is given in two dimensions and sets the panel's local position, with z at 0.
  EXPECT_EQ(canvas->panel()->transform().localPosition(), Vector3(30, -120, 0));
}

}  // namespace
}  // namespace oil::test
