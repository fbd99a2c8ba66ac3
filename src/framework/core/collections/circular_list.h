#pragma once

#include <vector>

namespace Korvalo::Utilities::HelperClasses {

/// A list whose ends are neighbours. An index outside it throws std::out_of_range.
template <class T>
class CircularList : public std::vector<T> {
 public:
  using std::vector<T>::vector;

  const T& GetBack(std::size_t i) const { return this->at((i == 0 ? this->size() : i) - 1); }
  const T& GetFront(std::size_t i) const { return this->at(i + 1 == this->size() ? 0 : i + 1); }
};

}  // namespace Korvalo::Utilities::HelperClasses
