#include "framework/ui/windows/static_main_canvas.h"

#include "framework/ui/safe_area/safe_area.h"
#include "framework/ui/windows/window_system.h"

namespace Korvalo::Systems::Windows {

Engine::RectTransform* StaticMainCanvas::SafeAreaRectTransform() {
  if (safeAreaTransform) return safeAreaTransform.Get();
  if (auto* safeArea = Owner().GetInChildren<SafeAreaContents::SafeArea>()) {
    safeAreaTransform = safeArea->Owner().Get<Engine::RectTransform>();
  }
  return safeAreaTransform.Get();
}

void StaticMainCanvas::Initialize() {
  Owner().Require<Engine::Canvas>().SetPlaneDistance(WindowSystem::PLANE_DISTANCE);
}

}  // namespace Korvalo::Systems::Windows
