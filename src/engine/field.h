#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/record.h"
#include "engine/assets/picture.h"
#include "engine/assets/templates.h"
#include "engine/object.h"

namespace engine {

template <class T>
concept FieldNumber = std::same_as<T, int> || std::same_as<T, std::int64_t> || std::same_as<T, float> ||
    std::same_as<T, double> || std::is_enum_v<T>;

template <class T>
concept FieldType = FieldNumber<T> || std::same_as<T, bool> || std::same_as<T, std::string> ||
    std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color> || std::same_as<T, Picture> ||
    std::same_as<T, Template> || std::is_base_of_v<Object, T> || base::detail::kIs<T, Ref> || base::List<T> ||
    base::detail::kIsArray<T> || base::Record<T>;

// A value that a template sets. It converts to the type it is stored in, or throws an error that names the
// template and the field.
//
//   number, flag, enum, string    real, int, bool, string
//   Vec2, Vec3                    point, vector2d, vector3d or [x, y, z], taken as written: the game's axes
//   Color                         color or "#rrggbb"
//   Picture                       an asset key
//   Template                      an asset key or a Component
//   Object, Widget, Text, Node... the id of an item or node
//   Ref<T>                        the id of a Script, or of an object that carries a T
//   vector, array, record         [...] or list<Item>; { key: ... }
class FieldValue {
 public:
  struct Source;

  static FieldValue Of(const Object& object, const char* property);
  explicit FieldValue(std::shared_ptr<const Source> source) : source(std::move(source)) {}

  // False for a property that is missing, undefined or null.
  bool IsSet() const;
  std::vector<FieldValue> Elements() const;
  FieldValue Member(const char* name) const;

  template <FieldType T>
  operator T() const {
    return As<T>();
  }

  template <FieldType T>
  T As() const {
    T value{};
    if constexpr (std::is_floating_point_v<T>) {
      value = static_cast<T>(Number());
    } else if constexpr (FieldNumber<T>) {
      value = static_cast<T>(std::llround(Number()));
    } else if constexpr (std::is_base_of_v<Object, T>) {
      const Object object = AnyObject();
      if (!T::Accepts(object)) Reject(base::TypeName(typeid(T)));
      value = object.As<T>();
    } else if constexpr (base::detail::kIs<T, Ref>) {
      using Target = std::remove_pointer_t<decltype(value.Get())>;
      value = T::Through(
          Link(typeid(Target), [](base::Tracked* it) -> bool { return dynamic_cast<Target*>(it); }));
    } else if constexpr (base::List<T>) {
      for (const FieldValue& element : Elements()) value.push_back(element.As<typename T::value_type>());
    } else if constexpr (base::detail::kIsArray<T>) {
      const auto elements = As<std::vector<typename T::value_type>>();
      if (elements.size() != value.size()) Reject("a list of " + std::to_string(value.size()));
      std::ranges::copy(elements, value.begin());
    } else if constexpr (base::Record<T>) {
      T::VisitFields(value, [this]<class Part>(const char* name, Part& part) {
        if (const FieldValue member = Member(name); member.IsSet()) part = member.As<Part>();
      });
    } else {
      Read(value);
    }
    return value;
  }

  template <FieldType T>
  T Or(T fallback) const {
    return IsSet() ? As<T>() : std::move(fallback);
  }

  bool IsNumber() const;
  bool IsFlag() const;

 private:
  double Number() const;
  Object AnyObject() const;
  std::shared_ptr<base::Anchor> Link(const std::type_info& type, bool (*matches)(base::Tracked*)) const;
  void Read(bool& value) const;
  void Read(std::string& value) const;
  void Read(Vec2& value) const;
  void Read(Vec3& value) const;
  void Read(Color& value) const;
  void Read(Picture& value) const;
  void Read(Template& value) const;
  [[noreturn]] void Reject(std::string_view expected) const;

  std::shared_ptr<const Source> source;
};

}  // namespace engine
