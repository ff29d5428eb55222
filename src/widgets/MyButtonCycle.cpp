/*
 * Keeps index as the place in two parallel lists and puts that item's picture and caption on the
 * children found in Awake. SelectNext advances index and leaves the checks and the drawing to
 * SelectItem. Awake draws no item, so the children keep their look until one of the two is called.
 */
#include "widgets/MyButtonCycle.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "services/Localize.h"

void MyButtonCycle::Describe(oil::TypeBuilder<MyButtonCycle>& t) {
  t.Field("itemTexture", &MyButtonCycle::itemTexture)
      .Field("itemText", &MyButtonCycle::itemText)
      .Field("index", &MyButtonCycle::index)
      .Method("SelectNext", &MyButtonCycle::SelectNextFromContent);
}
OIL_REGISTER_COMPONENT(MyButtonCycle)

void MyButtonCycle::Awake() {
  if (oil::Transform* t = transform().Find("RawImage"))
    cmpRaw = t->gameObject().GetComponent<oil::RawImage>();
  if (oil::Transform* t = transform().Find("Text"))
    cmpTxt = t->gameObject().GetComponent<oil::Text>();
}

// Captions lead the cycle, as they name the items; a list of pictures alone cycles too.
int MyButtonCycle::ItemCount() const {
  return static_cast<int>(itemText.empty() ? itemTexture.size() : itemText.size());
}

void MyButtonCycle::SelectItem(int num) {
  const bool inTextures = num >= 0 && num < static_cast<int>(itemTexture.size());
  const bool inTexts = num >= 0 && num < static_cast<int>(itemText.size());
  // An empty list is not checked, but a filled one that lacks num refuses the item: with 3
  // captions and 2 pictures, item 2 is refused.
  if ((!itemTexture.empty() && !inTextures) || (!itemText.empty() && !inTexts)) {
    oil::Log::Error(gameObject().name + ": MyButtonCycle has no item " + std::to_string(num));
    return;
  }
  if (cmpRaw && inTextures) cmpRaw->texture = itemTexture[num];
  if (cmpTxt && inTexts) cmpTxt->text = Localize::GetText(itemText[num]);
  index = num;
}

int MyButtonCycle::SelectNext() {
  const int n = ItemCount();
  if (n == 0) return index;
  // index moves before the check, so a refused item does not hold up the cycle; of 3 items, 2 is
  // followed by 0.
  index = (index + 1) % n;
  SelectItem(index);
  return index;
}
