/*
 * Checks lookups below an object in a small scene: by exact name, by part of a name and by tag,
 * plus destroying objects by tag and switching on one toggle of a group. The tests build their own
 * tree with Make, whose call order fixes the order of siblings and so the expected order of
 * results. Pointers are compared where identity matters, and "name#tag" texts where several
 * objects share a name. The fixture owns the world, so a test starts with a new scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/Toggle.h"
#include "support/TestWorld.h"
#include "util/MyObject.h"

namespace {

using oil::GameObject;

class MyObjectTest : public ::testing::Test {
 protected:
  // A null parent leaves the object at the top of the scene. Siblings keep the order of these
  // calls, on which the expected lists and child indices rest.
  GameObject* Make(const std::string& name, GameObject* parent,
                   const std::string& tag = "Untagged") {
    GameObject* o = world.scene().CreateObject(name);
    o->tag = tag;
    if (parent) o->transform().SetParent(&parent->transform(), false);
    return o;
  }
  // The tag is added because equal names alone could not show which object was found or in what
  // order.
  static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (GameObject* o : objects) names.push_back(o->name + "#" + o->tag);
    return names;
  }

  oil::test::TestWorld world;
};

TEST_F(MyObjectTest, SearchIsDepthFirstAndAMatchPrecedesItsDescendants) {
  // root
  //   a (first)          tag T
  //     item  (deep)     tag T
  //       item (deeper)
  //   item (second)      inactive
  //   Button_01
  GameObject* root = Make("root", nullptr);
  GameObject* a = Make("a", root, "T");
  GameObject* deep = Make("item", a, "T");
  // Replaces the "T" given by Make, so only `a` still carries it and the tag search on root below
  // finds exactly one object.
  deep->tag = "deep";
  GameObject* deeper = Make("item", deep, "deeper");
  GameObject* second = Make("item", root, "second");
  // The name search must still list this inactive object; destroying by tag, tested further down,
  // skips inactive ones.
  second->SetActive(false);
  Make("Button_01", a);

  EXPECT_EQ(MyObject::GetChildFromAll(*root, "item"), deep);
  EXPECT_EQ(Names(MyObject::GetChildsFromAll(*root, "item")),
            (std::vector<std::string>{"item#deep", "item#deeper", "item#second"}));
  EXPECT_EQ(MyObject::GetChildFromAll(*root, "root"), nullptr)
      << "the object itself is not searched";
  EXPECT_EQ(MyObject::GetChildFromAll(*a, "item"), deep);
  EXPECT_EQ(MyObject::GetChildFromAll(*deeper, "item"), nullptr);
  EXPECT_EQ(MyObject::GetChildsFromTag(*root, "T").size(), 1u);
  (void)deeper;
}

TEST_F(MyObjectTest, ContainFindsAGrandchildWhenNoChildMatches) {
  GameObject* root = Make("Canvas", nullptr);
  GameObject* panel = Make("Panel", root);
  GameObject* line = Make("PanelLine_00", panel);
  GameObject* button = Make("Button_00", line);
  GameObject* button2 = Make("Button_01", line);
  EXPECT_EQ(MyObject::GetChildFromAllContain(*root, "Button_"), button);
  // Neither Panel nor PanelLine_00 contains "Button_", so the search has to go on below objects
  // that don't match.
  EXPECT_EQ(MyObject::GetChildsFromAllContain(*root, "Button_"),
            (std::vector<GameObject*>{button, button2}));
  EXPECT_EQ(MyObject::GetChildsFromAllContain(*root, "Line_"), (std::vector<GameObject*>{line}));
  EXPECT_EQ(MyObject::GetChildFromAllContain(*root, "Missing"), nullptr);
}

TEST_F(MyObjectTest, AnObjectWithoutDescendantsGivesEmptyLists) {
  GameObject* lone = Make("lone", nullptr, "Oil");
  EXPECT_TRUE(MyObject::GetChildsFromAll(*lone, "lone").empty());
  // An empty text is part of any name, so an empty list here shows that the object itself is left
  // out.
  EXPECT_TRUE(MyObject::GetChildsFromAllContain(*lone, "").empty());
  EXPECT_TRUE(MyObject::GetChildsFromTag(*lone, "Oil").empty());
}

TEST_F(MyObjectTest, DestroyAllByTagRemovesActiveTaggedObjectsAtTheEndOfTheFrame) {
  GameObject* root = Make("root", nullptr);
  // A Ref tests false once its object is destroyed, so it can be checked after the frame, when a
  // raw pointer would dangle.
  oil::Ref<GameObject> nested = Make("drop", root, "Oil");
  oil::Ref<GameObject> top = Make("drop", nullptr, "Oil");
  oil::Ref<GameObject> asleep = Make("drop", nullptr, "Oil");
  asleep->SetActive(false);
  oil::Ref<GameObject> other = Make("burst", nullptr, "Burst");

  MyObject::DestroyAllByTag("Oil");
  EXPECT_TRUE(nested) << "destruction waits for the end of the frame";
  world.RunFrames(1);
  EXPECT_FALSE(nested);
  EXPECT_FALSE(top);
  EXPECT_TRUE(asleep) << "inactive objects are not searched";
  EXPECT_TRUE(other);
}

TEST_F(MyObjectTest, ToggleSetSwitchesOnTheToggleOfTheChildAtTheIndex) {
  GameObject* group = Make("PanelBgmGroup", nullptr);
  std::vector<oil::Toggle*> toggles;
  for (const char* name : {"Off", "Inst", "Song"})
    toggles.push_back(Make(name, group)->AddComponent<oil::Toggle>());
  // Child 3 exists but has no Toggle, while child -1 does not exist; both must end in a logged
  // error.
  Make("Label", group);

  MyObject::ToggleSet(*group, 2);
  EXPECT_TRUE(toggles[2]->isOn());
  // A bool works as an index: true picks child 1 and false child 0.
  MyObject::ToggleSet(*group, true);
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_FALSE(toggles[0]->isOn());
  MyObject::ToggleSet(*group, false);
  EXPECT_TRUE(toggles[0]->isOn());

  oil::Log::StartRecording();
  MyObject::ToggleSet(*group, 3);
  MyObject::ToggleSet(*group, -1);
  oil::Log::StopRecording();
  EXPECT_TRUE(
      oil::Log::Contains(oil::LogLevel::Error, "\"PanelBgmGroup\" has no toggle at child 3"));
  EXPECT_TRUE(oil::Log::Contains(oil::LogLevel::Error, "at child -1"));
}

TEST_F(MyObjectTest, ComponentFormsSearchBelowTheComponentsObject) {
  GameObject* canvas = Make("Canvas", nullptr);
  auto* marker = canvas->AddComponent<oil::Toggle>();
  // The message is a grandchild of the canvas, so the component forms must search deeper than
  // direct children.
  GameObject* message = Make("TextMessage", Make("Panel", canvas), "Msg");
  EXPECT_EQ(MyObject::GetChildFromAll(*marker, "TextMessage"), message);
  EXPECT_EQ(MyObject::GetChildsFromTag(*marker, "Msg"), (std::vector<GameObject*>{message}));
}

}  // namespace
