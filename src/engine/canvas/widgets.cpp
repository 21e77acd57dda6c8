/*
 * Turns the widget handles' calls into reads and writes on Qt Quick items. A handle keeps nothing
 * here: each call reaches the item through its object state, either by the item's own setters or
 * by named properties that the template exposes. Offsets and uneven scales go into an extra
 * transform, made on first use and shared through that state, so anchors and layouts never see
 * them. Positions are therefore the sum of where the layout rests the pivot and that offset, with
 * conversions between Qt's downward y and the canvas's upward one.
 */
#include "engine/canvas/widgets.h"

#include <QtQuick/private/qquickflickable_p.h>

#include "engine/canvas/pixel_steps.h"
#include "engine/canvas/rich_text.h"
#include "engine/internal/conversions.h"
#include "engine/internal/object_state.h"
#include "engine/internal/stage.h"

namespace engine {

// Moves and stretches an item on top of its layout, which knows nothing of it.
class internal::WidgetTransform : public QQuickTransform {
 public:
  explicit WidgetTransform(QQuickItem& item) : QQuickTransform(&item), item(item) { appendToItem(&item); }

  Vec2 Offset() const { return offset; }
  Vec2 Stretch() const { return stretch; }

  // Animations may set the same values every frame; returning early spares the item an update.
  void Set(Vec2 newOffset, Vec2 newStretch) {
    if (offset == newOffset && stretch == newStretch) return;
    offset = newOffset;
    stretch = newStretch;
    update();
  }

  // The calls apply to a point in reverse: pivot to the origin, stretch, then back with the offset
  // added, so the offset itself is not stretched. With pivot (50, 50), stretch 2 and offset (10,
  // 0), the corner (0, 0) goes to (-50, -50), (-100, -100) and lastly (-40, -50).
  void applyTo(QMatrix4x4* matrix) const override {
    const QPointF pivot = item.transformOriginPoint();
    matrix->translate(QVector3D(pivot + ToQt(offset)));
    matrix->scale(stretch.x, stretch.y);
    matrix->translate(QVector3D(-pivot));
  }

 private:
  const QQuickItem& item;
  Vec2 offset{0};
  Vec2 stretch{1};
};

using namespace internal;

namespace {

QQuickItem& ItemOf(const Widget& widget) { return *widget.State().item; }
QQuickFlickable& FlickableOf(const ScrollView& view) { return static_cast<QQuickFlickable&>(ItemOf(view)); }

// Even a getter such as Offset() creates the transform, which starts at no offset and a stretch of
// 1 and so changes nothing on screen.
WidgetTransform& TransformOf(const Widget& widget) {
  ObjectState& state = widget.State();
  if (!state.transform) state.transform = new WidgetTransform(*state.item);
  return *state.transform;
}

// Where the layout puts the pivot, in the parent's coordinates.
QPointF RestingPivot(const QQuickItem& item) { return item.position() + item.transformOriginPoint(); }

// Needs an item with a parent. In a parent of 200 by 100, whose centre is (100, 50), a pivot
// resting at (120, 50) lies 20 to the right.
Vec2 RestingLocalPosition(const QQuickItem& item) {
  return FromQt(RestingPivot(item) - QRectF({}, item.parentItem()->size()).center());
}

// Content smaller than the view has nowhere to scroll, so its range is 0 rather than negative.
Vec2 ScrollRange(const QQuickFlickable& view) {
  return glm::max(Vec2(view.contentWidth() - view.width(), view.contentHeight() - view.height()), Vec2(0));
}

bool IsWidgetWith(const Object& object, const char* property) {
  return Widget::Accepts(object) && object.HasProperty(property);
}

}  // namespace

bool Widget::Accepts(const Object& object) { return object.State().item != nullptr; }

Vec2 Widget::Offset() const { return TransformOf(*this).Offset(); }
void Widget::SetOffset(Vec2 offset) const { TransformOf(*this).Set(offset, TransformOf(*this).Stretch()); }

Vec2 Widget::InWholePixels(Vec2 move) const {
  const internal::PixelSteps& steps = internal::PixelSteps::Get();
  QQuickItem* const item = &ItemOf(*this);
  return Vec2(steps.shift(item, move.x), steps.shift(item, move.y));
}

// Only the offset is stored, so when the layout later moves the item, this position moves along
// with it.
Vec2 Widget::LocalPosition() const { return RestingLocalPosition(ItemOf(*this)) + Offset(); }
void Widget::SetLocalPosition(Vec2 position) const {
  SetOffset(position - RestingLocalPosition(ItemOf(*this)));
}

Vec2 Widget::Position() const {
  const QQuickItem& canvas = Stage::Get().Canvas();
  return FromQt(ItemOf(*this).mapToItem(&canvas, ItemOf(*this).transformOriginPoint()), canvas.height());
}

// Maps through the parent, since the item's own mapping would already contain the present offset,
// which is being replaced here.
void Widget::SetPosition(Vec2 position) const {
  const QQuickItem& canvas = Stage::Get().Canvas();
  const QQuickItem& item = ItemOf(*this);
  SetOffset(
      FromQt(item.parentItem()->mapFromItem(&canvas, ToQt(position, canvas.height())) - RestingPivot(item)));
}

Vec2 Widget::Size() const { return Vec2(ItemOf(*this).width(), ItemOf(*this).height()); }
void Widget::SetSize(Vec2 size) const { ItemOf(*this).setSize({size.x, size.y}); }

Vec2 Widget::Scale() const {
  return TransformOf(*this).Stretch() * static_cast<float>(ItemOf(*this).scale());
}

// The scale lives in one of two places and the other goes back to 1, because Scale() multiplies
// them. Going from (2, 2) to (1, 3) without that reset would read back as (2, 6).
void Widget::SetScale(Vec2 scale) const {
  const bool isUniform = scale.x == scale.y;
  ItemOf(*this).setScale(isUniform ? scale.x : 1);
  TransformOf(*this).Set(Offset(), isUniform ? Vec2(1) : scale);
}

// Qt counts degrees clockwise, hence the minus sign here and in the setter.
float Widget::Rotation() const { return static_cast<float>(-ItemOf(*this).rotation()); }
void Widget::SetRotation(float degrees) const { ItemOf(*this).setRotation(-degrees); }

float Widget::Alpha() const { return static_cast<float>(ItemOf(*this).opacity()); }
void Widget::SetAlpha(float alpha) const { ItemOf(*this).setOpacity(alpha); }
void Widget::SetTouchable(bool touchable) const { ItemOf(*this).setEnabled(touchable); }

void Widget::LayOutNow() const { Stage::Get().LayOut(); }

bool Graphic::Accepts(const Object& object) { return IsWidgetWith(object, "color"); }
Color Graphic::GetColor() const { return FromQt(ReadProperty(*this, "color").value<QColor>()); }
void Graphic::SetColor(Color color) const { WriteProperty(*this, "color", ToQt(color)); }

bool Text::Accepts(const Object& object) { return IsWidgetWith(object, "text"); }
std::string Text::GetText() const { return ReadProperty(*this, "text").toString().toStdString(); }
void Text::SetText(std::string_view text) const { WriteProperty(*this, "text", ToQString(text)); }
// GetText() reads the property back, so it then returns the escaped text.
void Text::SetLiteral(std::string_view text) const { SetText(EscapeRichText(text)); }

bool Image::Accepts(const Object& object) { return IsWidgetWith(object, "sprite"); }
Picture Image::GetPicture() const {
  return Picture::Load(ReadProperty(*this, "sprite").toString().toStdString());
}
void Image::SetPicture(const Picture& picture) const { SetPicture(picture.Key()); }
void Image::SetPicture(std::string_view key) const { WriteProperty(*this, "sprite", ToQString(key)); }
float Image::FillAmount() const { return ReadProperty(*this, "fillAmount").toFloat(); }
void Image::SetFillAmount(float amount) const { WriteProperty(*this, "fillAmount", Clamp01(amount)); }
bool Image::IsClockwise() const { return ReadProperty(*this, "clockwise").toBool(); }
void Image::SetClockwise(bool clockwise) const { WriteProperty(*this, "clockwise", clockwise); }

bool Button::Accepts(const Object& object) { return IsWidgetWith(object, "interactable"); }
bool Button::IsHeld() const { return ReadProperty(*this, "held").toBool(); }
bool Button::IsInteractable() const { return ReadProperty(*this, "interactable").toBool(); }
void Button::SetInteractable(bool interactable) const { WriteProperty(*this, "interactable", interactable); }

bool Toggle::IsOn() const { return ReadProperty(*this, "checked").toBool(); }
void Toggle::SetOn(bool on) const { WriteProperty(*this, "checked", on); }

bool Slider::Accepts(const Object& object) { return IsWidgetWith(object, "value"); }
float Slider::Value() const { return ReadProperty(*this, "value").toFloat(); }
void Slider::SetValue(float value) const { WriteProperty(*this, "value", value); }

bool InputField::Accepts(const Object& object) { return IsWidgetWith(object, "text"); }
std::string InputField::GetText() const { return ReadProperty(*this, "text").toString().toStdString(); }
void InputField::SetText(std::string_view text) const { WriteProperty(*this, "text", ToQString(text)); }
void InputField::Focus() const { ItemOf(*this).forceActiveFocus(); }

// The cast gives null for an object without an item as well as for another kind of item.
// FlickableOf() casts unchecked and relies on this test.
bool ScrollView::Accepts(const Object& object) { return qobject_cast<QQuickFlickable*>(object.State().item); }

// The divisor is at least 1, so content that fits its view doesn't divide by zero. With a range of
// 400, a content position of 100 gives 0.25.
Vec2 ScrollView::Progress() const {
  const QQuickFlickable& view = FlickableOf(*this);
  return Vec2(view.contentX(), view.contentY()) / glm::max(ScrollRange(view), Vec2(1));
}

bool ScrollView::IsDragging() const { return FlickableOf(*this).isDragging(); }

void ScrollView::StopFlick() const { FlickableOf(*this).cancelFlick(); }

// The layout must run first, or children just added would be missing from the content size and the
// range would be too short. Progress isn't clamped: over a range of 400, 1.5 asks for 600, past
// the end.
void ScrollView::SetProgress(Vec2 progress) const {
  LayOutNow();
  QQuickFlickable& view = FlickableOf(*this);
  view.setContentX(progress.x * ScrollRange(view).x);
  view.setContentY(progress.y * ScrollRange(view).y);
}

}  // namespace engine
