// The frame order and lifecycle of behaviours, as game code relies on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

// Behaviours log their lifecycle calls here and the tests compare the log with the order expected.
// A Recorder appends its id and the name of the hook; AddRecorder makes sure the id is set before
// the first hook runs. The tests then run whole frames, switch objects on and off or destroy them,
// and look at the log in between. The log is global, so the fixture clears it before each test,
// and tests clear it again to look at one step alone.
std::vector<std::string> calls;

class Recorder : public Behaviour {
 public:
  std::string id;
  // Works once: Update resets it before creating the object, so later frames spawn nothing more.
  bool spawnInUpdate = false;

 protected:
  void Awake() override { calls.push_back(id + ".Awake"); }
  void OnEnable() override { calls.push_back(id + ".OnEnable"); }
  void Start() override { calls.push_back(id + ".Start"); }
  void Update() override {
    calls.push_back(id + ".Update");
    if (spawnInUpdate) {
      spawnInUpdate = false;
      GameObject* o = gameObject().scene().CreateObject("spawned");
      o->AddComponent<Recorder>()->id = "spawned";  // Awake already ran with an empty id
    }
  }
  void OnDisable() override { calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

Recorder* AddRecorder(GameObject* o, const std::string& id) {
  // Build inactive-free: name it before it wakes.
  o->scene().BeginBuild();
  // While the scene is building, Awake is held back; without that it would run inside AddComponent
  // and log an empty id.
  auto* r = o->AddComponent<Recorder>();
  r->id = id;
  o->scene().EndBuild();
  // Now the held-back Awake and OnEnable run, before this function returns. If the object sits
  // under an inactive parent, nothing runs until the parent is activated.
  o->scene().Reconcile(*r);
  return r;
}

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  test::TestWorld world;
};

TEST_F(LifecycleTest, AwakeAtCreationStartBeforeFirstUpdateDestroyAtFrameEnd) {
  GameObject* o = world.scene().CreateObject("a");
  AddRecorder(o, "a");
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  world.RunFrames(2);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
  calls.clear();
  // The object still gets its Update in the frame that removes it; OnDisable and OnDestroy follow
  // at the end.
  Destroy(o);
  EXPECT_TRUE(calls.empty()) << "destruction waits for the end of the frame";
  world.RunFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrder) {
  AddRecorder(world.scene().CreateObject("x"), "first");
  AddRecorder(world.scene().CreateObject("y"), "second");
  world.RunFrames(1);
  // Waking happens per object as it is added, but within the frame both Starts come before the
  // first Update.
  EXPECT_EQ(calls, (std::vector<std::string>{"first.Awake", "first.OnEnable", "second.Awake",
                                             "second.OnEnable", "first.Start", "second.Start",
                                             "first.Update", "second.Update"}));
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsNextFrame) {
  AddRecorder(world.scene().CreateObject("maker"), "maker")->spawnInUpdate = true;
  world.RunFrames(1);
  // Drops the first frame's log, including the spawned object's Awake and OnEnable under an empty
  // id.
  calls.clear();
  world.RunFrames(1);
  // Start of the new object comes before the older maker's Update, as pending Starts run ahead of
  // the frame's Updates.
  EXPECT_EQ(calls, (std::vector<std::string>{"spawned.Start", "maker.Update", "spawned.Update"}));
}

TEST_F(LifecycleTest, DisabledBehaviourNeitherStartsNorUpdates) {
  Recorder* r = AddRecorder(world.scene().CreateObject("a"), "a");
  // Disabled before any frame has run, so OnDisable is logged at once and Start stays pending.
  r->SetEnabled(false);
  world.RunFrames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  calls.clear();
  r->SetEnabled(true);
  world.RunFrames(1);
  // The pending Start runs on the first enabled frame; Awake is not repeated.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, InactiveParentDefersAwakeUntilActivated) {
  GameObject* parent = world.scene().CreateObject("parent");
  parent->SetActive(false);
  GameObject* child = world.scene().CreateObject("child");
  // Parented before the recorder is added; the other way round the child would still be active and
  // wake at once.
  child->transform().SetParent(&parent->transform());
  AddRecorder(child, "child");
  world.RunFrames(1);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  world.RunFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"child.Awake", "child.OnEnable", "child.Start",
                                             "child.Update"}));
  calls.clear();
  parent->SetActive(false);
  // No frame is run here: deactivating the parent disables the child's behaviour immediately.
  EXPECT_EQ(calls, (std::vector<std::string>{"child.OnDisable"}));
}

TEST_F(LifecycleTest, ChildrenGoWithTheirParentAndHandlesReadNone) {
  GameObject* parent = world.scene().CreateObject("parent");
  GameObject* child = world.scene().CreateObject("child");
  child->transform().SetParent(&parent->transform());
  Ref<Recorder> childRecorder = AddRecorder(child, "child");
  Ref<GameObject> parentRef = parent;
  world.RunFrames(1);
  Destroy(parent);
  EXPECT_TRUE(parentRef) << "still there until the frame ends";
  // Marking reaches the children at once, though only the parent was destroyed. The plain pointers
  // may be used up to here; after the next frame only the handles can be asked.
  EXPECT_TRUE(parent->IsMarkedForDestroy() && child->IsMarkedForDestroy());
  world.RunFrames(1);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRecorder);
  EXPECT_EQ(world.scene().objectCount(), 0u);
  EXPECT_EQ(calls.back(), "child.OnDestroy");
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
  GameObject* o = world.scene().CreateObject("a");
  Ref<Recorder> r = AddRecorder(o, "a");
  world.RunFrames(1);
  // Given the component and not its object, so the object survives and o stays valid below.
  Destroy(r.Get());
  world.RunFrames(1);
  EXPECT_FALSE(r);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(world.scene().Find("a"), o);
}

}  // namespace
}  // namespace oil
