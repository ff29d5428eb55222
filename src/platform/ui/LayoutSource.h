#pragma once
// Something that tells layout groups how big its element would like to be along an axis
// (0 horizontal, 1 vertical): texts, images, nested layout groups and layout elements.
// A negative value means "no opinion".
namespace oil {

class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  virtual float LayoutMinSize(int axis) const = 0;
  virtual float LayoutPreferredSize(int axis) const = 0;
  virtual float LayoutFlexibleSize(int /*axis*/) const { return -1; }
  // A layout element's values win over every other source of the object.
  virtual bool LayoutOverrides() const { return false; }
};

}  // namespace oil
