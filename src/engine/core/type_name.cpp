#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Korvalo::Engine {

std::string FullName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = demangled ? demangled.get() : type.name();
  for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
    name.erase(at, 1)[at] = '.';
  }
  return name;
}

}  // namespace Korvalo::Engine
