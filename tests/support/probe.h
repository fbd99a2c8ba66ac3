/*
 * Turns the engine's calls on a component into short names passed to one listener, so that a test
 * can follow their order. Each hook goes through `Report`, which also hands over the probe itself,
 * letting one listener serve several probes.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Korvalo::Testing {

/// Reports each of its hooks, by name, to a function of the test's.
class Probe final : public Engine::Component {
 public:
  using Listener = std::function<void(Probe&, std::string_view hook)>;

  explicit Probe(Listener listener = {}, int order = 0)
      : listener(std::move(listener)), order(order) {}

  int ExecutionOrder() const override { return order; }

 private:
  void OnWake() override { Report("wake"); }
  void OnEnable() override { Report("enable"); }
  void OnFirstFrame() override { Report("first"); }
  void OnFixedStep() override { Report("fixed"); }
  void OnFrame() override { Report("frame"); }
  void OnDisable() override { Report("disable"); }
  void OnDestroy() override { Report("destroy"); }
  // One hook gives two names: "pause" for true and "resume" for false.
  void OnApplicationPause(bool paused) override { Report(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Report("quit"); }

  void Report(std::string_view hook) {
    // Without a listener the hooks pass silently.
    if (listener) listener(*this, hook);
  }

  Listener listener;
  int order;
};

}  // namespace Korvalo::Testing
