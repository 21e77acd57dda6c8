#pragma once

#include "base/random.h"
#include "wire/value.h"

// Removes a value of a reply or gives it another type, or puts some out of range. They may lie at any depth,
// also inside JSON that travels as a text or packed. Returns their paths.
std::string MangleReply(wire::Object& params, base::Random& random);
