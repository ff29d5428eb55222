// Building a canvas from its definition, and the translation of its texts.
#include <algorithm>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "services/Localize.h"
#include "util/MyAsset.h"
#include "util/MyObject.h"
#include "widgets/MyCanvas.h"

namespace {

// Turns a canvas template and a list of button definitions into a working menu. The first Setup
// translates the template's texts, parses the definitions, shows the message, then copies, names,
// labels and wires the buttons row by row and can drop the rows left without entries. Buttons are
// looked up by their "Button_NN" names, both while building and when one is marked later. Texts
// that hold a key are kept in two parallel lists, texts and keys, which let a language change
// translate them again.
constexpr const char* TEXTURE_MESSAGE = "Texture:";
// From the button's edge to the side icon's centre: inside the pill's round end, clear of
// its rim; the label is centred in what the icon leaves (LABEL_BESIDE_ICON from that edge).
constexpr float ICON_SIDE_OFFSET = 42;
constexpr float LABEL_BESIDE_ICON = 70;
constexpr float LABEL_INSET = 12;  // the button template's label, each side

// The label keeps to the part of the button that its side icons leave free (all of it but
// the template's inset without icons).
void MakeRoomForIcons(oil::GameObject& label, MyCanvas::ICON icon) {
  using ICON = MyCanvas::ICON;
  auto* rect = dynamic_cast<oil::RectTransform*>(&label.transform());
  if (!rect) return;
  const bool left = icon == ICON::LEFT || icon == ICON::LEFT_RIGHT;
  const bool right = icon == ICON::RIGHT || icon == ICON::LEFT_RIGHT;
  const float from = left ? LABEL_BESIDE_ICON : LABEL_INSET;
  const float to = right ? LABEL_BESIDE_ICON : LABEL_INSET;
  // The width is set as a negative margin, which suits a label stretched across its button. An
  // icon on the left gives from = 70 and to = 12: the label is 82 narrower and its centre moves 29
  // to the right. Equal sides leave the centre at 0.
  rect->SetSizeDelta({-(from + to), rect->sizeDelta().y});
  rect->SetAnchoredPosition({(from - to) / 2, rect->anchoredPosition().y});
}

// Pads to two digits but does not cut: 5 gives "05", 100 gives "100". Row and button names are
// built here, so they match the template only for numbers below 100.
std::string TwoDigits(const char* prefix, int n) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", n);
  return prefix + std::string(digits);
}

// A failed load becomes null, so callers test the pointer and need not handle an error value.
std::shared_ptr<oil::Texture> LoadTexture(const std::string& path) {
  auto tex = oil::Assets::Load<oil::Texture>(path);
  return tex ? tex.value() : nullptr;
}

oil::GameObject* DirectChild(const oil::GameObject& obj, std::string_view name) {
  oil::Transform* t = obj.transform().Find(name);
  return t ? &t->gameObject() : nullptr;
}

void SetPreferredHeight(oil::GameObject& row, float height) {
  if (auto* layout = row.GetComponent<oil::LayoutElement>()) layout->preferredHeight = height;
}

}  // namespace

std::string MyCanvas::ButtonName(int n) { return TwoDigits("Button_", n); }

// Builds only once. On a canvas that is already built both arguments are ignored, and the call
// just activates it and restarts the fade-in.
void MyCanvas::Setup(const std::string& mes, const std::vector<std::string>& btn) {
  if (isReady_) {
    mode = MODE::FADE_IN;
    count = 0;
    gameObject().SetActive(true);
    return;
  }
  objPanel = DirectChild(gameObject(), "Panel");
  // Runs before the message and the buttons are written, so the keys they remember replace what
  // this pass recorded for the same texts.
  if (doLocalize) LocalizeTextComponent(gameObject(), true);
  Definition def = Definition::Parse(btn);
  ShowMessage(mes);
  BuildButtons(def);
  if (removeNeedless) RemoveNeedlessRows(def);
  count = 0;
  mode = MODE::FADE_IN;
  isReady_ = true;
  lastLanguage = Localize::language;
}

void MyCanvas::SetupPosition(oil::Vector2 pos) {
  if (objPanel) objPanel->transform().SetLocalPosition({pos.x, pos.y, 0});
}

void MyCanvas::ShowMessage(const std::string& mes) {
  oil::GameObject* txt = MyObject::GetChildFromAll(gameObject(), "TextMessage");
  oil::GameObject* img = MyObject::GetChildFromAll(gameObject(), "MainImage");
  if (mes.empty()) {
    // Without removeNeedless an empty message leaves the template's own text and image as they
    // are.
    if (!removeNeedless) return;
    if (txt) txt->SetActive(false);
    if (img) img->SetActive(false);
  } else if (mes.starts_with(TEXTURE_MESSAGE)) {
    // The rest of the message is a path below "Texture/": "Texture:Logo" loads "Texture/Logo".
    if (img)
      if (auto* raw = img->GetComponent<oil::RawImage>())
        raw->texture =
            LoadTexture("Texture/" + mes.substr(std::string_view(TEXTURE_MESSAGE).size()));
    if (txt) txt->SetActive(false);
  } else {
    // A key is translated at once, so that a canvas set up after its first frame shows the
    // text too; it is remembered for a language change.
    if (txt)
      if (auto* text = txt->GetComponent<oil::Text>()) {
        std::string translated = doLocalize ? Localize::GetText(mes) : "";
        // An empty translation means that mes is not a known key, so it is shown as written.
        text->text = translated.empty() ? mes : translated;
        RememberText(*text, mes);
      }
    if (img) img->SetActive(false);
  }
}

void MyCanvas::BuildButtons(const Definition& def) {
  // r is the row, c the place within the row, and n the button number, which runs on across rows.
  int r = 0, n = 0, c = 0;
  for (const Entry& e : def.entries) {
    oil::GameObject* row = MyObject::GetChildFromAll(gameObject(), TwoDigits("PanelLine_", r));
    // No counter moves on this path, so once a row is missing or has no child to copy, the
    // remaining entries are skipped too.
    if (!row || row->transform().childCount() == 0) continue;
    oil::GameObject& model = row->transform().GetChild(0)->gameObject();
    // The first entry of a row makes all of the row's buttons, while the model is still free of
    // labels, icons and listeners that the copies would inherit. For three buttons starting at n =
    // 4 the model becomes "Button_04" and the copies "Button_05" and "Button_06".
    if (c == 0) {
      // A height written in the definition wins over the caption height; 0 stands for none given.
      if (def.HeightOf(r) > 0) SetPreferredHeight(*row, static_cast<float>(def.HeightOf(r)));
      else if (def.CaptionsOnly(r)) SetPreferredHeight(*row, CAPTION_ROW_HEIGHT);
      for (int k = 1; k < def.CountOf(r); ++k) {
        auto copy = oil::Instantiate(model, &row->transform(), false);
        if (!copy) {
          oil::Log::Error("MyCanvas: cannot copy the button of " + row->name + ": " + copy.error());
          continue;
        }
        copy.value()->name = ButtonName(n + k);
        copy.value()->transform().SetLocalScale(oil::Vector3::one());
      }
      model.name = ButtonName(n);
    }
    oil::GameObject* button = DirectChild(*row, ButtonName(n));
    if (!button) continue;
    auto* uiButton = button->GetComponent<oil::Button>();
    // The click reports the bare number, "3" for "Button_03". Buttons from MAX_REPORTING_BUTTONS
    // on get no listener. The canvas is held through a Ref and tested on the click, because the
    // listener may outlive it.
    if (uiButton && n < MAX_REPORTING_BUTTONS) {
      uiButton->onClick.AddListener([canvas = oil::Ref<MyCanvas>(this), press = std::to_string(n)] {
        if (canvas) canvas->OnCLick(press);
      });
    }
    // A caption keeps its label but cannot be pressed and loses its background. It still uses up a
    // number, so a button following one leading caption reports "1".
    if (e.caption) {
      if (uiButton) uiButton->interactable = false;
      if (auto* background = button->GetComponent<oil::Image>()) oil::Destroy(background);
    }
    oil::GameObject* label = DirectChild(*button, "Text");
    if (!label) continue;
    // A separator keeps its row as a gap and destroys only the button in it. It leaves n alone: in
    // "Play|", "-", "Close" the last button is number 1.
    if (e.separator) {
      oil::Destroy(&model);
      SetPreferredHeight(*row, SEPARATOR_HEIGHT);
      c = 0;
      ++r;
      continue;
    }
    if (e.icon == ICON::CENTER) {
      oil::Destroy(label);
    } else if (auto* text = label->GetComponent<oil::Text>()) {
      text->text = e.label;
      text->resizeTextForBestFit = true;  // a long label in a narrow button shrinks to fit
      // The label was already translated by Parse; the key is what a later language change needs.
      RememberText(*text, e.key);
    }
    if (e.icon != ICON::NON) {
      auto tex = LoadTexture("Texture/Button/" + IconName(e.key));
      if (e.icon == ICON::CENTER) AddIcon(*button, "Icon", {0, 0, 0}, tex);
      if (e.icon == ICON::LEFT || e.icon == ICON::LEFT_RIGHT)
        AddIcon(*button, "IconL", {ICON_SIDE_OFFSET, 0, 0}, tex);
      if (e.icon == ICON::RIGHT || e.icon == ICON::LEFT_RIGHT)
        AddIcon(*button, "IconR", {-ICON_SIDE_OFFSET, 0, 0}, tex);
      // With a centre icon the label has just been destroyed, so it must not be touched here.
      if (e.icon != ICON::CENTER) MakeRoomForIcons(*label, e.icon);
    }
    if (e.rowEnd) {
      c = 0;
      ++r;
    } else {
      ++c;
    }
    ++n;
  }
}

// Takes the row number from the last two characters of the name, so "PanelLine_07" is row 7; a
// name ending otherwise is left alone, which also keeps stoi from throwing. Separator rows count
// one entry and therefore stay.
void MyCanvas::RemoveNeedlessRows(const Definition& def) {
  for (oil::GameObject* row : MyObject::GetChildsFromAllContain(gameObject(), "PanelLine_")) {
    if (row->name.size() < 2) continue;
    std::string digits = row->name.substr(row->name.size() - 2);
    if (!std::all_of(digits.begin(), digits.end(), [](char d) { return d >= '0' && d <= '9'; }))
      continue;
    if (def.CountOf(std::stoi(digits)) > 0) continue;
    // Hidden first, so the row is out of sight whenever the destruction takes effect.
    row->SetActive(false);
    oil::Destroy(row);
  }
}

// The mark is made the first time it is switched on and only shown or hidden afterwards; switching
// off a button that has none creates nothing.
void MyCanvas::MarkButton(int n, bool on) {
  oil::GameObject* button = MyObject::GetChildFromAll(gameObject(), ButtonName(n));
  if (!button) return;
  oil::GameObject* mark = DirectChild(*button, "Mark");
  if (!mark && on) {
    AddIcon(*button, "IconL", {ICON_SIDE_OFFSET, 0, 0}, LoadTexture("Texture/Button/Yes"));
    mark = DirectChild(*button, "IconL");
    // The new name is what the lookup above finds on the next call; without it each switching on
    // would add another icon.
    if (mark) mark->name = "Mark";
  }
  if (mark) mark->SetActive(on);
  if (oil::GameObject* label = DirectChild(*button, "Text"))
    MakeRoomForIcons(*label, on ? ICON::LEFT : ICON::NON);
}

// The icon sits behind the button's other parts. Its position is an offset from the edge
// (side icons) or the centre of the button, as the icon template anchors it.
void MyCanvas::AddIcon(oil::GameObject& objBtn, const std::string& templateName, oil::Vector3 pos,
                       const std::shared_ptr<oil::Texture>& tex) {
  oil::GameObject* made = MyAsset::InstantiateOrLog(
      MyAsset::LoadOrLog<oil::Template>("Menu/ButtonIcon/" + templateName), objBtn.transform());
  if (!made) return;
  oil::GameObject& icon = *made;
  icon.name = templateName;
  icon.transform().SetAsFirstSibling();
  // Anchored positions exist only on a RectTransform; another transform takes the offset as a
  // local position.
  if (auto* rect = dynamic_cast<oil::RectTransform*>(&icon.transform()))
    rect->SetAnchoredPosition({pos.x, pos.y});
  else icon.transform().SetLocalPosition(pos);
  icon.transform().SetLocalScale(oil::Vector3::one());
  // Without a texture the icon object stays, with its image as the template set it.
  if (!tex) return;
  if (auto* raw = icon.GetComponent<oil::RawImage>()) {
    raw->texture = tex;
    raw->SetEnabled(true);
  }
}

// Texts that hold a key are translated and remembered with that key, so that a language
// change translates them again. Without flgRe an earlier collection is translated again.
void MyCanvas::LocalizeTextComponent(oil::GameObject& obj, bool flgRe) {
  if (!localizeText.empty() && !flgRe) {
    for (size_t i = 0; i < localizeText.size(); ++i) {
      std::string txt = Localize::GetText(localizeTextLabel[i]);
      // Labels destroyed during building leave dead references in the list, hence the test. A key
      // without a translation keeps the text shown so far.
      if (localizeText[i] && !txt.empty()) localizeText[i]->text = txt;
    }
    return;
  }
  CollectTexts(obj);
}

// Walks all descendants depth first; a text on obj itself is not looked at.
void MyCanvas::CollectTexts(oil::GameObject& obj) {
  for (oil::Transform* child : obj.transform().children()) {
    if (auto* text = child->gameObject().GetComponent<oil::Text>()) {
      std::string content = text->text;
      std::string txt = Localize::GetText(content);
      // A text without a translation is recorded only if it is new. On a second pass a label
      // already turned from "Close" into another language is usually no key itself, and recording
      // it would lose "Close".
      if (!txt.empty() || !IsRemembered(*text)) RememberText(*text, content);
      if (!txt.empty()) text->text = txt;
    }
    CollectTexts(child->gameObject());
  }
}

bool MyCanvas::IsRemembered(const oil::Text& text) const {
  return std::any_of(localizeText.begin(), localizeText.end(),
                     [&](const oil::Ref<oil::Text>& t) { return t.Get() == &text; });
}

// Keeps one entry per text and both lists equally long, since they are read by the same index; a
// known text only gets its key replaced.
void MyCanvas::RememberText(oil::Text& text, const std::string& key) {
  for (size_t i = 0; i < localizeText.size(); ++i)
    if (localizeText[i].Get() == &text) {
      localizeTextLabel[i] = key;
      return;
    }
  localizeText.emplace_back(&text);
  localizeTextLabel.push_back(key);
}
