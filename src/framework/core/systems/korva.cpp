/*
 * Holds the steps of the locator that need only a type's run-time name, apart from the templates.
 */
#include "framework/core/systems/korva.h"

#include <stdexcept>

namespace Korvalo::Systems {

void Korva::RefuseDuplicate(const std::type_info& type) {
  throw std::invalid_argument(
      fmt::format("A system of the class '{}' is already registered.", Engine::FullName(type)));
}

// The object comes back without its system; GetSystem adds that and calls Init.
Engine::SceneObject& Korva::CreateObjectFor(const std::type_info& type) {
  return Engine::Application::Current().Scenes().CreateObject(
      Utility::Extentions::StringExtentions::GetLastType(Engine::FullName(type)));
}

}  // namespace Korvalo::Systems
