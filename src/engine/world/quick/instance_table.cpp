#include "engine/world/quick/instance_table.h"

#include "engine/internal/conversions.h"

namespace engine::internal {

void InstanceTable::Clear() {
  entries.resize(0);
  markDirty();
}

void InstanceTable::Add(Vec3 position, Vec2 size, Vec3 angles, Color color) {
  const InstanceTableEntry entry =
      calculateTableEntry(ToQt(position), {size.x, size.y, size.x}, SizeToQt(angles), ToQt(color),
                          {size.x, size.y, glm::radians(angles.z), 0});
  entries.append(reinterpret_cast<const char*>(&entry), sizeof entry);
}

QByteArray InstanceTable::getInstanceBuffer(int* count) {
  if (count) *count = static_cast<int>(entries.size() / sizeof(InstanceTableEntry));
  return entries;
}

}  // namespace engine::internal
