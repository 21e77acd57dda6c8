/*
 * Turns the QVariant behind a QML property into the engine's own types. Of and MakeField wrap the
 * value in a Source that copies of a FieldValue share and cannot change; Elements and Member
 * derive further values from it. FieldValue::As picks the matching Read, Number, AnyObject or Link
 * by type, and a value that does not fit ends in Reject, which throws. References differ in
 * timing: Link hands out an anchor first and leaves the search for its target to a callback.
 */
#include "engine/field.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QVector2D>

#include "engine/assets/asset_index.h"
#include "engine/internal/conversions.h"
#include "engine/internal/object_state.h"
#include "engine/internal/script_item.h"

namespace engine {

using namespace internal;

struct FieldValue::Source {
  QVariant value;
  Object holder;
  std::string name;
};

namespace {

FieldValue MakeField(QVariant value, Object holder, std::string name) {
  // Arrays and objects written in script can arrive as a QJSValue. Unwrapping them here gives the
  // plain lists, maps and numbers that the type checks below compare against.
  if (value.metaType() == QMetaType::fromType<QJSValue>()) value = value.value<QJSValue>().toVariant();
  return FieldValue(
      std::make_shared<FieldValue::Source>(std::move(value), std::move(holder), std::move(name)));
}

}  // namespace

FieldValue FieldValue::Of(const Object& object, const char* property) {
  // A null object gives an empty value instead of an error, so Or can still supply its fallback.
  return MakeField(object ? QQmlProperty::read(&object.State().qt, property) : QVariant(), object, property);
}

void FieldValue::Reject(std::string_view expected) const {
  const std::string holder =
      source->holder ? Describe(source->holder.State().qt) : "a behaviour without a template";
  throw std::invalid_argument(fmt::format("The field \"{}\" of {} {} {}", source->name, holder,
                                          IsSet() ? "is not" : "is missing; it should be", expected));
}

bool FieldValue::IsSet() const { return !source->value.isNull(); }
bool FieldValue::IsFlag() const { return source->value.typeId() == QMetaType::Bool; }

bool FieldValue::IsNumber() const {
  // QVariant would also convert true or "12" to a double, so flags and strings are ruled out
  // first.
  return IsSet() && !IsFlag() && source->value.typeId() != QMetaType::QString &&
         source->value.canConvert<double>();
}

std::vector<FieldValue> FieldValue::Elements() const {
  QVariantList values;
  if (source->value.metaType() == QMetaType::fromType<QQmlListReference>()) {
    const auto list = source->value.value<QQmlListReference>();
    for (qsizetype i = 0; i < list.count(); ++i) values.append(QVariant::fromValue(list.at(i)));
  } else if (source->value.typeId() != QMetaType::QString && source->value.canConvert<QVariantList>()) {
    values = source->value.value<QVariantList>();
  } else {
    Reject("a list");
  }
  std::vector<FieldValue> elements;
  for (const QVariant& value : values) {
    // The size before the push is the index, so the second element of "path" is named "path[1]".
    // The holder stays the same, so errors still name the template that holds the list.
    elements.push_back(
        MakeField(value, source->holder, fmt::format("{}[{}]", source->name, elements.size())));
  }
  return elements;
}

FieldValue FieldValue::Member(const char* name) const {
  // An object becomes the new holder and the name starts afresh. In a map the name grows instead,
  // as in "path[1].speed", and a missing key gives an unset value, which lets a record keep its
  // default for that part.
  if (auto* object = source->value.value<QObject*>()) return Of(ToObject(object), name);
  if (source->value.typeId() != QMetaType::QVariantMap) Reject("an object");
  return MakeField(source->value.toMap().value(name), source->holder, source->name + "." + name);
}

double FieldValue::Number() const {
  if (!IsNumber()) Reject("a number");
  return source->value.toDouble();
}

Object FieldValue::AnyObject() const {
  auto* const object = source->value.value<QObject*>();
  if (!object) Reject("an object's id");
  return ToObject(object);
}

std::shared_ptr<base::Anchor> FieldValue::Link(const std::type_info& type,
                                               bool (*matches)(base::Tracked*)) const {
  auto anchor = std::make_shared<base::Anchor>();
  // AnyObject runs while the capture is made, so a wrong id is rejected at once, but a target
  // without a fitting behaviour is rejected only when the callback runs. The copy of the field
  // keeps its Source alive until then for that message.
  ScriptItem::WhenAllAreBuilt([field = *this, target = AnyObject(), anchor, &type, matches] {
    const auto* script = qobject_cast<ScriptItem*>(&target.State().qt);
    // A script stands for its own behaviour alone; with another object the first match among its
    // children's behaviours is adopted.
    const auto candidates = script ? std::vector{script->Built()} : target.GetAllInChildren<Behaviour>();
    for (const Ref<Behaviour>& candidate : candidates) {
      if (candidate && matches(candidate.Get())) return candidate->Adopt(anchor);
    }
    field.Reject("a " + base::TypeName(type));
  });
  return anchor;
}

void FieldValue::Read(bool& value) const {
  if (!IsFlag()) Reject("true or false");
  value = source->value.toBool();
}

void FieldValue::Read(std::string& value) const {
  if (source->value.typeId() != QMetaType::QString) Reject("a string");
  value = source->value.toString().toStdString();
}

void FieldValue::Read(Vec2& value) const {
  if (source->value.typeId() == QMetaType::QPointF) {
    value = Vec2(source->value.toPointF().x(), source->value.toPointF().y());
  } else if (source->value.typeId() == QMetaType::QVector2D) {
    value = Vec2(source->value.value<QVector2D>().x(), source->value.value<QVector2D>().y());
  } else {
    const auto [x, y] = As<std::array<float, 2>>();
    value = {x, y};
  }
}

void FieldValue::Read(Vec3& value) const {
  if (source->value.typeId() == QMetaType::QVector3D) {
    // The size conversion keeps the signs: (1, 2, 3) stays (1, 2, 3), where FromQt would negate z.
    value = SizeFromQt(source->value.value<QVector3D>());
  } else {
    const auto [x, y, z] = As<std::array<float, 3>>();
    value = {x, y, z};
  }
}

void FieldValue::Read(Color& value) const {
  const auto color = source->value.value<QColor>();
  if (!color.isValid()) Reject("a colour");
  value = FromQt(color);
}

void FieldValue::Read(Picture& value) const {
  const auto key = As<std::string>();
  value = Picture::Load(key);
  // An empty key may leave the picture empty; a key that names something must load.
  if (!value && !key.empty()) Reject("the key of a picture");
}

void FieldValue::Read(Template& value) const {
  if (auto* component = source->value.value<QQmlComponent*>()) {
    // A Component is tried before the key, because reading the key rejects whatever is not a
    // string.
    value = Template(ToObject(component));
  } else if (const auto key = As<std::string>(); FindAsset(AssetKind::Template, key)) {
    value = Template(key);
  } else {
    Reject("the key of a template");
  }
}

}  // namespace engine
