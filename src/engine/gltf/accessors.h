#pragma once

#include <string_view>
#include <vector>

namespace tinygltf {
class Model;
}

namespace engine::gltf {

// The numbers of one accessor, row after row, whatever type the file stores them in.
struct Table {
  int width = 1;
  std::vector<float> numbers;

  std::size_t Rows() const { return numbers.size() / width; }
  float At(std::size_t row, int column) const { return numbers[row * width + column]; }
};

// Throws when the accessor is missing or reaches outside its buffer.
Table ReadAccessor(const tinygltf::Model& file, int index);

// Throws a std::runtime_error with `problem` unless the condition holds.
void Require(bool condition, std::string_view problem);

}  // namespace engine::gltf
