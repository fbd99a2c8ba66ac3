/*
 * Creates the parts of the engine for one run, joins them and drives them frame by frame. A frame
 * goes from the clock through pointers, object callbacks, routines and tweens to drawing, so that
 * the picture shows what all of them did. Pausing stops the frames altogether, and shutting down
 * sends its notice while the objects still exist.
 */
#include "engine/application/application.h"

#include "engine/data/asset_library.h"
#include "engine/physics/physics_world.h"
#include "engine/pools/pools.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene_manager.h"
#include "engine/serializer/preferences.h"
#include "engine/services/renderer.h"
#include "engine/stage/stage.h"
#include "engine/streaming/streaming_service.h"
#include "engine/tweens/tweener.h"
#include "engine/ui/canvases.h"
#include "engine/ui/pointer_system.h"

namespace Korvalo::Engine {

// The parameters share their members' names and have been moved from, hence this-> wherever the
// stored value is meant. Parts that are handed others rely on the members' order of declaration.
Application::Application(Services services, LaunchOptions options)
    : services(std::move(services)),
      options(std::move(options)),
      random(this->options.seed),
      assets(std::make_unique<AssetLibrary>(this->services.content)),
      preferences(std::make_unique<Preferences>(this->services.data)),
      tweens(std::make_unique<Tweener>(time, random)),
      physics(std::make_unique<PhysicsWorld>()),
      stage(std::make_unique<Stage>()),
      canvases(std::make_unique<Canvases>()),
      pointers(std::make_unique<PointerSystem>(*canvases)),
      lifeCycle(std::make_unique<LifeCycle>()),
      scenes(std::make_unique<SceneManager>(*lifeCycle, tasks)),
      pools(std::make_unique<Pools>(*scenes)),
      streaming(std::make_unique<StreamingService>(*assets, *scenes, tasks)) {
  // Current() has no application to return before this line.
  store.Get<Self>().application = this;
  Log::SetSink(this->options.logSink);
}

Application::~Application() {
  Quit();
  // Before the scenes go, so that the guards of these routines find what they clean up.
  secondScheduler.StopAll();
  tasks.StopAll();
  scenes->DestroyEverything();
}

void Application::RunFrame(double elapsedSeconds) {
  if (paused) return;
  time.BeginFrame(elapsedSeconds);
  lifeCycle->BeginFrame();

  const IVec2 screenSize = GetScreen().size;
  // Fitted before the pointers run, which work on these canvases.
  canvases->FitScreen(screenSize);
  pointers->RunFrame(screenSize, settings.simulateMouseWithTouches);
  lifeCycle->RunFirstFrames();
  while (time.TakeFixedStep()) lifeCycle->RunFixedStep();
  lifeCycle->RunFrame();
  for (Scheduler* scheduler : {&routines, &secondScheduler, &tasks}) scheduler->RunFrame();
  tweens->RunFrame();
  tweens->RunLate();
  // Without a renderer the frame runs undrawn. An exception while drawing is logged, so that the
  // end of the frame still takes place.
  if (services.renderer) LogExceptions([this] { Draw(*services.renderer); });
  for (Scheduler* scheduler : {&routines, &secondScheduler, &tasks}) scheduler->RunEndOfFrame();
  lifeCycle->EndFrame();
}

void Application::Draw(Renderer& renderer) {
  DrawList& list = stage->Collect(GetScreen().size);
  // Repeated here because Draw can also be called outside a frame.
  canvases->FitScreen(list.screenSize);
  if (stage->HasView()) canvases->DrawInWorld(list);
  canvases->DrawOnScreen(list.screenFlats);
  renderer.Draw(list, settings.qualityLevel);
}

void Application::SetPaused(bool value) {
  paused = value;
  services.audio->SetSuspended(paused);
  LifeCycle::NotifyPause(scenes->FindAll<Component>(), paused);
}

void Application::Quit() {
  // The flag is set before the notices go out, so a component that calls Quit in answer does not
  // start a second round.
  if (!std::exchange(quitting, true)) LifeCycle::NotifyQuit(scenes->FindAll<Component>());
}

int Application::ObjectCount() const { return lifeCycle->ObjectCount(); }

}  // namespace Korvalo::Engine
