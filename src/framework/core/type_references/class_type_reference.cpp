/*
 * Keeps the stored text and the looked-up class of a reference in step.
 */
#include "framework/core/type_references/class_type_reference.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace Korvalo::Utility::TypeReferences {

void ClassTypeReference::SetType(const ClassType* value) {
  if (value && value->kind != ClassType::Kind::Class) {
    throw std::invalid_argument(fmt::format("'{}' is not a class type.", value->fullName));
  }
  // Null is accepted, and clears the class and the text together.
  _type = value;
  _classRef = GetClassRef(value);
}

void ClassTypeReference::OnAfterDeserialize() {
  _type = ClassType::Find(_classRef);
  // Empty text means that nothing was chosen and draws no warning. Text that is not found is kept,
  // so the name is not lost.
  if (!_type && !_classRef.empty()) {
    Engine::Log::Warning("'{}' was referenced but class type was not found.", _classRef);
  }
}

}  // namespace Korvalo::Utility::TypeReferences
