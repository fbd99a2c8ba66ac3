#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/asset.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/streaming/catalogue.h"

namespace Korvalo::Engine {

enum class LoadStatus { None, Succeeded, Failed };

using AssetList = std::vector<AssetRef<const Asset>>;
using LoadResult = std::variant<std::monostate, AssetRef<const Asset>, AssetList, ResourceLocations,
                                Handle<Component>, Handle<Scene>>;

/// One operation of the streaming service. It holds its result until it is released through the
/// service; its status can still be read afterwards. An empty handle counts as failed.
class LoadHandle {
 public:
  bool IsValid() const { return operation && !operation->released; }
  bool IsDone() const { return Status() != LoadStatus::None; }
  LoadStatus Status() const { return operation ? operation->status : LoadStatus::Failed; }
  /// From 0 to 100.
  float PercentComplete() const { return IsDone() ? 100 : operation->progress; }
  std::string Error() const { return operation ? operation->error : ""; }

  /// T is one of LoadResult's types. Empty unless the operation holds a T.
  template <class T>
  T Result() const {
    const T* result = operation ? std::get_if<T>(&operation->result) : nullptr;
    return result ? *result : T{};
  }

  bool operator==(const LoadHandle&) const = default;

 private:
  friend class StreamingService;

  struct Operation {
    LoadStatus status = LoadStatus::None;
    float progress = 0;
    LoadResult result;
    std::string error;
    RoutineHandle work;
    bool released = false;
    bool releasesItself = false;
  };

  std::shared_ptr<Operation> operation;
};

}  // namespace Korvalo::Engine
