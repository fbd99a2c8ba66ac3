#pragma once

#include "engine/core/object.h"
#include "engine/routines/routine.h"

namespace Korvalo::Systems::Windows {

class LoadingWindow;

/// Which halves of the loading window's fade a load runs.
enum class LoadingType { None = 0, InAndOut = 1, InOnly = 2, OutOnly = 3 };

/// For a loader that works behind the loading window. Each routine waits for its fade, and ends at
/// once when the loading type leaves that fade out or there is no window.
class ILoadingApperable {
 public:
  static Engine::Routine AppearLoadingWindow(Engine::Handle<LoadingWindow> loadingWindow,
                                             LoadingType loadingType);
  static Engine::Routine DisappearLoadingWindow(Engine::Handle<LoadingWindow> loadingWindow,
                                                LoadingType loadingType);

 protected:
  ~ILoadingApperable() = default;

  /// Makes it, opaque, if there is none yet. None without a template.
  static Engine::Handle<LoadingWindow> FetchLoadingWindow();
};

}  // namespace Korvalo::Systems::Windows
