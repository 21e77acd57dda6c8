#pragma once

#include <vector>

#include "engine/canvas/widgets.h"
#include "engine/field.h"

// How a label shows its text now: the size at which its letters are drawn, once shrunk to fit its box, and
// whether they stand on one line.
struct LabelFit {
  float shownSize = 0;
  bool isOnOneLine = false;
};

inline LabelFit FitOf(const engine::Widget& label) {
  const float scale = label.Property("shownScale").As<float>();
  const float oneLineWidth = label.Property("implicitWidth").As<float>();
  return {.shownSize = label.Property("size").As<float>() * scale,
          .isOnOneLine = oneLineWidth * scale <= label.Size().x + 1};
}

// The size at which a label's letters reach the screen, in its pixels: the canvas is scaled to the window
// by the item at its root.
inline float PixelsOf(const engine::Widget& label) {
  float size = FitOf(label).shownSize;
  for (engine::Object item = label; item && engine::Widget::Accepts(item); item = item.Parent()) {
    size *= item.As<engine::Widget>().Scale().y;
  }
  return size;
}

// The labels under an object, in the order of the tree.
inline std::vector<engine::Widget> LabelsUnder(const engine::Object& root) {
  std::vector<engine::Widget> labels;
  for (const engine::Object& child : root.Children()) {
    if (child.HasProperty("shownScale")) labels.push_back(child.As<engine::Widget>());
    for (const engine::Widget& below : LabelsUnder(child)) labels.push_back(below);
  }
  return labels;
}
