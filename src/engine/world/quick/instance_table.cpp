/*
 * Packs each copy into a byte array in Qt's instance layout and grows a box round them all. A
 * refill is Clear, then Add for each copy; only Clear marks the table dirty, so Add alone does not
 * announce a change.
 */
#include "engine/world/quick/instance_table.h"

#include "engine/internal/conversions.h"

namespace engine::internal {

void InstanceTable::Clear() {
  entries.resize(0);
  reach.reset();
  markDirty();
}

void InstanceTable::Add(Vec3 position, Vec2 size, Vec3 angles, Color color) {
  const InstanceTableEntry entry =
      calculateTableEntry(ToQt(position), {size.x, size.y, size.x}, SizeToQt(angles), ToQt(color),
                          {size.x, size.y, glm::radians(angles.z), 0});
  entries.append(reinterpret_cast<const char*>(&entry), sizeof entry);
  // The larger side, not half of it, leaves room for corners however the copy is turned: size (2,
  // 1) reaches 2 metres each way.
  const float radius = std::max(size.x, size.y);
  const QVector3D centre = ToQt(position);
  if (!reach) reach.emplace(centre, centre);
  reach->first = QVector3D(std::min(reach->first.x(), centre.x() - radius),
                           std::min(reach->first.y(), centre.y() - radius),
                           std::min(reach->first.z(), centre.z() - radius));
  reach->second = QVector3D(std::max(reach->second.x(), centre.x() + radius),
                            std::max(reach->second.y(), centre.y() + radius),
                            std::max(reach->second.z(), centre.z() + radius));
}

QByteArray InstanceTable::getInstanceBuffer(int* count) {
  if (count) *count = static_cast<int>(entries.size() / sizeof(InstanceTableEntry));
  return entries;
}

}  // namespace engine::internal
