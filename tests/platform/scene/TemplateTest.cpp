// Templates: field binding at instantiation, references, copies of live objects, and errors
// that name the file, the place and what was expected.
#include <gtest/gtest.h>

#include "platform/render/Texture.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scene.h"

namespace oil {
namespace {

// Serves as the enumeration field of Probe, which templates fill by name instead of by number.
enum class Mood { Calm, Busy };

}  // namespace
}  // namespace oil

// Stands at global scope, which is why the namespaces are closed before it and reopened after it
// and why the names are qualified. Only texts listed here are accepted: "Angry" in the malformed
// cases fails for want of an entry.
OIL_ENUM_NAMES(oil::Mood, {"Calm", oil::Mood::Calm}, {"Busy", oil::Mood::Busy});

namespace oil {
namespace {

// Has one field of each kind that a template can bind, with defaults that differ from the values
// in the test text, so a field left unbound shows up.
class Probe : public Behaviour {
 public:
  float speed = 0;
  int count = 0;
  bool flag = false;
  std::string label;
  Vector3 offset;
  Color tint;
  Mood mood = Mood::Calm;
  std::shared_ptr<Texture> picture;
  Ref<GameObject> target;
  // The JSON gives the path of an object, but what gets bound is the Probe on that object.
  Ref<Probe> peer;
  std::vector<float> weights;
  // Left out of Describe because it is a result of the test and not content.
  bool targetBoundAtAwake = false;

  // Ties each JSON key to a member. A key without an entry here is refused at load as an unknown
  // field of Probe, so a new field needs a line in this list before templates can set it.
  static void Describe(TypeBuilder<Probe>& t) {
    t.Field("speed", &Probe::speed)
        .Field("count", &Probe::count)
        .Field("flag", &Probe::flag)
        .Field("label", &Probe::label)
        .Field("offset", &Probe::offset)
        .Field("tint", &Probe::tint)
        .Field("mood", &Probe::mood)
        .Field("picture", &Probe::picture)
        .Field("target", &Probe::target)
        .Field("peer", &Probe::peer)
        .Field("weights", &Probe::weights);
  }

 protected:
  // Copies the state of the reference at this moment. Looking at target after Instantiate could
  // not show whether it was bound before or after Awake.
  void Awake() override { targetBoundAtAwake = static_cast<bool>(target); }
};
OIL_REGISTER_COMPONENT(Probe)

Result<std::shared_ptr<Template>> Parse(const std::string& text) {
  // The last argument turns exceptions off, so bad text gives a discarded value. Turning that into
  // an Error with the same file prefix lets broken JSON run through the same checks as a badly
  // formed template.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) return Error{"test.json: not valid JSON"};
  return Template::FromJson(j, "test.json");
}

TEST(TemplateTest, BindsEveryFieldKindAndResolvesReferencesBeforeAwake) {
  auto t = Parse(R"({
    "name": "Root", "tag": "Oil", "transform": {"position": [1, 2, 3], "scale": [2, 2, 2]},
    "components": [{"type": "Probe", "speed": 1.5, "count": 7, "flag": true, "label": "hello",
                    "offset": [0, 0.5, 1], "tint": "#FF800080", "mood": "Busy",
                    "picture": "Texture/Demo/Checker", "target": "Child/Grandchild",
                    "peer": "Child", "weights": [0.25, 0.75]}],
    "children": [{"name": "Child", "active": false, "components": [{"type": "Probe", "target": "."}],
                  "children": [{"name": "Grandchild"}]}]})");
  ASSERT_TRUE(t.ok()) << t.error();
  Scene scene;
  auto made = Instantiate(scene, *t.value());
  ASSERT_TRUE(made.ok()) << made.error();
  GameObject* root = made.value();
  auto* p = root->GetComponent<Probe>();
  EXPECT_EQ(root->tag, "Oil");
  EXPECT_EQ(root->transform().position(), Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(p->speed, 1.5f);
  EXPECT_EQ(p->count, 7);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->label, "hello");
  EXPECT_EQ(p->offset, Vector3(0, 0.5f, 1));
  // The second pair of hex digits is green: 0x80 is 128, so the channel is 128 / 255, about 0.502.
  // The tolerance allows for float rounding.
  EXPECT_NEAR(p->tint.g, 128 / 255.0f, 1e-6);
  EXPECT_EQ(p->mood, Mood::Busy);
  // Stops the test here if the asset was not found, since the next line reads through the pointer.
  ASSERT_TRUE(p->picture);
  EXPECT_EQ(p->picture->width(), 256);
  // The grandchild sits below an inactive child, and the reference is bound all the same.
  EXPECT_EQ(p->target->name, "Grandchild");
  EXPECT_TRUE(p->targetBoundAtAwake);
  GameObject* child = &root->transform().Find("Child")->gameObject();
  EXPECT_EQ(p->peer.Get(), child->GetComponent<Probe>());
  // The path "." is written on Child yet leads to Root, so reference paths start at the top of the
  // template and not at the object that carries the component.
  EXPECT_EQ(child->GetComponent<Probe>()->target.Get(), root);
  EXPECT_FALSE(child->activeSelf());
  EXPECT_EQ(p->weights, (std::vector<float>{0.25f, 0.75f}));
}

TEST(TemplateTest, InstantiateUnderAParentKeepsLocalOrWorldValues) {
  auto t = Parse(R"({"name": "Thing", "transform": {"position": [1, 0, 0]}})");
  ASSERT_TRUE(t.ok()) << t.error();
  Scene scene;
  GameObject* parent = scene.CreateObject("parent");
  parent->transform().SetLocalPosition({5, 0, 0});
  // With false the template's position counts as local: 5 + 1 = 6 in the world. With true, on the
  // next line, it counts as a world position and stays at 1 despite the parent.
  auto local = Instantiate(scene, *t.value(), &parent->transform(), false);
  auto world = Instantiate(scene, *t.value(), &parent->transform(), true);
  ASSERT_TRUE(local.ok() && world.ok());
  EXPECT_EQ(local.value()->transform().position(), Vector3(6, 0, 0));
  EXPECT_EQ(world.value()->transform().position(), Vector3(1, 0, 0));
}

TEST(TemplateTest, CopyOfALiveObjectRemapsReferencesInsideIt) {
  auto t =
      Parse(R"({"name": "Root", "components": [{"type": "Probe", "speed": 2, "target": "Child"}],
                     "children": [{"name": "Child"}]})");
  ASSERT_TRUE(t.ok()) << t.error();
  Scene scene;
  GameObject* outside = scene.CreateObject("outside");
  auto original = Instantiate(scene, *t.value());
  ASSERT_TRUE(original.ok());
  // Set on the live object after it was built, so the copy must take its values from the object
  // and not from the template. It also gives the original one reference that leaves its own tree.
  original.value()->GetComponent<Probe>()->peer = outside->AddComponent<Probe>();
  auto copy = Instantiate(scene, *original.value());
  ASSERT_TRUE(copy.ok()) << copy.error();
  auto* p = copy.value()->GetComponent<Probe>();
  EXPECT_FLOAT_EQ(p->speed, 2);
  // Compares addresses, because the original's child has the same name and a reference left
  // pointing at it would pass a check by name.
  EXPECT_EQ(p->target.Get(), &copy.value()->transform().GetChild(0)->gameObject())
      << "inside: the copy's child";
  EXPECT_EQ(p->peer.Get(), outside->GetComponent<Probe>()) << "outside: the same object";
}

// Pairs a template text with a piece of the message it must produce.
struct BadCase {
  const char* json;
  const char* error;
};

class MalformedTemplateTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(MalformedTemplateTest, FailsAtLoadNamingFilePlaceAndExpectation) {
  auto t = Parse(GetParam().json);
  // A template that loads has no error to read, so the test must stop here.
  ASSERT_FALSE(t.ok());
  EXPECT_NE(t.error().find(GetParam().error), std::string::npos) << t.error();
  // Searching backwards from position 0 can only match at the very start, which makes this a
  // "starts with" check.
  EXPECT_EQ(t.error().rfind("test.json: ", 0), 0u) << t.error();
}

// Every case runs as a test of its own. The expected piece may stand anywhere in the message, so a
// case can leave out the file prefix. Places are written as paths with indexes from 0, and the
// document itself is "/", as the case with a bare array shows. The last text breaks off after a
// key, so it fails in Parse before a template is built.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedTemplateTest,
    ::testing::Values(
        BadCase{R"({"name": 3})", "/name: expected a string"},
        BadCase{R"({"colour": 1})", "/colour: unknown key"},
        BadCase{R"({"components": [{"type": "Nope"}]})",
                "/components/0/type: unknown component type \"Nope\""},
        BadCase{R"({"components": [{"speed": 1}]})",
                "/components/0: expected an object with a \"type\" string"},
        BadCase{R"({"components": [{"type": "Probe", "speed": "fast"}]})",
                "/components/0/speed: expected a number"},
        // Numbers the field cannot hold: no float is 1e39, no int 3e9.
        BadCase{R"({"components": [{"type": "Probe", "speed": 1e39}]})",
                "/components/0/speed: expected a number"},
        BadCase{R"({"components": [{"type": "Probe", "count": 3000000000}]})",
                "/components/0/count: expected a number"},
        BadCase{R"({"components": [{"type": "Probe", "count": -3e9}]})",
                "/components/0/count: expected a number"},
        BadCase{R"({"components": [{"type": "Probe", "offset": [1, -1e39, 2]}]})",
                "/components/0/offset: expected an array of 3 numbers"},
        BadCase{R"({"components": [{"type": "Probe", "mood": "Angry"}]})",
                "/components/0/mood: expected an enumeration name"},
        BadCase{R"({"components": [{"type": "Probe", "offset": [1, 2]}]})",
                "/components/0/offset: expected an array of 3 numbers"},
        BadCase{R"({"components": [{"type": "Probe", "picture": "Texture/Missing"}]})",
                "/components/0/picture: expected the path of an existing asset"},
        BadCase{R"({"components": [{"type": "Probe", "volume": 1}]})",
                "/components/0/volume: unknown field of Probe"},
        BadCase{R"({"children": [{"transform": {"scale": [1, 1]}}]})",
                "/children/0/transform/scale: expected an array of 3 numbers"},
        BadCase{R"({"children": {"name": "x"}})", "/children: expected an array of objects"},
        BadCase{R"({"layer": 40})", "/layer: expected an integer from 0 to 31"},
        BadCase{R"([1, 2])", "test.json: /: expected an object"},
        BadCase{R"({"name": )", "not valid JSON"}));

TEST(TemplateTest, UnresolvedReferenceFailsAndLeavesNothingBehind) {
  auto t =
      Parse(R"({"name": "Root", "components": [{"type": "Probe", "target": "Missing/Child"}]})");
  // The load succeeds although the path leads nowhere. References are resolved only when a tree is
  // instantiated, so the failure is expected there.
  ASSERT_TRUE(t.ok()) << t.error();
  Scene scene;
  auto made = Instantiate(scene, *t.value());
  ASSERT_FALSE(made.ok());
  EXPECT_NE(made.error().find("no object at reference path \"Missing/Child\""), std::string::npos)
      << made.error();
  // A failed Instantiate must not leave part of a tree: Root is gone too, not just the component
  // with the bad reference.
  EXPECT_EQ(scene.objectCount(), 0u);
}

}  // namespace
}  // namespace oil
