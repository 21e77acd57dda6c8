#pragma once

#include <QByteArray>
#include <vector>

namespace engine::internal {

// A copy of vertices or indices, as a geometry takes them.
template <class Value>
QByteArray BytesOf(const std::vector<Value>& values) {
  return {reinterpret_cast<const char*>(values.data()),
          static_cast<qsizetype>(values.size() * sizeof(Value))};
}

}  // namespace engine::internal
