// Interface elements written in templates: rect fields, sprites, event bindings resolved to
// operations of components, and load-time errors for bindings that cannot work.
#include <gtest/gtest.h>

#include "platform/scene/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace oil {
namespace {

// Turns JSON text into templates, builds objects from them and fires their events to see where the
// bindings lead. Parse gives a template or an error, and Instantiate gives a root object or an
// error, so each result is checked before its value is used. The first test follows working
// bindings, also through a copy of a built object; the second feeds in bindings that must be
// refused at one stage or the other.
Result<std::shared_ptr<Template>> Parse(const std::string& text) {
  return Template::FromJson(Json::parse(text), "menu.json");
}

// Ok and Switch both aim at their sibling Status by name. Ok carries a fixed argument and Switch
// leaves it out, which gives the two ways a bound operation gets its value.
const char* kMenu = R"({
  "name": "Menu", "rect": {"sizeDelta": [480, 800]},
  "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Status", "rect": {}, "components": [{"type": "Text", "text": "idle"}]},
    {"name": "Ok", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 20],
                           "sizeDelta": [-40, 120], "scale": [1, 0.5, 1]},
     "components": [{"type": "Image", "sprite": {"texture": "Texture/UI/Button", "border": [48, 48, 48, 48]},
                     "imageType": "Sliced"},
                    {"type": "Button", "onClick": [{"target": "Status", "component": "Text", "method": "SetText",
                                                    "argument": "pressed"}]}]},
    {"name": "Switch", "rect": {},
     "components": [{"type": "Toggle", "onValueChanged": [{"target": "Status", "component": "Text", "method": "SetText"}]}]}]})";

TEST(UiTemplateTest, BindsRectFieldsSpritesAndEvents) {
  auto t = Parse(kMenu);
  ASSERT_TRUE(t.ok()) << t.error();
  Scene scene;
  auto made = Instantiate(scene, *t.value());
  ASSERT_TRUE(made.ok()) << made.error();
  GameObject* ok = &made.value()->transform().Find("Ok")->gameObject();
  auto* rt = static_cast<RectTransform*>(&ok->transform());
  EXPECT_EQ(rt->anchoredPosition(), Vector2(0, 20));
  EXPECT_EQ(rt->localScale(), Vector3(1, 0.5f, 1));
  Image* image = ok->GetComponent<Image>();
  ASSERT_TRUE(image->sprite);
  EXPECT_EQ(image->sprite.border.left, 48);
  EXPECT_EQ(image->type, ImageType::Sliced);

  Text* status = made.value()->transform().Find("Status")->gameObject().GetComponent<Text>();
  ok->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(status->text, "pressed");
  // Without a fixed argument the operation gets the event's value.
  made.value()->transform().Find("Switch")->gameObject().GetComponent<Toggle>()->SetIsOn(true);
  // The toggle's bool reaches SetText as the word true.
  EXPECT_EQ(status->text, "true");

  // A copy's bindings point into the copy.
  auto copy = Instantiate(scene, *made.value());
  ASSERT_TRUE(copy.ok()) << copy.error();
  copy.value()->transform().Find("Ok")->gameObject().GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(copy.value()->transform().Find("Status")->gameObject().GetComponent<Text>()->text,
            "pressed");
  // The original still shows what its own toggle wrote; a binding shared with the copy would have
  // changed it back to pressed.
  EXPECT_EQ(status->text, "true");
}

TEST(UiTemplateTest, BadBindingsFailAtLoadOrInstantiationNamingThePlace) {
  // The where text is the part of the message that leads to the place: the path of the event list,
  // the name looked for, or the component the target lacks. The target "." means the button's own
  // object, which has no Text.
  struct Case {
    const char* name;
    const char* call;
    const char* where;
  } cases[] = {
      {"unknown operation", R"({"target": "Status", "component": "Text", "method": "Explode"})",
       "/onClick"},
      {"unknown component type",
       R"({"target": "Status", "component": "Nope", "method": "SetText"})", "/onClick"},
      {"extra key", R"({"target": "Status", "component": "Text", "method": "SetText", "when": 1})",
       "/onClick"},
      {"missing target object", R"({"target": "Gone", "component": "Text", "method": "SetText"})",
       "Gone"},
      {"target without that component",
       R"({"target": ".", "component": "Text", "method": "SetText"})", "has no Text"},
  };
  for (const Case& c : cases) {
    std::string text = std::string(R"({"name": "M", "rect": {}, "children": [
        {"name": "Status", "rect": {}, "components": [{"type": "Text"}]},
        {"name": "B", "rect": {}, "components": [{"type": "Button", "onClick": [)") +
                       c.call + "]}]}]}";
    auto t = Parse(text);
    std::string error;
    // Either stage may refuse the binding, and the message is taken from the one that did. A
    // template that parses must then fail to instantiate.
    if (!t.ok()) {
      error = t.error();
    } else {
      // The scene starts empty for this case alone, so a count of 0 below shows that a failed
      // build took its objects away again.
      Scene scene;
      auto made = Instantiate(scene, *t.value());
      ASSERT_FALSE(made.ok()) << c.name;
      error = made.error();
      EXPECT_EQ(scene.objectCount(), 0u) << c.name << ": a failed build leaves nothing behind";
    }
    EXPECT_NE(error.find(c.where), std::string::npos) << c.name << ": " << error;
  }
}

}  // namespace
}  // namespace oil
