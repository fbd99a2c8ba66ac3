#pragma once

#include <optional>
#include <typeindex>

#include "framework/core/type_references/class_type.h"

namespace Korvalo::Utility::TypeReferences {

/// How a tool that offers classes to choose from should group them.
enum class ClassGrouping { None = 0, ByNamespace = 1, ByNamespaceFlat = 2, ByAddComponentMenu = 3 };

/// Says which classes a ClassTypeReference field may name.
class ClassTypeConstraintAttribute {
 public:
  bool IsConstraintSatisfied(const ClassType& type) const {
    return (AllowAbstract || !type.isAbstract) && base && type.DerivesFrom(*base);
  }

  ClassGrouping Grouping = ClassGrouping::ByNamespaceFlat;
  bool AllowAbstract = false;

 protected:
  explicit ClassTypeConstraintAttribute(std::optional<std::type_index> base) : base(base) {}

  std::optional<std::type_index> base;
};

/// The base class itself does not satisfy it.
class ClassExtendsAttribute final : public ClassTypeConstraintAttribute {
 public:
  explicit ClassExtendsAttribute(std::optional<std::type_index> baseType = {})
      : ClassTypeConstraintAttribute(baseType) {}

  std::optional<std::type_index> BaseType() const { return base; }
};

class ClassImplementsAttribute final : public ClassTypeConstraintAttribute {
 public:
  explicit ClassImplementsAttribute(std::optional<std::type_index> interfaceType = {})
      : ClassTypeConstraintAttribute(interfaceType) {}

  std::optional<std::type_index> InterfaceType() const { return base; }
};

}  // namespace Korvalo::Utility::TypeReferences
