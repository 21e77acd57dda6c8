/*
 * Declares the query for physical memory, counted in units of 1024 * 1024 bytes.
 */
#pragma once

#include <cstdint>

namespace platform {

std::int64_t SystemMemoryMegabytes();

}  // namespace platform
