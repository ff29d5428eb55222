// The telop demo scene: the title's greeting scrolls in its band and a toast shows.
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "presentation/MUI.h"
#include "presentation/MyToast.h"
#include "services/Localize.h"
#include "support/TestWorld.h"

namespace oil::test {
namespace {

// Runs the scene once per language in a fresh world and compares the band and the toast with what
// Localize returns for the same keys, so no wording is fixed here. The strings and the telop are
// static and outlive a world, so each pass unloads the strings before building its world and
// closes the telop before leaving it.
TEST(TelopDemo, ShowsTheGreetingAndAToast) {
  for (const char* language : {"English", "Japanese"}) {
    SCOPED_TRACE(language);
    TestWorldOptions o;
    o.width = 1080;
    o.height = 1920;
    o.language = language;
    Localize::Unload();
    TestWorld world(o);
    world.LoadScene("Scene/TelopDemo");
    world.RunFrames(240);
    EXPECT_EQ(MUI::telopMode, MUI::TELOP_MODE::SCROLL);
    ASSERT_TRUE(MUI::txtTelop);
    EXPECT_EQ(MUI::txtTelop->text, Localize::GetText("Welcome"));
    GameObject* toast = GameObject::Find("Toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetComponent<MyToast>()->mode, MyToast::MODE::STAY);
    EXPECT_EQ(toast->GetComponent<MyToast>()->message, Localize::GetText("ToastSoundOn"));
    MUI::TelopClose();
  }
  Localize::Unload();
}

}  // namespace
}  // namespace oil::test
