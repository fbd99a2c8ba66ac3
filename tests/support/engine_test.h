#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/application/application.h"
#include "engine/scene/scene_manager.h"

namespace Korvalo::Testing {

/// A running Application on a virtual device, with a disk and a wall clock that outlast restarts.
/// A warning, error or exception that the test does not take from the log fails it.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  Engine::Application& App() { return *app; }
  /// Ends the run without a pause notice, as a kill would, and starts an empty one with the
  /// present `services` and `options`.
  void Restart();

  void RunFrames(int count = 1, double framesPerSecond = 60);
  void RunSeconds(double seconds, double framesPerSecond = 60);

  Engine::SceneObject& NewObject(std::string name = "Object");
  /// A T on a new active object: it wakes at once.
  template <class T>
  T& New() {
    return NewObject().Add<T>();
  }
  Engine::Scene& LoadScene(Engine::SceneBuilder build, std::string path = "Scenes/Test.scene");

  /// Both empty their part of the log.
  std::vector<std::string> TakeProblems() { return std::exchange(problems, {}); }
  std::vector<std::string> TakeInfos() { return std::exchange(infos, {}); }

  const std::shared_ptr<Engine::VirtualDevice> device = std::make_shared<Engine::VirtualDevice>();
  const std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  const std::shared_ptr<Engine::MemoryStorage> data = std::make_shared<Engine::MemoryStorage>();
  const std::shared_ptr<Engine::MemoryStorage> content = std::make_shared<Engine::MemoryStorage>();
  Engine::Services services;
  Engine::LaunchOptions options;

 private:
  std::vector<std::string> problems;
  std::vector<std::string> infos;
  std::optional<Engine::Application> app;
};

}  // namespace Korvalo::Testing
