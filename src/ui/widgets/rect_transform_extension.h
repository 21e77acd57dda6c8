#pragma once

#include "engine/canvas/widgets.h"
#include "engine/field.h"

// The distance of an anchored widget's edges from those that they are anchored to.
namespace RectTransformExtension {

inline engine::Object Anchors(const engine::Widget& rect) { return rect.Property("anchors"); }

inline void SetLeft(const engine::Widget& rect, float left) { Anchors(rect).Set("leftMargin", left); }
inline void SetRight(const engine::Widget& rect, float right) { Anchors(rect).Set("rightMargin", right); }
inline void SetTop(const engine::Widget& rect, float top) { Anchors(rect).Set("topMargin", top); }
inline void SetBottom(const engine::Widget& rect, float bottom) { Anchors(rect).Set("bottomMargin", bottom); }

}  // namespace RectTransformExtension
