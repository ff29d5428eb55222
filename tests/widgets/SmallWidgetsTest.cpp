// The small widgets: gauge, cycling button, held-button repeats, picture switch, fading
// button, slide show and the two gradient mesh effects.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "services/Localize.h"
#include "support/TestWorld.h"
#include "widgets/AutoImageChanger.h"
#include "widgets/ButtonFade.h"
#include "widgets/Gradient.h"
#include "widgets/GradientSide.h"
#include "widgets/MyButtonCycle.h"
#include "widgets/MyCanvas.h"
#include "widgets/MyGauge.h"
#include "widgets/RepeatButton.h"
#include "widgets/ToggleImage.h"

namespace oil::test {
namespace {

// A world stepping 1/64 s a frame (exact in binary, so clocks add up without drift).
class SmallWidgets : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 64;
  // The texts are loaded before any widget exists, since captions are looked up by key through
  // Localize.
  SmallWidgets() : world_(TestWorldOptions{.fixedDt = kDt}) { Localize::LoadLanguageFile(true); }

  GameObject* Ui(const std::string& name, GameObject* parent = nullptr) {
    // The registry returns a general component, so ownership is released and taken up again as a
    // Transform, which CreateObject then receives. The object thus starts out with a
    // RectTransform.
    auto rect = std::unique_ptr<Transform>(
        dynamic_cast<Transform*>(ComponentRegistry::Create("RectTransform").release()));
    GameObject* o = world_.scene().CreateObject(name, std::move(rect));
    if (parent) o->transform().SetParent(&parent->transform(), false);
    return o;
  }
  // Adding a half rounds to the nearest whole frame: 0.5 s is 32 frames, and 2.6 s, or 166.4
  // frames, runs as 166.
  void RunFor(float seconds) { world_.RunFrames(static_cast<int>(seconds / kDt + 0.5f)); }

  TestWorld world_;
};

// --- MyGauge -----------------------------------------------------------------------------

class Gauge : public SmallWidgets {
 protected:
  // The gauge gets no pointers to its bars and text from here, so the named children are made
  // before it is added and before Setup draws the first value.
  void SetUp() override {
    GameObject* root = Ui("Gauge");
    value_ = Ui("ImageValue", root)->AddComponent<Image>();
    anime_ = Ui("ImageAnime", root)->AddComponent<Image>();
    text_ = Ui("Text", root)->AddComponent<Text>();
    gauge_ = root->AddComponent<MyGauge>();
    gauge_->unit = "cm";
    gauge_->Setup(100, 100);
  }
  MyGauge* gauge_ = nullptr;
  Image *value_ = nullptr, *anime_ = nullptr;
  Text* text_ = nullptr;
};

// Change takes the new value itself, not a difference. The value bar and the text follow at once;
// the ghost bar waits 0.5 s and then travels for 1 s. At 1 s it is halfway from 1.0 to 0.4, at
// 0.7, and at 1.5 s it arrives.
TEST_F(Gauge, TheGhostBarWaitsThenFollows) {
  gauge_->Change(40);
  EXPECT_FLOAT_EQ(value_->fillAmount, 0.4f);
  EXPECT_EQ(text_->text, "40 cm");
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(anime_->fillAmount, 1.0f);
  RunFor(0.5f);
  EXPECT_NEAR(anime_->fillAmount, 0.7f, 0.02f);
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(anime_->fillAmount, 0.4f);
  // Both counters at -1 mean that no animation is running.
  EXPECT_EQ(gauge_->count, -1);
  EXPECT_EQ(gauge_->countStart, -1);
}

TEST_F(Gauge, ChangesStayWithinTheRange) {
  struct Case {
    int start, by, value;
  };
  // Damage adds its argument, so a negative one lowers the gauge: 20 - 30 is held at 0, 90 + 30 at
  // 100, and 50 + 5 gives 55.
  for (Case c : {Case{20, -30, 0}, Case{90, 30, 100}, Case{50, 5, 55}}) {
    gauge_->Setup(c.start, 100);
    gauge_->Damage(c.by);
    EXPECT_EQ(gauge_->value, c.value) << c.start << " " << c.by;
    EXPECT_FLOAT_EQ(value_->fillAmount, c.value / 100.0f);
  }
}

TEST_F(Gauge, FormatsAndOddRanges) {
  gauge_->format = "000";
  // An empty unit also drops the space in front of it, so the text is exactly "007".
  gauge_->unit = "";
  gauge_->Setup(7, 100);
  EXPECT_EQ(text_->text, "007");
  gauge_->Setup(0, 0);  // no full value: empty, not a division by zero
  EXPECT_FLOAT_EQ(value_->fillAmount, 0);
  gauge_->animationTime = 2;  // longer than a second still arrives
  gauge_->Setup(100, 100);
  gauge_->Change(0);
  // The wait of 0.5 s and the 2 s of travel end at 2.5 s, so 2.6 s is just long enough.
  RunFor(2.6f);
  EXPECT_FLOAT_EQ(anime_->fillAmount, 0);
}

// --- MyButtonCycle -----------------------------------------------------------------------

TEST_F(SmallWidgets, ACycleWrapsAroundItsCaptions) {
  GameObject* button = Ui("Cycle");
  Text* caption = Ui("Text", button)->AddComponent<Text>();
  // Built by hand so that the captions are in place before the component joins the button.
  // AddComponent then takes ownership, and the pointer it returns is the one to use.
  auto cycle = std::make_unique<MyButtonCycle>();
  cycle->itemText = {"Score", "Level", "Record"};
  MyButtonCycle* c = static_cast<MyButtonCycle*>(button->AddComponent(std::move(cycle)));
  c->SelectItem(2);
  EXPECT_EQ(caption->text, Localize::GetText("Record"));
  // The index after 2 would be 3, which is the number of items, so it wraps to 0.
  EXPECT_EQ(c->SelectNext(), 0);
  EXPECT_EQ(caption->text, Localize::GetText("Score"));
  c->SelectItem(3);  // no such item: nothing changes
  EXPECT_EQ(c->index, 0);
  // With an empty list there is no count to wrap by; the index has to stay 0 without a division by
  // zero.
  c->itemText.clear();
  EXPECT_EQ(c->SelectNext(), 0);  // no items at all
}

// --- RepeatButton ------------------------------------------------------------------------

class Repeat : public SmallWidgets {
 protected:
  void SetUp() override {
    GameObject* root = Ui("Menu");
    canvas_ = root->AddComponent<MyCanvas>();
    // The canvas is on display, with two frames behind it, before the button is made, so the tests
    // time presses on a canvas that is already up.
    canvas_->Display();
    world_.RunFrames(2);
    GameObject* o = Ui("Plus", root);
    button_ = o->AddComponent<Button>();
    repeat_ = o->AddComponent<RepeatButton>();
  }
  // The times (from the press) at which the canvas got a press, over `seconds`.
  std::vector<float> Reports(float seconds, const std::string& expected) {
    std::vector<float> at;
    const float start = Time::time;
    // The count is cut to whole frames: 2.55 s gives 163 of them, enough for the press due at 2.5
    // s.
    for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
      world_.RunFrames(1);
      // Polled after each frame. The counts below rely on a press being returned by one poll and
      // the next poll being empty.
      std::string p = canvas_->GetPushButton();
      if (p.empty()) continue;
      EXPECT_EQ(p, expected);
      at.push_back(Time::time - start);
    }
    return at;
  }
  MyCanvas* canvas_ = nullptr;
  Button* button_ = nullptr;
  RepeatButton* repeat_ = nullptr;
};

TEST_F(Repeat, AHeldButtonReportsAtOnceAfterOneSecondThenEveryThreeTenths) {
  repeat_->StartPush();
  // No message has been set, so the button reports the name of its object.
  std::vector<float> at = Reports(2.55f, "Plus");
  ASSERT_EQ(at.size(), 7u);  // 0, 1, 1.3, 1.6, 1.9, 2.2, 2.5
  EXPECT_NEAR(at[1] - at[0], 1.0f, kDt);
  // 0.3 s is 19.2 frames, so single gaps are 19 or 20 frames, within one frame of the mark.
  // Starting afresh at every repeat would make each gap 20 frames, or 0.3125 s, and the average
  // below, held to a quarter of a frame (about 0.004 s), would catch it.
  for (size_t i = 2; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.3f, kDt) << i;
  // The leftover of each repeat carries over, so the repeats keep 0.3 s on average.
  EXPECT_NEAR((at.back() - at[1]) / 5, 0.3f, 0.25f * kDt);
}

TEST_F(Repeat, ReleasingOrDisablingStopsTheReportsAtOnce) {
  // A message that is set replaces the object's name in the reports.
  repeat_->message = "More";
  repeat_->StartPush();
  // Half a second is shorter than the first delay of 1 s, so just the immediate report arrives.
  EXPECT_EQ(Reports(0.5f, "More").size(), 1u);
  repeat_->StopPush();
  EXPECT_TRUE(Reports(2, "More").empty());
  repeat_->StartPush();
  EXPECT_EQ(Reports(0.2f, "More").size(), 1u);
  // Disabled while held, without a StopPush: the widget has to notice by itself and drop the hold,
  // so that enabling the button again would not resume the repeats.
  button_->interactable = false;
  EXPECT_TRUE(Reports(2, "More").empty());
  EXPECT_FALSE(repeat_->IsPush);
  repeat_->StartPush();  // a button that cannot be used is not held
  EXPECT_FALSE(repeat_->IsPush);
}

// --- ToggleImage -------------------------------------------------------------------------

TEST_F(SmallWidgets, ASwitchShowsItsPictureAndCaption) {
  GameObject* o = Ui("Switch");
  Toggle* toggle = o->AddComponent<Toggle>();
  Image* off = Ui("Off", o)->AddComponent<Image>();
  Image* on = Ui("On", o)->AddComponent<Image>();
  Text* label = Ui("Label", o)->AddComponent<Text>();
  ToggleImage* t = o->AddComponent<ToggleImage>();
  t->graphicOff = off;
  t->graphicOn = on;
  t->cmpTxt = label;
  t->textOff = "ToastSoundOff";
  // A key without a translation is shown as it stands, which the last check uses.
  t->textOn = "No such key";
  world_.RunFrames(1);
  EXPECT_TRUE(off->enabled());
  EXPECT_FALSE(on->enabled());
  EXPECT_EQ(label->text, Localize::GetText("ToastSoundOff"));
  // The picture and caption change within this call; no frame runs before the checks.
  toggle->SetIsOn(true);
  EXPECT_FALSE(off->enabled());
  EXPECT_TRUE(on->enabled());
  EXPECT_EQ(label->text, "No such key");
}

// --- ButtonFade --------------------------------------------------------------------------

TEST_F(SmallWidgets, ANonInteractiveButtonIsDimmedToHalf) {
  GameObject* o = Ui("Button");
  Button* button = o->AddComponent<Button>();
  RawImage* icon = Ui("Icon", o)->AddComponent<RawImage>();
  GameObject* label = Ui("Text", o);
  Text* text = label->AddComponent<Text>();
  Shadow* shadow = label->AddComponent<Shadow>();
  // Set before the fade component is added, so that 0.6 is what it finds as the shadow's own
  // alpha. Dimming multiplies that by a half, giving 0.3, and leaving the dimmed state must
  // restore 0.6 and not 1.
  shadow->effectColor.a = 0.6f;
  o->AddComponent<ButtonFade>();
  button->interactable = false;
  world_.RunFrames(1);
  EXPECT_FLOAT_EQ(icon->color.a, 0.5f);
  EXPECT_FLOAT_EQ(text->color.a, 0.5f);
  EXPECT_FLOAT_EQ(shadow->effectColor.a, 0.3f);
  button->interactable = true;
  world_.RunFrames(1);
  EXPECT_FLOAT_EQ(icon->color.a, 1);
  EXPECT_FLOAT_EQ(text->color.a, 1);
  EXPECT_FLOAT_EQ(shadow->effectColor.a, 0.6f);  // the shadow keeps its own alpha
}

// --- AutoImageChanger --------------------------------------------------------------------

TEST_F(SmallWidgets, ASlideShowCrossFadesItsChildren) {
  GameObject* parent = Ui("Slides");
  Button* button = parent->AddComponent<Button>();
  GameObject* show = Ui("Show", parent);
  std::vector<GameObject*> pictures;
  // The pictures have to be children before the changer is added: which of them is active is
  // checked right after that, with no frame in between.
  for (const char* n : {"A", "B", "C"}) pictures.push_back(Ui(n, show));
  AutoImageChanger* changer = show->AddComponent<AutoImageChanger>();
  auto alpha = [&](int i) { return changer->canAnm[i]->alpha; };
  EXPECT_TRUE(pictures[0]->activeSelf());
  EXPECT_FALSE(pictures[1]->activeSelf());
  // The first picture starts fully shown, as if its fade-in were over.
  RunFor(0.5f);
  // A picture lasts 2 s, with a fade of 0.5 s at each end. The first starts with its clock at 0.5
  // s, so it is now at 1 s, between the fades.
  EXPECT_FLOAT_EQ(alpha(0), 1);
  RunFor(0.75f);  // 1.75 s of its 2: fading out
  EXPECT_NEAR(alpha(0), 0.5f, 0.01f);
  RunFor(0.25f);  // 2 s: the next picture, from alpha 0
  EXPECT_FALSE(pictures[0]->activeSelf());
  EXPECT_TRUE(pictures[1]->activeSelf());
  EXPECT_EQ(changer->animPat, 1);
  RunFor(0.25f);
  // 0.25 s into a fade-in of 0.5 s is half alpha.
  EXPECT_NEAR(alpha(1), 0.5f, 0.05f);
  // A disabled button dims the show but does not stop it. After 0.75 s more the second picture is
  // at 1 s, where it would be fully shown, and appears at 0.5 instead.
  button->interactable = false;
  RunFor(0.75f);
  EXPECT_FLOAT_EQ(alpha(1), 0.5f);
  // From 1 s, 4 s more pass the 2 s mark twice, so the index goes from 1 to 2 and then wraps to 0.
  RunFor(4);  // two more pictures on: round to the first
  EXPECT_EQ(changer->animPat, 0);
}

// --- Gradient, GradientSide --------------------------------------------------------------

std::vector<Vertex> Square() {
  // The quad is centred on the origin, so the sign of x or y tells which edge a vertex is on, and
  // no vertex lies at zero.
  UiMesh mesh;
  mesh.AddQuad({-50, -10, 100, 20}, {0, 0, 1, 1}, Color::white());
  std::vector<Vertex> v;
  mesh.GetTriangleList(v);
  return v;
}

TEST_F(SmallWidgets, GradientsPaintTheirEdges) {
  GameObject* o = Ui("Bar");
  Gradient* up = o->AddComponent<Gradient>();
  GradientSide* side = o->AddComponent<GradientSide>();
  struct Case {
    const char* name;
    std::function<void(std::vector<Vertex>&)> modify;
    std::function<bool(const Vertex&)> white;  // where the white edge is
  };
  // Both effects sit on the same object but are called directly, each on a new square, so neither
  // sees the colours of the other.
  const std::vector<Case> cases = {
      {"bottom black, top white", [&](auto& v) { up->ModifyVertices(v); },
       [](const Vertex& v) { return v.position.y > 0; }},
      {"left black, right white", [&](auto& v) { side->ModifyVertices(v); },
       [](const Vertex& v) { return v.position.x > 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Vertex> v = Square();
    c.modify(v);
    for (const Vertex& vertex : v)
      EXPECT_EQ(vertex.color, c.white(vertex) ? Color::white() : Color(0, 0, 0, 1));
  }
  // Halfway is 8-bit: 127 of 255.
  up->topColor = {1, 1, 1, 1};
  // The middle vertex is at half height: 255 * 0.5 = 127.5, cut down to 127. A blend in floating
  // point would give 0.5 and fail here.
  std::vector<Vertex> mid = {{{0, 0}}, {{0, 1}}, {{0, 2}}};
  up->ModifyVertices(mid);
  EXPECT_FLOAT_EQ(mid[1].color.r, 127.0f / 255.0f);
  // Switched off, the mesh is left as it is.
  up->SetEnabled(false);
  UiMesh mesh;
  mesh.AddQuad({0, 0, 10, 10}, {0, 0, 1, 1}, Color::white());
  // Called through ModifyMesh, the entry that heeds the enabled state; the calls above went
  // straight to ModifyVertices.
  up->ModifyMesh(mesh);
  EXPECT_EQ(mesh.vertices[0].color, Color::white());
  // No vertices means no lowest or highest edge to measure, and the list must come back empty.
  std::vector<Vertex> none;
  side->ModifyVertices(none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace oil::test
