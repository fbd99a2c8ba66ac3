#pragma once

#include <algorithm>
#include <span>

#include "engine/scene/template.h"

namespace Korvalo::Systems::Windows {

/// The first template whose root is a T or derives from it; or none.
template <class T>
Engine::TemplateRef FirstTemplateOf(std::span<const Engine::TemplateRef> templates) {
  const auto found = std::ranges::find_if(
      templates, [](const Engine::TemplateRef& each) { return each && each->Is<T>(); });
  return found == templates.end() ? nullptr : *found;
}

}  // namespace Korvalo::Systems::Windows
