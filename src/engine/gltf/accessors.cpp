/*
 * Unpacks glTF accessors into tables of floats. ReadAccessor works out the shape, ReadNumbers
 * checks the byte range and walks the rows, and Decode converts each number; sparse rows are then
 * written over the result. Bad input throws through Require or Decode, so a caller gets a complete
 * table or none.
 */
#include "engine/gltf/accessors.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine::gltf {
namespace {

// Where rows of numbers lie in the file and how they are stored.
struct Layout {
  // The callers below fill this by position, so the order of the fields matters.
  int view = 0;
  std::size_t offset = 0;
  std::size_t rows = 0;
  int width = 1;
  int componentType = 0;
  bool normalized = false;
};

template <class Stored>
float Decode(const unsigned char* bytes, bool normalized) {
  // The bytes may not be aligned for the stored type, hence the copy instead of a cast pointer.
  Stored value;
  std::memcpy(&value, bytes, sizeof value);
  const auto number = static_cast<float>(value);
  // A normalized unsigned byte of 255 becomes 1. A signed byte of -128 gives -128 / 127, just
  // under -1, and is raised to -1.
  return normalized ? std::max(number / static_cast<float>(std::numeric_limits<Stored>::max()), -1.0f)
                    : number;
}

float Decode(const unsigned char* bytes, const Layout& layout) {
  switch (layout.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return Decode<std::int8_t>(bytes, layout.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Decode<std::uint8_t>(bytes, layout.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return Decode<std::int16_t>(bytes, layout.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Decode<std::uint16_t>(bytes, layout.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Decode<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Decode<float>(bytes, false);
    default: throw std::runtime_error("an accessor has an unknown number type");
  }
}

std::vector<float> ReadNumbers(const tinygltf::Model& file, const Layout& layout) {
  Require(layout.view >= 0 && layout.view < std::ssize(file.bufferViews), "a buffer view is missing");
  const tinygltf::BufferView& view = file.bufferViews[layout.view];
  Require(view.buffer >= 0 && view.buffer < std::ssize(file.buffers), "a buffer is missing");
  const auto& bytes = file.buffers[view.buffer].data;

  // The lower bound keeps the size positive for an unknown type, which Decode then rejects.
  const std::size_t size = std::max(tinygltf::GetComponentSizeInBytes(layout.componentType), 1);
  const std::size_t rowSize = size * layout.width;
  // A stride of 0 means that the rows are packed. Three floats take 12 bytes, but with a stride of
  // 32 row 2 begins 64 bytes after the start.
  const std::size_t stride = view.byteStride ? view.byteStride : rowSize;
  const std::size_t start = view.byteOffset + layout.offset;
  // Must come before the range check, where `rows - 1` would wrap around for no rows.
  if (layout.rows == 0) return {};
  // The last row needs only its own bytes, not a whole stride: 3 rows of 12 bytes at a stride of
  // 32 need 2 * 32 + 12 = 76. Checking the start first keeps the subtraction from wrapping.
  Require(start <= bytes.size() && layout.rows <= bytes.size() &&
              (layout.rows - 1) * stride + rowSize <= bytes.size() - start,
          "an accessor reaches outside its buffer");

  std::vector<float> numbers;
  numbers.reserve(layout.rows * layout.width);
  for (std::size_t row = 0; row < layout.rows; ++row) {
    for (int column = 0; column < layout.width; ++column) {
      numbers.push_back(Decode(&bytes[start + row * stride + column * size], layout));
    }
  }
  return numbers;
}

// A sparse accessor lists only the rows that differ from its base, as blend shapes often do.
void ApplySparseRows(const tinygltf::Model& file, const tinygltf::Accessor& accessor, Table& table) {
  const auto& sparse = accessor.sparse;
  const std::size_t count = sparse.count;
  // Row numbers are read as a table of width 1, and the values in the accessor's own type and
  // width, so entry i of one belongs to row i of the other.
  const auto rows = ReadNumbers(file, {sparse.indices.bufferView, std::size_t(sparse.indices.byteOffset),
                                       count, 1, sparse.indices.componentType});
  const auto values = ReadNumbers(file, {sparse.values.bufferView, std::size_t(sparse.values.byteOffset),
                                         count, table.width, accessor.componentType, accessor.normalized});
  for (std::size_t i = 0; i < count; ++i) {
    Require(rows[i] >= 0 && rows[i] < table.Rows(), "a sparse row is out of range");
    std::copy_n(&values[i * table.width], table.width, &table.numbers[std::size_t(rows[i]) * table.width]);
  }
}

}  // namespace

Table ReadAccessor(const tinygltf::Model& file, int index) {
  Require(index >= 0 && index < std::ssize(file.accessors), "an accessor is missing");
  const tinygltf::Accessor& accessor = file.accessors[index];
  Table table{.width = tinygltf::GetNumComponentsInType(accessor.type)};
  // Rows() divides by the width, so it has to be positive before the table is used.
  Require(table.width > 0, "an accessor has an unknown type");

  if (accessor.bufferView < 0) {
    // Without a buffer view the base is all zeros, which sparse rows may then fill in.
    table.numbers.resize(accessor.count * table.width);
  } else {
    table.numbers = ReadNumbers(file, {accessor.bufferView, accessor.byteOffset, accessor.count, table.width,
                                       accessor.componentType, accessor.normalized});
  }
  if (accessor.sparse.isSparse) ApplySparseRows(file, accessor, table);
  return table;
}

void Require(bool condition, std::string_view problem) {
  if (!condition) throw std::runtime_error(std::string(problem));
}

}  // namespace engine::gltf
