#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

// A list with a cursor that wraps around at both ends.
template <class T>
class CyclicList {
 public:
  explicit CyclicList(std::vector<T> list = {}) : list(std::move(list)) {}

  int Count() const { return static_cast<int>(list.size()); }
  std::vector<T>& GetList() { return list; }

  T& operator[](int index) {
    if (index < 0 || index >= Count()) {
      throw std::out_of_range(
          "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    return list[index];
  }

  // These throw on an empty list, and GetCurrent also while the cursor is on no element.
  T& GetCurrent() { return (*this)[cursor]; }
  T& GetNext() { return MoveBy(1); }
  T& GetPrevious() { return MoveBy(Count() - 1); }

  // An index outside the list is ignored.
  void SetIndex(int index) {
    if (index >= 0 && index < Count()) cursor = index;
  }

  // -1 when nothing matches.
  template <class Match>
  int FindIndex(Match match, int startIndex = 0) const {
    const auto found = std::find_if(list.begin() + std::clamp(startIndex, 0, Count()), list.end(), match);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
  }

  // With no match the cursor stands before the first element.
  template <class Match>
  void SetIndexWhere(Match match, int startIndex = 0) {
    cursor = FindIndex(match, startIndex);
  }

  // The cursor keeps its index.
  void Remove(const T& item) {
    if (const auto found = std::ranges::find(list, item); found != list.end()) list.erase(found);
  }

 private:
  T& MoveBy(int steps) {
    if (!list.empty()) cursor = (cursor + steps) % Count();
    return GetCurrent();
  }

  std::vector<T> list;
  int cursor = 0;
};
