#pragma once

#include <type_traits>

#include "wire/value.h"

// For records whose fields travel as the keys of a message. Such a record comes with a function
// VisitKeys(record, visit), which calls visit(key, field) for each field. Enumerations travel as ints.
namespace wire {

template <class Record>
Object WriteKeys(const Record& record) {
  Object object;
  VisitKeys(record, [&]<class Field>(std::string_view key, const Field& field) {
    if constexpr (std::is_enum_v<Field>) {
      object.Put(key, static_cast<int>(field));
    } else {
      object.Put(key, field);
    }
  });
  return object;
}

// Throws Error for a value of the wrong type. Ranges are the caller's business.
template <class Record>
Record ReadKeys(const Object& object) {
  Record record;
  VisitKeys(record, [&]<class Field>(std::string_view key, Field& field) {
    field = static_cast<Field>(object.Get<std::conditional_t<std::is_enum_v<Field>, int, Field>>(key));
  });
  return record;
}

}  // namespace wire
