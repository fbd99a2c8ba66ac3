#include "framework/core/app/app_system.h"

#include <algorithm>
#include <locale>

#include "engine/data/asset_library.h"
#include "engine/services/renderer.h"
#include "engine/tweens/tweener.h"

namespace Korvalo::Systems::App {

void AppSystem::Initialize() {
  SetCulture();
  SetFrameRate();
  SetQuality();
  SetLogType();
  Tweens().Reserve(250, 100);
  App().Settings().screenNeverSleeps = true;
  App().Settings().simulateMouseWithTouches = false;
}

void AppSystem::SetFrameRate(std::optional<int> targetRate) {
  const Engine::Device& device = *App().GetServices().device;
  const bool isWeak = device.ProcessorCount() == 1 && device.GetScreen().size.x <= 600;
  App().Settings().targetFrameRate = targetRate.value_or(isWeak ? 30 : 60);
}

void AppSystem::SetQuality() {
  const auto& names = Engine::qualityLevelNames;
  App().Settings().qualityLevel =
      static_cast<int>(std::ranges::find(names, NameOf(QualityLevel())) - names.begin());
}

Engine::Routine AppSystem::CleanMemory() {
  // There is no garbage to collect, but destroyed objects hold their assets until the frame's end.
  co_await Engine::NextFrame();
  UnloadUnusedAssets();
}

void AppSystem::UnloadUnusedAssets() { App().Assets().UnloadUnused(); }

// The classic locale writes numbers as "en-US" does, and unlike that one it is always installed.
void AppSystem::SetCulture() { std::locale::global(std::locale::classic()); }

void AppSystem::SetLogType() const {
  Engine::Log::SetFilter(Engine::Required(appSettings).EngineLogType());
}

}  // namespace Korvalo::Systems::App
