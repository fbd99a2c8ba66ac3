#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/application/application.h"
#include "engine/pools/pools.h"

namespace Korvalo::Utility::Extentions::ListExtentions {

/// Throws std::out_of_range for an empty list.
template <class T>
T GetRandom(const std::vector<T>& list, std::optional<int>& index) {
  if (list.empty()) throw std::out_of_range("There is no element to draw.");
  index = Engine::Application::Current().GetRandom().Between(0, static_cast<int>(list.size()) - 1);
  return list[*index];
}

template <class T>
T GetRandom(const std::vector<T>& list) {
  std::optional<int> index;
  return GetRandom(list, index);
}

/// `index` counts among the elements that were left to draw from, not within `list`.
template <class T>
T GetRandom(const std::vector<T>& list, const std::vector<int>& notIncludedIndexes,
            std::optional<int>& index) {
  std::vector<T> included;
  for (int i = 0; i < std::ssize(list); ++i) {
    if (std::ranges::count(notIncludedIndexes, i) == 0) included.push_back(list[i]);
  }
  return GetRandom(included, index);
}

template <class T>
T GetRandom(const std::vector<T>& list, const std::vector<int>& notIncludedIndexes) {
  std::optional<int> index;
  return GetRandom(list, notIncludedIndexes, index);
}

/// Returns every component's object to its pool, front to back, and empties the list.
template <class T>
void DespawnCachedList(std::vector<Engine::Handle<T>>& list) {
  // Emptied first, because a despawn notice may change the list.
  for (const Engine::Handle<T>& item : std::exchange(list, {})) {
    if (item) Engine::Application::Current().GetPools().Despawn(item->Owner());
  }
}

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
  return list;
}

/// For pointers to objects that have a Clone; none may be null.
template <class Pointer>
std::vector<Pointer> DeepClone(const std::vector<Pointer>& list) {
  std::vector<Pointer> clones;
  clones.reserve(list.size());
  for (const Pointer& element : list) {
    if (!element) throw Engine::MissingReference();
    clones.push_back(element->Clone());
  }
  return clones;
}

}  // namespace Korvalo::Utility::Extentions::ListExtentions
