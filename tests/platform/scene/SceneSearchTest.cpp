// Searches: depth-first order, active objects only from the scene, inactive ones below an object.
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace oil {
namespace {

// Gives each test its own empty Scene, since the test framework builds a new fixture object for
// every test. The tests build small trees with Make, search them through the scene or through a
// transform, and compare plain pointers that they never delete.
class SceneSearchTest : public ::testing::Test {
 protected:
  // Without a parent the object stays a scene root. Siblings stand in the order of the Make calls,
  // and the expected search results depend on it.
  GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    GameObject* o = scene.CreateObject(name);
    if (parent) o->transform().SetParent(&parent->transform());
    return o;
  }
  Scene scene;
};

TEST_F(SceneSearchTest, FindIsDepthFirstInChildOrder) {
  // a(b(c), d(c)): depth-first meets a/b/c before a/d/c.
  GameObject* a = Make("a");
  GameObject* b = Make("b", a);
  GameObject* deep = Make("c", b);
  GameObject* d = Make("d", a);
  GameObject* other = Make("c", d);
  // Two objects are called "c". The one under b wins because b was attached before d, so swapping
  // the Make calls for b and d would change the answer.
  EXPECT_EQ(scene.Find("c"), deep);
  // A path names every level from the root, so it reaches the second "c" that the bare name never
  // returns. A leading slash changes nothing.
  EXPECT_EQ(scene.Find("a/d/c"), other);
  EXPECT_EQ(scene.Find("/a/d/c"), other);
  EXPECT_EQ(scene.Find("d/c"), nullptr) << "a path starts at a scene root";
}

TEST_F(SceneSearchTest, SceneSearchesSkipInactiveSearchesBelowAnObjectDoNot) {
  GameObject* root = Make("root");
  GameObject* hidden = Make("hidden", root);
  GameObject* inner = Make("inner", hidden);
  inner->tag = "Oil";
  // Only the parent is switched off. The inner object's own switch is untouched, yet scene
  // searches skip it because it counts as inactive along with its parent.
  hidden->SetActive(false);
  EXPECT_EQ(scene.Find("inner"), nullptr);
  EXPECT_EQ(scene.FindWithTag("Oil"), nullptr);
  // Starts from a known transform and follows names downwards, so inactive objects on the way do
  // not stop it.
  EXPECT_EQ(root->transform().Find("hidden/inner"), &inner->transform());
  hidden->SetActive(true);
  EXPECT_EQ(scene.Find("inner"), inner);
  EXPECT_EQ(scene.FindGameObjectsWithTag("Oil"), std::vector<GameObject*>{inner});
}

TEST_F(SceneSearchTest, ComponentSearchesFollowTreeOrder) {
  GameObject* a = Make("a");
  GameObject* b = Make("b", a);
  auto* first = a->AddComponent<Behaviour>();
  auto* second = b->AddComponent<Behaviour>();
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  // Lists of one element need none.
  EXPECT_EQ(scene.FindObjectsOfType<Behaviour>(), (std::vector<Behaviour*>{first, second}));
  b->SetActive(false);
  EXPECT_EQ(scene.FindObjectsOfType<Behaviour>(), std::vector<Behaviour*>{first});
  // Passing true includes inactive objects, so the component on b counts again.
  EXPECT_EQ(a->GetComponentsInChildren<Behaviour>(true).size(), 2u);
}

// A search that asks during OnDestroy must not leave the dying component in later answers.
class SearchingOnDestroy : public Behaviour {
 protected:
  void OnDestroy() override {
    seenWhileDying = gameObject().scene().FindObjectsOfType<Behaviour>().size();
  }

 public:
  size_t seenWhileDying = 0;
};

TEST_F(SceneSearchTest, TypeSearchesFollowEveryChangeOfTheTree) {
  GameObject* a = Make("a");
  GameObject* b = Make("b");
  auto* first = a->AddComponent<Behaviour>();
  auto* second = b->AddComponent<Behaviour>();
  EXPECT_EQ(scene.FindObjectsOfType<Behaviour>(), (std::vector<Behaviour*>{first, second}));
  // Only the order of the roots changes here, with no component added or removed, and the result
  // must still flip.
  b->transform().SetAsFirstSibling();
  EXPECT_EQ(scene.FindObjectsOfType<Behaviour>(), (std::vector<Behaviour*>{second, first}))
      << "root order";
  a->transform().SetParent(&b->transform());
  // With a as the only child of b this move changes nothing. The result stays second, first
  // because a parent comes before its children.
  a->transform().SetAsFirstSibling();
  EXPECT_EQ(scene.FindObjectsOfType<Behaviour>(), (std::vector<Behaviour*>{second, first}));

  GameObject* c = Make("c");
  c->AddComponent<SearchingOnDestroy>();
  // The third hit is the SearchingOnDestroy on c, found because it derives from Behaviour.
  EXPECT_EQ(scene.FindObjectsOfType<Behaviour>().size(), 3u);
  scene.Destroy(c);
  scene.DestroyMarked();
  EXPECT_EQ(scene.FindObjectsOfType<Behaviour>(), (std::vector<Behaviour*>{second, first}));
  // Destroys a component instead of an object: a stays in the tree and only its behaviour drops
  // out.
  scene.Destroy(first);
  scene.DestroyMarked();
  EXPECT_EQ(scene.FindObjectsOfType<Behaviour>(), std::vector<Behaviour*>{second});
}

TEST_F(SceneSearchTest, ReparentingKeepsWorldOrLocalValues) {
  GameObject* parent = Make("parent");
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  GameObject* kept = Make("kept");
  kept->transform().SetLocalPosition({1, 0, 0});
  // Keeping the world values means new local ones: (1 - 10) / 2 = -4.5 for the position, and a
  // local scale of one half that the parent's 2 brings back to 1.
  kept->transform().SetParent(&parent->transform(), true);
  EXPECT_EQ(kept->transform().position(), Vector3(1, 0, 0));
  EXPECT_EQ(kept->transform().localPosition(), Vector3(-4.5f, 0, 0));
  EXPECT_EQ(kept->transform().lossyScale(), Vector3(1, 1, 1));

  GameObject* local = Make("local");
  local->transform().SetLocalPosition({1, 0, 0});
  // Keeping the local values moves the object in the world: 10 + 2 * 1 = 12.
  local->transform().SetParent(&parent->transform(), false);
  EXPECT_EQ(local->transform().position(), Vector3(12, 0, 0));
  EXPECT_EQ(parent->transform().childCount(), 2);
  local->transform().SetAsFirstSibling();
  EXPECT_EQ(parent->transform().GetChild(0), &local->transform());
}

}  // namespace
}  // namespace oil
