// The small-widgets demo, driven by real presses: held buttons move the gauge, the cycle
// button steps, the switch dims the buttons it governs.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/Localize.h"
#include "support/TestWorld.h"
#include "widgets/MyGauge.h"

namespace oil::test {
namespace {

// Each test loads the widgets scene, presses widgets through scripted pointer input and reads the
// outcome back from components and labels. Widgets are named by their path under the panel, which
// is turned into screen coordinates for the script. Log recording starts before the scene loads,
// so an error logged while loading fails the test too.
class WidgetsDemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::StartRecording();
    world_.LoadScene("Scene/WidgetsDemo");
    world_.RunFrames(3);
  }
  void TearDown() override {
    for (const LogLine& line : Log::Recorded()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    Log::StopRecording();
  }
  GameObject& At(const std::string& path) {
    GameObject* o = world_.scene().Find("Widgets/Panel/" + path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  // Reads the bounds at the moment of the call, so build a script only after the scene has run
  // some frames.
  std::string Centre(const std::string& path) {
    Rect r = static_cast<RectTransform&>(At(path).transform()).WorldBounds();
    return std::to_string(r.x + r.width / 2) + " " + std::to_string(r.y + r.height / 2);
  }
  std::string TextOf(const std::string& path) { return At(path).GetComponent<Text>()->text; }

  TestWorld world_{TestWorldOptions{.width = 720, .height = 1280, .dpi = 288}};
};

TEST_F(WidgetsDemoTest, HoldingPlusRepeatsAfterASecond) {
  MyGauge* gauge = At("Gauge").GetComponent<MyGauge>();
  ASSERT_EQ(gauge->value, 60);
  // Held for 1.4 s: the press, the first repeat at 1 s and one more at 1.3 s.
  world_.Script("f1 press " + Centre("Row/Plus") + "\nf85 release\n");
  world_.RunFrames(90);
  // Three steps of 5 from 60 give 75.
  EXPECT_EQ(gauge->value, 75);
  EXPECT_EQ(TextOf("Gauge/Text"), "75 cm");
  EXPECT_EQ(TextOf("Status"), "Plus x3");
  // Script frames count from this call, so f1 works again after the frames already run.
  world_.Script("f1 press " + Centre("Row/Minus") + "\nf3 release\n");
  world_.RunFrames(60);
  // Released well before the one-second repeat, the press counts once: 75 - 5 = 70.
  EXPECT_EQ(gauge->value, 70);
}

TEST_F(WidgetsDemoTest, TheCycleStepsAndTheSwitchDims) {
  world_.Script("f1 press " + Centre("Cycle") + "\nf3 release\n");
  world_.RunFrames(4);
  EXPECT_EQ(TextOf("Cycle/Text"), Localize::GetText("Level"));
  // Checked before the tap, so the other label afterwards proves that the tap switched it.
  EXPECT_EQ(TextOf("Switch/Label"), Localize::GetText("ToastSoundOn"));
  world_.Script("f1 press " + Centre("Switch") + "\nf3 release\n");
  world_.RunFrames(6);
  EXPECT_EQ(TextOf("Switch/Label"), Localize::GetText("ToastSoundOff"));
  EXPECT_FLOAT_EQ(At("Faded/Text").GetComponent<Text>()->color.a, 0.5f);
}

}  // namespace
}  // namespace oil::test
