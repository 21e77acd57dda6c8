#pragma once

#include <optional>
#include <typeinfo>

#include "base/files.h"
#include "base/record.h"
#include "base/ref.h"

// Keeps one record of each type, as readable JSON in a file named after the type.
class BrellixSave {
 public:
  static base::Path SaveDirectory();

  template <base::Record T>
  static bool Save(const T& data) {
    return Write(ShortName(typeid(T)), base::Encode(data, kIndent));
  }

  // Nothing when the file is missing or damaged.
  template <base::Record T>
  static std::optional<T> Load() {
    std::optional<T> data;
    Read(ShortName(typeid(T)), [&](const base::Json& json) { data = base::FromJson<T>(json); });
    return data;
  }

 private:
  static constexpr int kIndent = 4;

  static std::string ShortName(const std::type_info& type);
  static bool Write(const std::string& typeName, std::string_view text);
  static void Read(const std::string& typeName, const std::function<void(const base::Json&)>& decode);
};
