#pragma once

#include "base/random.h"
#include "wire/value.h"

// Removes one value of a reply, gives it another type or puts it out of range. The value may lie at any depth,
// also inside JSON that travels as a text or packed. Returns its path.
std::string MangleReply(wire::Object& params, base::Random& random);
