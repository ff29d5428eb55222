/*
 * Fits the panel once at the start and prints the resulting anchors as two points with three
 * decimals.
 */
#include "demo/SafeAreaDemo.h"

#include "platform/scene/GameObject.h"
#include "util/NumberFormat.h"

void SafeAreaDemo::Describe(oil::TypeBuilder<SafeAreaDemo>& t) {
  t.Field("panel", &SafeAreaDemo::panel)
      .Field("label", &SafeAreaDemo::label)
      .Field("bannerHeight", &SafeAreaDemo::bannerHeight);
}
OIL_REGISTER_COMPONENT(SafeAreaDemo)

void SafeAreaDemo::Start() {
  SafeAreaFit* fit = panel.Get();
  if (!fit) return;
  // The fit comes before the anchors are read, or the label would show the old ones. It also
  // happens when there is no label to write.
  fit->Fit(bannerHeight);
  auto* rect = dynamic_cast<oil::RectTransform*>(&fit->transform());
  if (!label || !rect) return;
  auto pair = [](oil::Vector2 v) {
    return "(" + FormatNumber(v.x, "0.000") + ", " + FormatNumber(v.y, "0.000") + ")";
  };
  label->text = pair(rect->anchorMin()) + " - " + pair(rect->anchorMax());
}
