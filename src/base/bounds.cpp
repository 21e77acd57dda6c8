/*
 * Turns a number outside its inclusive range into a JsonError that names the field and the number.
 */
#include "base/bounds.h"

#include <fmt/format.h>

#include "base/record.h"

namespace base::bounds {

void Require(std::string_view what, std::int64_t number, std::int64_t min, std::int64_t max) {
  if (number < min || number > max) throw JsonError(fmt::format("\"{}\": {} is out of range", what, number));
}

}  // namespace base::bounds
