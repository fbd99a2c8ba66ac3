#include "framework/ui/windows/window_system.h"

#include <algorithm>

#include "framework/ui/cameras/camera_system.h"
#include "framework/ui/windows/static_main_canvas.h"

namespace Korvalo::Systems::Windows {

void WindowSystem::Add(BaseWindow& panel) {
  if (std::find(windows.begin(), windows.end(), &panel) == windows.end()) {
    windows.emplace_back(panel);
  }
}

void WindowSystem::Remove(const BaseWindow& panel) { std::erase(windows, &panel); }

Engine::RectTransform* WindowSystem::SafeAreaOfMainCanvas() {
  auto* mainCanvas = ForceGetSingle<StaticMainCanvas>();
  return mainCanvas ? mainCanvas->SafeAreaRectTransform() : nullptr;
}

BaseWindow* WindowSystem::Instantiate(const Engine::TemplateRef& from) {
  if (!from) {
    LogMissingTemplate();
    return nullptr;
  }
  auto* window = from->Instantiate(App().Scenes().PersistentScene().Root()).Get<BaseWindow>();
  if (window && window->GetCanvas() &&
      window->CameraRenderMode() == Engine::RenderMode::ScreenSpaceCamera) {
    BindToUICamera(*window->GetCanvas());
  }
  return window;
}

void BindToUICamera(Engine::Canvas& canvas) {
  canvas.BindToCamera(Korva::GetSystem<Cameras::CameraSystem>()->UICamera(),
                      WindowSystem::PLANE_DISTANCE);
}

void LogMissingTemplate() {
  Engine::Log::Error(
      "Popup prefab can not be found on popupPrefabs List. Please add prefab to list on "
      "PopupService!");
}

}  // namespace Korvalo::Systems::Windows
