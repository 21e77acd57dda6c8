#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/object.h"

namespace engine {

// What objects are made from: a QML file, by its asset key, or a Component inside another template.
class Template {
 public:
  Template() = default;
  Template(std::string_view key) : key(key) {}
  Template(const std::string& key) : key(key) {}
  Template(const char* key) : key(key) {}
  explicit Template(Object component) : component(std::move(component)) {}

  // Whether there is such a template.
  explicit operator bool() const;

  // Compiles it now, so that its first use does not hold up a frame.
  void Preload() const;

  const std::string& Key() const { return key; }
  const Object& Component() const { return component; }

 private:
  std::string key;
  Object component;
};

// Makes a copy as the last child of `parent`, or in the active scene. Its behaviours have been created and
// enabled when this returns. Throws when the template is missing or broken.
Object Instantiate(const Template& from, const Object& parent = {});

// The same, giving the copy's behaviour T.
template <class T>
Ref<T> Instantiate(const Template& from, const Object& parent = {}) {
  Ref<T> behaviour = Instantiate(from, parent).GetInChildren<T>();
  if (!behaviour) base::ThrowAbsent(typeid(T));
  return behaviour;
}

// Calls back on a later frame, unless the owner is gone; with an empty template when there is none.
void LoadTemplateAsync(const base::Tracked* owner, std::string_view key,
                       std::function<void(Template)> loaded);

namespace internal {
// A copy whose behaviours are constructed and linked, but have had no hook called.
Object CreateDormant(const Template& from, const Object& parent);
}  // namespace internal

}  // namespace engine
