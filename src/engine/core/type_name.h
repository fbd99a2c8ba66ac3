#pragma once

#include <string>
#include <typeinfo>

namespace Korvalo::Engine {

/// The name of a class as messages and stored data spell it: "Korvalo.Systems.Save.SaveSystem".
std::string FullName(const std::type_info& type);

template <class T>
std::string FullName() {
  return FullName(typeid(T));
}

}  // namespace Korvalo::Engine
