#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_name.h"

namespace Korvalo::Utility::TypeReferences {

/// What the program knows of a type that data may name. It lives as long as the run.
struct ClassType {
  enum class Kind { Class, Interface, Value };

  /// Enters T in the run's registry, with all the classes and interfaces that it derives from.
  template <class T, class... Bases>
  static const ClassType& Register(Kind kind = std::is_class_v<T> ? Kind::Class : Kind::Value) {
    static_assert((std::derived_from<T, Bases> && ...));
    ClassType type{
        typeid(T), Engine::FullName<T>(), kind, std::is_abstract_v<T>, {typeid(Bases)...}};
    if constexpr (std::derived_from<T, Engine::Object> && std::default_initializable<T>) {
      type.create = [] { return std::make_unique<T>(); };
    }
    return Add(std::move(type));
  }

  /// By the text of ClassRef; none for a type that has not been registered.
  static const ClassType* Find(std::string_view classRef);

  /// The full name, a comma, a blank and the module's name.
  std::string ClassRef() const { return fullName + ", Korvalo"; }
  bool DerivesFrom(std::type_index base) const;

  std::type_index id;
  std::string fullName;
  Kind kind;
  bool isAbstract;
  std::vector<std::type_index> bases;
  /// Empty unless the type is an engine object that can be made without arguments.
  std::function<std::unique_ptr<Engine::Object>()> create;

 private:
  static const ClassType& Add(ClassType type);
};

}  // namespace Korvalo::Utility::TypeReferences
