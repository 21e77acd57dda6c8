#pragma once

#include <string>
#include <string_view>

#include "engine/assets/picture.h"
#include "engine/object.h"

// Handles to canvas items. Each accepts any item that has the properties it needs, so a kit component that
// exposes `text` and `color` is a Text.
namespace engine {

// Any canvas item. Positions are in canvas units with y upwards, and are those of the pivot (the template's
// `transformOrigin`, by default the centre). Moving one never disturbs the layout around it.
class Widget : public Object {
 public:
  static bool Accepts(const Object& object);

  // From the place that the template's anchors and layout give it.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset) const;
  // A move in canvas units rounded to whole pixels of the screen: a decoration that moves without end and is
  // moved by these is drawn again only when its move shows.
  Vec2 InWholePixels(Vec2 move) const;
  // From the centre of its parent.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position) const;
  // From the bottom left of the canvas.
  Vec2 Position() const;
  void SetPosition(Vec2 position) const;

  Vec2 Size() const;
  void SetSize(Vec2 size) const;
  Vec2 Scale() const;
  void SetScale(Vec2 scale) const;
  void SetScale(float scale) const { SetScale(Vec2(scale)); }
  // Degrees, anticlockwise.
  float Rotation() const;
  void SetRotation(float degrees) const;

  // Of the item and all under it.
  float Alpha() const;
  void SetAlpha(float alpha) const;
  // While off, the controls under it let touches through.
  void SetTouchable(bool touchable) const;

  // Rows and columns place new children just before drawing; this makes them do it now.
  void LayOutNow() const;
};

// A widget with a `color`.
class Graphic : public Widget {
 public:
  static bool Accepts(const Object& object);

  Color GetColor() const;
  void SetColor(Color color) const;
};

// A Label. Its text may hold the tags b, br, color, size, allcaps and sprite.
class Text : public Graphic {
 public:
  static bool Accepts(const Object& object);

  std::string GetText() const;
  void SetText(std::string_view text) const;
  // For text from outside, such as a player's name: shown as it is, tags and all.
  void SetLiteral(std::string_view text) const;
};

// A Sprite, or anything else with a `sprite`.
class Image : public Graphic {
 public:
  static bool Accepts(const Object& object);

  Picture GetPicture() const;
  void SetPicture(const Picture& picture) const;
  void SetPicture(std::string_view key) const;

  // From 0 to 1; anything else is clamped.
  float FillAmount() const;
  void SetFillAmount(float amount) const;
  bool IsClockwise() const;
  void SetClockwise(bool clockwise) const;
};

// How a sprite shows its picture in its box: stretched to it, cropped to cover it, or whole inside it (a
// template's `crop` and `fit`).
enum class Filling { Stretch, Crop, Fit };

// Starts painting `picture` on a worker as a sprite `size` units large would show it, for a screen that is
// about to be made: its first frame then finds the picture painted instead of waiting for it. Nothing happens
// for a picture that is missing, or already painted.
void PaintAhead(std::string_view picture, Vec2 size, Filling filling);

// A Tap. One that is not interactable swallows touches and raises nothing.
class Button : public Widget {
 public:
  static bool Accepts(const Object& object);

  Event<>& OnClick() const { return Signal("tapped"); }
  Event<>& OnPress() const { return Signal("pressBegan"); }
  Event<>& OnRelease() const { return Signal("pressEnded"); }
  bool IsHeld() const;

  bool IsInteractable() const;
  void SetInteractable(bool interactable) const;
};

// A Tap that is `checkable`.
class Toggle : public Button {
 public:
  // Raised for SetOn too; OnClick is raised only for the player's taps.
  Event<>& OnChange() const { return Signal("checkedChanged"); }
  bool IsOn() const;
  void SetOn(bool on) const;
};

// A slider or a progress bar: anything with a `value`.
class Slider : public Widget {
 public:
  static bool Accepts(const Object& object);

  Event<>& OnChange() const { return Signal("valueChanged"); }
  float Value() const;
  void SetValue(float value) const;
};

// A TextInput, or a component with its `text` and `accepted`.
class InputField : public Widget {
 public:
  static bool Accepts(const Object& object);

  Event<>& OnChange() const { return Signal("textChanged"); }
  Event<>& OnSubmit() const { return Signal("accepted"); }
  std::string GetText() const;
  void SetText(std::string_view text) const;
  void Focus() const;
};

// A Flickable.
class ScrollView : public Widget {
 public:
  static bool Accepts(const Object& object);

  // From (0, 0) at the top left of the content to (1, 1) at its bottom right.
  Vec2 Progress() const;
  void SetProgress(Vec2 progress) const;
  Event<>& OnSettle() const { return Signal("movementEnded"); }
  // Whether a finger is dragging the content.
  bool IsDragging() const;
  // Ends the glide that a released drag starts, for a caller that moves the content itself.
  void StopFlick() const;
};

}  // namespace engine
