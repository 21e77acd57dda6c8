/*
 * Builds two triangles between each pair of neighbouring points and hands them to the ribbon's
 * MeshGeometry. The normal carries the line's direction, scaled by half the width.
 */
#include "engine/world/quick/ribbon.h"

#include "engine/internal/conversions.h"
#include "engine/internal/object_state.h"
#include "engine/world/quick/mesh_geometry.h"

namespace engine::internal {

void ShapeRibbon(const Object& ribbon, std::span<const RibbonPoint> points) {
  ribbon.Set("hasShape", points.size() >= 2);
  if (points.size() < 2) return;

  // Each point is there twice; the shader pushes the two apart, across the line of sight.
  gltf::Primitive strip;
  const std::uint32_t last = points.size() - 1;
  for (std::uint32_t i = 0; i <= last; ++i) {
    const auto& [position, width, color] = points[i];
    // Runs from the point before to the point after; an end stands in for its missing neighbour,
    // so the first uses points[1] - points[0].
    const Vec3 along = Normalized(points[std::min(i + 1, last)].position - points[i ? i - 1 : 0].position);
    for (const float side : {0.0f, 1.0f}) {
      strip.positions.push_back(SizeFromQt(ToQt(position)));
      strip.normals.push_back(SizeFromQt(ToQt(along * width / 2.0f)));
      strip.uvs.emplace_back(0.5f, side);
      strip.colors.emplace_back(color.r, color.g, color.b, color.a);
    }
    // Point i owns vertices 2i and 2i + 1: for i = 1 the triangles are 2, 3, 4 and 4, 3, 5.
    const std::uint32_t first = 2 * i;
    if (i < last)
      strip.indices.insert(strip.indices.end(),
                           {first, first + 1, first + 2, first + 2, first + 1, first + 3});
  }
  ReadProperty(ribbon, "geometry").value<MeshGeometry*>()->SetTriangles(strip);
}

}  // namespace engine::internal
