#include <csignal>
#include <memory>
#include <random>

#include "app/command_line.h"
#include "app/game_folders.h"
#include "app/game_run.h"
#include "platform/audio/openal_device.h"
#include "platform/clock/system_clock.h"
#include "platform/gles/gles_renderer.h"
#include "platform/haptics/rumble_haptics.h"
#include "platform/pictures/sdl_picture_codec.h"
#include "platform/text/font_measure.h"
#include "platform/window/main_loop.h"
#include "platform/window/window.h"

namespace Korvalo::Launcher {
namespace {

void Play(const Options& options) {
  const Engine::LaunchOptions launch{.seed = std::random_device()(), .isEditor = options.editor};
  const GameFolders folders(options);
  // Before the services, so that the renderer goes while its context is still there.
  const auto window = std::make_shared<Platform::Window>(launch.productName, options.size);

  Engine::Services services;
  folders.InstallIn(services);
  services.device = window;
  services.clock = std::make_shared<Platform::SystemClock>();
  services.renderer = std::make_shared<Platform::GlesRenderer>();
  services.pictureCodec = std::make_shared<Platform::SdlPictureCodec>();
  services.textMeasure = std::make_shared<Platform::FontMeasure>();
  services.audio = Platform::OpenAudioDevice();
  services.haptics = Platform::OpenHaptics();

  GameRun game(std::move(services), launch);
  Platform::RunMainLoop(game.App(), *window);
  game.Close();
}

}  // namespace
}  // namespace Korvalo::Launcher

int main(int argc, char** argv) {
  using namespace Korvalo::Launcher;

  // A shell starts a background job with SIGINT ignored, and SDL leaves an ignored signal alone.
  std::signal(SIGINT, SIG_DFL);
  // A closed log must not end the game before it has saved.
  TakeClosedPipesAsErrors();

  CLI::App program("Papermint: build a money factory.", "papermint");
  Options options;
  DeclareOptions(program, options);
  return RunProgram(program, argc, argv, [&options] { Play(options); });
}
