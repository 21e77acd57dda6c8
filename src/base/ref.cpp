/*
 * Clears or shares a tracked object's anchors, and words the error for an absent target.
 */
#include "base/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace base {

void Tracked::Adopt(std::shared_ptr<Anchor> anchor) {
  anchor->target = GetAnchor()->target;
  anchors.push_back(std::move(anchor));
}

void Tracked::CutHandles() {
  for (const auto& anchor : anchors) anchor->target = nullptr;
}

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, so its result goes back through free. When it fails, the
  // raw name is returned.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

void ThrowAbsent(const std::type_info& type) { throw AbsentError("Used an absent " + TypeName(type)); }

}  // namespace base
