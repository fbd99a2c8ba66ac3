/*
 * Stores the registered types by their ClassRef text, one table for each run.
 */
#include "framework/core/type_references/class_type.h"

#include <algorithm>
#include <map>

#include "engine/core/run_store.h"

namespace Korvalo::Utility::TypeReferences {
namespace {

// The transparent std::less<> lets Find search by string_view without building a string. Map
// entries do not move, so pointers to them survive later registrations.
struct Registry {
  std::map<std::string, ClassType, std::less<>> byClassRef;
};

}  // namespace

const ClassType* ClassType::Find(std::string_view classRef) {
  const auto& types = Engine::PerRun<Registry>().byClassRef;
  const auto found = types.find(classRef);
  return found == types.end() ? nullptr : &found->second;
}

bool ClassType::DerivesFrom(std::type_index base) const {
  return std::ranges::count(bases, base) > 0;
}

const ClassType& ClassType::Add(ClassType type) {
  const std::string classRef = type.ClassRef();
  // Registering a class again keeps the first entry and returns it.
  return Engine::PerRun<Registry>().byClassRef.try_emplace(classRef, std::move(type)).first->second;
}

}  // namespace Korvalo::Utility::TypeReferences
