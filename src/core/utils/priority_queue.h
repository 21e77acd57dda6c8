#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// A binary max-heap. It is written out, because the order in which equal priorities leave is part of the
// game's behaviour and the standard library leaves that order open.
template <class Element, class Priority = int, class Less = std::less<Priority>>
class PriorityQueue {
 public:
  explicit PriorityQueue(Less comparer = {}) : comparer(std::move(comparer)) {}

  int Count() const { return static_cast<int>(data.size()); }
  bool IsEmpty() const { return data.empty(); }

  void Enqueue(Element element, Priority priority) {
    data.push_back({std::move(element), std::move(priority)});
    for (std::size_t i = data.size() - 1; i > 0 && IsBelow((i - 1) / 2, i); i = (i - 1) / 2) {
      std::swap(data[i], data[(i - 1) / 2]);
    }
  }

  // Throws when empty.
  Element Dequeue() {
    std::swap(data.at(0), data.at(data.size() - 1));
    Element top = std::move(data.back().element);
    data.pop_back();
    for (std::size_t i = 0, child = 1; child < data.size(); i = child, child = 2 * i + 1) {
      if (child + 1 < data.size() && IsBelow(child, child + 1)) ++child;
      if (!IsBelow(i, child)) break;
      std::swap(data[i], data[child]);
    }
    return top;
  }

 private:
  struct Entry {
    Element element;
    Priority priority;
  };

  bool IsBelow(std::size_t a, std::size_t b) const { return comparer(data[a].priority, data[b].priority); }

  std::vector<Entry> data;
  Less comparer;
};
