/*
 * Loads the factory as two scenes, the systems first and then the level, and acts on it by object
 * name. Lookups go through the level handle, so they need LoadLevel to have run. Clicks are sent
 * to EventManager at the point where the camera sees the object, and do not pass through the
 * PointerSystem that TouchTest drives.
 */
#pragma once

#include "support/event_spy.h"
#include "support/small_factory.h"
#include "support/touch_test.h"

namespace Korvalo::Papermint {

/// Plays a SmallFactory through pointer events.
class SmallFactoryTest : public Testing::TouchTest {
 protected:
  static constexpr double tick = 0.4;

  void Launch(std::string_view wakeOrder = "BMH") {
    LoadScene([&](Engine::SceneObject& root) { SmallFactory(tables).AddSystems(root); }, "Main");
    LoadLevel(wakeOrder);
  }
  void LoadLevel(std::string_view wakeOrder = "BMH") {
    // This SmallFactory is a new one, so its button grid starts again at the first place.
    level = LoadScene(
        [&](Engine::SceneObject& root) { SmallFactory(tables).AddLevel(root, wakeOrder); });
    RunFrames();
  }
  /// Saves, ends the run and starts another with the present tables.
  void Relaunch(std::string_view wakeOrder = "BMH") {
    // The tables belong to the fixture and not to the run, so the same objects, changes included,
    // serve the next launch.
    App().SetPaused(true);
    Restart();
    Launch(wakeOrder);
  }

  template <class T>
  static T& System() {
    return *SystemRef<T>();
  }
  Engine::SceneObject& Object(std::string_view name) {
    return *Engine::Handle<Engine::SceneObject>(level->Root().FindDescendant(name));
  }
  template <class T>
  T& Get(std::string_view name) {
    return Object(name).Require<T>();
  }
  bool IsShown(std::string_view name) { return Object(name).IsActiveInHierarchy(); }
  Machines::PressMachine& FirstPress() { return Get<Machines::PressMachine>("Press0"); }
  Machines::PrintMachine& FirstArm() { return Get<Machines::PrintMachine>("Press0Arm0"); }
  float Price(std::string_view name) {
    return Get<Upgradables::UpgradeWorldUIButton>(name).Price();
  }

  double Money() const { return tables.gold->Currency(); }
  void SetMoney(double amount) const { tables.gold->SetCurrency(amount, false); }

  Engine::Camera& Camera() { return *App().Scenes().Find<Engine::Camera>(); }
  Engine::PointerEventData On(std::string_view name) {
    // Worked out from the camera and the object as they stand now, so it goes stale when either
    // moves.
    return {.position = Camera().WorldToScreenPoint(Object(name).GetTransform().Position())};
  }
  static void Down(const Engine::PointerEventData& finger) {
    EventManager::Send(Korvalo::Systems::Input::Events::PointerDownEvent::Create(finger));
  }
  static void Up(const Engine::PointerEventData& finger) {
    EventManager::Send(Korvalo::Systems::Input::Events::PointerUpEvent::Create(finger));
  }
  /// Then lets a new press finish its pop.
  void Click(std::string_view name) {
    // Found once, so that the press and the release share a point even if the press moves the
    // object.
    const Engine::PointerEventData finger = On(name);
    Down(finger);
    Up(finger);
    RunSeconds(0.35);
  }
  /// Clicks each button with exactly its price in hand.
  void Buy(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      // A failed assertion returns from Buy only: the later names are not clicked, but the calling
      // test goes on.
      ASSERT_TRUE(IsShown(name)) << name;
      // Sets the balance instead of adding to it, and reads the price just before the click, since
      // an earlier purchase may have changed it.
      SetMoney(Price(name));
      Click(name);
    }
  }

  template <class Event>
  static void Send() {
    EventManager::Send(Event::Create());
  }

  SmallFactoryTables tables;
  Engine::Handle<Engine::Scene> level;
};

}  // namespace Korvalo::Papermint
