/*
 * Builds an Application from shared services, drives it frame by frame and collects what it logs.
 * The services belong to the fixture and not to the app, so disk contents and clock time carry
 * over when `Restart` replaces the app.
 */
#include "support/engine_test.h"

#include <cmath>

namespace Korvalo::Testing {

EngineTest::EngineTest() {
  services.device = device;
  services.clock = clock;
  services.data = data;
  services.content = content;
  options.logSink = [this](Engine::LogType type, std::string_view message) {
    (type == Engine::LogType::Log ? infos : problems).emplace_back(message);
  };
  Restart();
}

EngineTest::~EngineTest() {
  // Ended before the check, so that problems logged during shutdown count too.
  app.reset();
  EXPECT_THAT(problems, ::testing::IsEmpty()) << "The log holds problems that no one expected.";
}

void EngineTest::Restart() { app.emplace(services, options); }

void EngineTest::RunFrames(int count, double framesPerSecond) {
  for (int i = 0; i < count; ++i) {
    clock->Advance(1 / framesPerSecond);
    app->RunFrame(1 / framesPerSecond);
  }
}

void EngineTest::RunSeconds(double seconds, double framesPerSecond) {
  // Rounded because products can fall just short: 0.29 s at 100 frames per second gives
  // 28.999999999999996, which a plain cast would cut to 28.
  RunFrames(static_cast<int>(std::lround(seconds * framesPerSecond)), framesPerSecond);
}

Engine::SceneObject& EngineTest::NewObject(std::string name) {
  return app->Scenes().CreateObject(std::move(name));
}

Engine::Scene& EngineTest::LoadScene(Engine::SceneBuilder build, std::string path) {
  return app->Scenes().Load(Engine::SceneDefinition{std::move(path), std::move(build)});
}

}  // namespace Korvalo::Testing
