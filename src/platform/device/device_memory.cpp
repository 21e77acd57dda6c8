/*
 * Works out the physical memory from the system's page count.
 */
#include "platform/device/device_memory.h"

#include <unistd.h>

namespace platform {

std::int64_t SystemMemoryMegabytes() {
  // With 2097152 pages of 4096 bytes, this gives 8192.
  return std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

}  // namespace platform
