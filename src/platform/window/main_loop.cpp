#include "platform/window/main_loop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "engine/application/application.h"
#include "platform/window/finger_input.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/window.h"

namespace Korvalo::Platform {
namespace {

using Clock = std::chrono::steady_clock;

/// A signal that arrives just before the wait begins, or on another thread, does not end the wait.
constexpr int longestWaitMilliseconds = 1000;

/// SDL turns SIGINT and SIGTERM into a quit event, but not SIGHUP, which comes when the terminal
/// closes or the desktop session ends. Only a signal handler writes it.
volatile std::sig_atomic_t isHungUp = 0;

void OnHangUp(int /*signal*/) { isHungUp = 1; }

/// Unless it was ignored when the program started, as nohup asks, so that the game outlives the
/// terminal. SDL leaves an ignored SIGINT or SIGTERM alone in the same way.
void CatchHangUp() {
  struct sigaction current {};
  if (sigaction(SIGHUP, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) return;
  std::signal(SIGHUP, OnHangUp);
}

class MainLoop {
 public:
  MainLoop(Engine::Application& app, Window& window) : app(app), window(window) {}

  void Run() {
    CatchHangUp();
    for (TakeEvents(); !closing; TakeEvents()) {
      if (app.IsPaused()) {
        SDL_WaitEventTimeout(nullptr, longestWaitMilliseconds);
      } else {
        RunFrame();
      }
    }
  }

 private:
  void RunFrame() {
    window.Measure();
    app.RunFrame(pacer.BeginFrame(Clock::now()));
    window.Present();
    KeepScreenAwake(app.Settings().screenNeverSleeps);
    std::this_thread::sleep_until(pacer.ScheduleNext(app.Settings().targetFrameRate));
  }

  void TakeEvents() {
    if (isHungUp != 0) closing = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
      switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: closing = true; break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
        default: fingers.Handle(event, window.Size(), window.GetScreen().size);
      }
    }
  }

  void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: return SetPaused(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: return SetPaused(false);
      case SDL_WINDOWEVENT_FOCUS_LOST: return fingers.CancelAll();
      default: return;
    }
  }

  /// The system reports one change through several events; the game hears of it once.
  void SetPaused(bool paused) {
    if (paused == app.IsPaused()) return;
    app.SetPaused(paused);
    if (paused) {
      fingers.CancelAll();
      KeepScreenAwake(false);
    } else {
      pacer = FramePacer(Clock::now());
    }
  }

  static void KeepScreenAwake(bool awake) {
    if (awake == !SDL_IsScreenSaverEnabled()) return;
    (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
  }

  Engine::Application& app;
  Window& window;
  FingerInput fingers{app.Pointers()};
  FramePacer pacer{Clock::now()};
  bool closing = false;
};

}  // namespace

void RunMainLoop(Engine::Application& app, Window& window) { MainLoop(app, window).Run(); }

}  // namespace Korvalo::Platform
