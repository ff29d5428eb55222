#pragma once
// A button that steps through a list of pictures and captions: its direct children
// "RawImage" (shows itemTexture) and "Text" (shows the text of the itemText key), either of
// which may be absent.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

class MyButtonCycle : public oil::Behaviour {
 public:
  std::vector<std::shared_ptr<oil::Texture>> itemTexture;
  std::vector<std::string> itemText;  // text keys
  int index = 0;

  static void Describe(oil::TypeBuilder<MyButtonCycle>& t);

  // Shows item num; a number outside the lists is logged and changes nothing.
  void SelectItem(int num);
  // The next item, after the last the first; returns its index.
  int SelectNext();

 protected:
  void Awake() override;

 private:
  void SelectNextFromContent() { SelectNext(); }
  int ItemCount() const;

  oil::Ref<oil::RawImage> cmpRaw;
  oil::Ref<oil::Text> cmpTxt;
};
