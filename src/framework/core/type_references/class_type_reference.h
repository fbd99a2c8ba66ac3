#pragma once

#include <string>
#include <string_view>

#include "engine/data/data_reader.h"
#include "framework/core/type_references/class_type.h"

namespace Korvalo::Utility::TypeReferences {

/// Lets a data asset name a class. The text is the stored truth; the class is looked up from it.
class ClassTypeReference final {
 public:
  ClassTypeReference() = default;
  /// Empty when the text names no registered class.
  explicit ClassTypeReference(std::string_view assemblyQualifiedClassName)
      : ClassTypeReference(ClassType::Find(assemblyQualifiedClassName)) {}
  ClassTypeReference(const ClassType* type) { SetType(type); }

  static std::string GetClassRef(const ClassType* type) { return type ? type->ClassRef() : ""; }

  const ClassType* Type() const { return _type; }
  /// Throws std::invalid_argument, and changes nothing, for an interface or a value type.
  void SetType(const ClassType* value);

  explicit operator const std::string&() const { return _classRef; }
  operator const ClassType*() const { return _type; }
  std::string ToString() const { return _type ? _type->fullName : "(None)"; }

  void Read(const Engine::DataReader& reader) { reader.Into(_classRef); }
  void OnAfterDeserialize();

 private:
  std::string _classRef;
  const ClassType* _type = nullptr;
};

}  // namespace Korvalo::Utility::TypeReferences
