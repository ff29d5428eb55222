/*
 * Keeps one text child on a balloon's board and finds it again by name on each call, so no pointer
 * or state is held here. Show creates or reuses that child, writes and sizes it, then hands over
 * to Follow, which copies the picture's opacity to the letters. Follow and Hide act only on a
 * label that already exists.
 */
#include "game/HintLevelLabel.h"

#include <memory>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/Signboard.h"
#include "util/MyObject.h"
#include "util/NumberFormat.h"

namespace {

constexpr const char* LABEL = "LevelLabel";
// Where the hint pictures leave the number free (tools/art/tutorial.py, ruler()): its centre
// and its letters' height, as shares of the picture.
constexpr oil::Vector2 CENTRE{0.177f, 0.41f};
constexpr float LETTER_HEIGHT = 0.09f;
constexpr oil::Color GOLD{1, 0.82f, 0.42f, 1};
constexpr oil::Color INK{0.012f, 0.16f, 0.188f, 0.9f};

oil::RawImage* Picture(Signboard& balloon) {
  return balloon.gameObject().GetComponent<oil::RawImage>();
}

// With `make` false a missing label gives null, so fading or hiding a balloon never adds one.
oil::Text* Label(Signboard& balloon, bool make) {
  oil::GameObject& board = balloon.gameObject();
  if (oil::GameObject* found = MyObject::GetChildFromAll(board, LABEL))
    return found->GetComponent<oil::Text>();
  if (!make) return nullptr;
  oil::GameObject* o = board.scene().CreateObject(LABEL, std::make_unique<oil::RectTransform>());
  auto* rect = static_cast<oil::RectTransform*>(&o->transform());
  rect->SetParent(&board.transform(), false);
  // Both anchors meet in one point, so the label keeps its place on the picture at any picture
  // size.
  rect->SetAnchors(CENTRE, CENTRE);
  rect->SetPivot({0.5f, 0.5f});
  auto* text = o->AddComponent<oil::Text>();
  text->alignment = oil::TextAnchor::MiddleCenter;
  text->horizontalOverflow = oil::HorizontalWrapMode::Overflow;
  text->raycastTarget = false;
  auto* outline = o->AddComponent<oil::Outline>();
  outline->effectColor = INK;
  outline->effectDistance = {2, 2};
  return text;
}

}  // namespace

namespace HintLevelLabel {

void Show(Signboard& balloon, Game::Hint hnt, float level) {
  const bool levelHint = hnt == Game::Hint::LEVEL || hnt == Game::Hint::LEVEL_UP;
  oil::Text* text = Label(balloon, levelHint);
  if (!text) return;
  // A label left from an earlier level hint is switched off here when another hint takes the
  // balloon.
  text->gameObject().SetActive(levelHint);
  if (!levelHint) return;
  text->text = FormatNumber(level, "#0.0") + "cm";
  if (oil::RawImage* picture = Picture(balloon); picture && picture->rectTransform()) {
    const oil::Vector2 size = picture->rectTransform()->sizeDelta();
    // A picture 400 high gives letters of size 36; below about 12 the product truncates to 0, so 1
    // is the floor.
    text->fontSize = std::max(1, static_cast<int>(size.y * LETTER_HEIGHT));
    text->rectTransform()->SetSizeDelta({size.x * 0.3f, size.y * 0.14f});
  }
  // Must come after the label is activated, since Follow skips an inactive one.
  Follow(balloon);
}

void Follow(Signboard& balloon) {
  oil::Text* text = Label(balloon, false);
  if (!text || !text->gameObject().activeSelf()) return;
  oil::RawImage* picture = Picture(balloon);
  const float alpha = picture ? picture->color.a : 1;
  text->color = {GOLD.r, GOLD.g, GOLD.b, alpha};
  // Scaled from INK each time, not from the current colour, so repeated calls don't compound: at
  // alpha 0.5 the outline gets 0.45.
  if (auto* outline = text->gameObject().GetComponent<oil::Outline>())
    outline->effectColor = {INK.r, INK.g, INK.b, INK.a * alpha};
}

void Hide(Signboard& balloon) {
  if (oil::Text* text = Label(balloon, false)) text->gameObject().SetActive(false);
}

}  // namespace HintLevelLabel
