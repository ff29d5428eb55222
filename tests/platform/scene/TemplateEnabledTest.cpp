// Content can leave a behaviour switched off ("enabled": false): it wakes with its object
// but neither enables nor updates until switched on, and copies keep the switch.
#include <gtest/gtest.h>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scene.h"

namespace oil {
namespace {

// Counts the calls the scene makes, so a test can tell waking, enabling and updating apart.
class SwitchProbe : public Behaviour {
 public:
  int awakes = 0, enables = 0, updates = 0;

 protected:
  void Awake() override { ++awakes; }
  void OnEnable() override { ++enables; }
  void Update() override { ++updates; }
};
// Makes the class name usable as "type" in template text, so renaming the class means changing the
// JSON below as well.
OIL_REGISTER_COMPONENT(SwitchProbe)

Result<std::shared_ptr<Template>> Parse(const std::string& text) {
  return Template::FromJson(Json::parse(text), "test.json");
}

// Plays the scene's part of one frame by hand: pending behaviours start before the updates, and
// marked objects go last.
void RunFrame(Scene& scene) {
  scene.StartPending();
  scene.UpdateBehaviours();
  scene.DestroyMarked();
}

TEST(TemplateEnabled, SwitchedOffBehaviourWakesButWaitsToBeSwitchedOn) {
  auto t = Parse(R"({"name": "Root", "components": [{"type": "SwitchProbe", "enabled": false}]})");
  ASSERT_TRUE(t.ok()) << t.error();
  Scene scene;
  auto made = Instantiate(scene, *t.value());
  ASSERT_TRUE(made.ok()) << made.error();
  auto* probe = made.value()->GetComponent<SwitchProbe>();
  RunFrame(scene);
  EXPECT_FALSE(probe->enabled());
  // Awake comes with the object whatever the switch says. Only OnEnable and Update wait for it.
  EXPECT_EQ(probe->awakes, 1);
  EXPECT_EQ(probe->enables, 0);
  EXPECT_EQ(probe->updates, 0);

  // Copies the live object instead of the template, so the switch has to be carried over from the
  // probe's present state.
  auto copy = Instantiate(scene, *made.value());
  ASSERT_TRUE(copy.ok()) << copy.error();
  EXPECT_FALSE(copy.value()->GetComponent<SwitchProbe>()->enabled()) << "a copy keeps the switch";

  // Switched on before the frame, the probe is enabled once and already updates in that same
  // frame.
  probe->SetEnabled(true);
  RunFrame(scene);
  EXPECT_EQ(probe->enables, 1);
  EXPECT_EQ(probe->updates, 1);
}

// The first case has the right key with a string for a value. In the second the key itself is
// refused, because a Rigidbody has no such switch.
TEST(TemplateEnabled, OnlyBehavioursCanBeSwitchedAndOnlyByABool) {
  struct Case {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"components": [{"type": "SwitchProbe", "enabled": "no"}]})", "true or false"},
      {R"({"components": [{"type": "Rigidbody", "enabled": false}]})", "unknown field"},
  };
  for (const Case& c : cases) {
    auto t = Parse(c.json);
    ASSERT_FALSE(t.ok()) << c.json;
    EXPECT_NE(t.error().find(c.error), std::string::npos) << t.error();
  }
}

}  // namespace
}  // namespace oil
