#include "framework/flow/scenes/loading_apperable.h"

#include "framework/ui/windows/loading_window.h"
#include "framework/ui/windows/window_system.h"

namespace Korvalo::Systems::Windows {

// Both wait for the sequence, not for IsVisible: a new window fades out without ever having been
// visible, and one that is still fading out counts as visible before it has covered anything.

Engine::Routine ILoadingApperable::AppearLoadingWindow(Engine::Handle<LoadingWindow> loadingWindow,
                                                       LoadingType loadingType) {
  const bool fades = loadingType == LoadingType::InAndOut || loadingType == LoadingType::InOnly;
  if (!loadingWindow || !fades) co_return;
  loadingWindow->Appear();
  co_await Engine::WaitUntil([&] { return !loadingWindow || !loadingWindow->IsAppearing(); });
}

Engine::Routine ILoadingApperable::DisappearLoadingWindow(
    Engine::Handle<LoadingWindow> loadingWindow, LoadingType loadingType) {
  const bool fades = loadingType == LoadingType::InAndOut || loadingType == LoadingType::OutOnly;
  if (!loadingWindow || !fades) co_return;
  loadingWindow->Disappear();
  co_await Engine::WaitUntil([&] { return !loadingWindow || !loadingWindow->IsDisappearing(); });
}

Engine::Handle<LoadingWindow> ILoadingApperable::FetchLoadingWindow() {
  return Korva::GetSystem<WindowSystem>()->ForceGetSingle<LoadingWindow>();
}

}  // namespace Korvalo::Systems::Windows
