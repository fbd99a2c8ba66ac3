#include "framework/ui/windows/example.h"

#include "framework/ui/windows/window_system.h"

namespace Korvalo::Systems::Windows {

Engine::Routine WindowsTest::AppearProgress() {
  Engine::Log::Info("AppearProgress");
  co_await Engine::NextFrame();
}

Engine::Routine WindowsTest::DisappearProgress() {
  Engine::Log::Info("Disappearing");
  co_await Engine::NextFrame();
}

void GetTestWindow::OnFirstFrame() {
  IWindowExtentions::Show(Korva::GetSystem<WindowSystem>()->ForceGet<WindowsTest>());
}

}  // namespace Korvalo::Systems::Windows
