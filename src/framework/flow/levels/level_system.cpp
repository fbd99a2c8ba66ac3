/*
 * Keeps the player's place in the level list and starts the load of the level found there.
 * ConfigureAndLoadLevel picks the level, then the controller whose class the level names, and
 * hands it the level together with the previous controller. The controller reports back through
 * LevelUnLoaded and LevelLoaded, which send the events. A won game only advances the number;
 * loading waits for the next ConfigureAndLoadLevel.
 */
#include "framework/flow/levels/level_system.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "framework/core/saved_fields/saved_counter.h"
#include "framework/flow/game_states/game_state_events.h"

namespace Korvalo::Systems::Levels {

void LevelSystem::Initialize() {
  EventManager::RegisterHandler<&LevelSystem::OnGameWon>(*this);
  // The level at LOOP_LEVEL_INDEX has to exist, as the numbering wraps to it. Having no list at
  // all is accepted.
  if (allLeves && LevelCount() <= LOOP_LEVEL_INDEX) {
    throw std::invalid_argument("The level list must hold at least two levels.");
  }
}

void LevelSystem::DeInitialize() {
  StopAllRoutines();
  EventManager::UnregisterHandler<&LevelSystem::OnGameWon>(*this);
}

void LevelSystem::DeclareSavedFields(SavedFields& fields) {
  fields.SavedAs("Korva.Level.CurrentLevelNumber", currentLevelNumber);
  fields.SavedAs("Korva.Level.HighestLevelNumber", highestLevelNumber);
}

void LevelSystem::SetLevelIndex(int levelIndex) {
  currentLevelNumber = levelIndex;
  highestLevelNumber = levelIndex;
}

void LevelSystem::SetCurrentLevelNumberViaID(std::string_view levelId) {
  int index = 0;
  while (index < LevelCount() && allLeves->Levels[index]->ID() != levelId) ++index;
  // An unknown ID gives -1, which SetLevel later reports and replaces with LOOP_LEVEL_INDEX.
  currentLevelNumber = index < LevelCount() ? index : -1;
}

void LevelSystem::ConfigureAndLoadLevel() {
  // The order matters: the controller is chosen by the class that the new level names.
  SetLevel();
  SetLevelContoller();
  LoadLevel();
}

void LevelSystem::LevelLoaded(const ILevel& level, const Engine::Object* levelRef) {
  EventManager::Send(Events::LevelLoadedEvent::Create(&level, levelRef));
}

void LevelSystem::LevelUnLoaded() { EventManager::Send(Events::LevelUnloadedEvent::Create()); }

void LevelSystem::IncreaseLevel() {
  const bool wasLast = currentLevelNumber >= LevelCount() - 1;
  currentLevelNumber = wasLast ? LOOP_LEVEL_INDEX : currentLevelNumber + 1;
  // Grows on every win and does not wrap. With three levels and both numbers at 2, a win sets the
  // current one to 1 and the highest to 3.
  Save::CountOneMore(highestLevelNumber);
}

void LevelSystem::SetLevel() {
  if (currentLevelNumber < 0 || currentLevelNumber >= LevelCount()) {
    Engine::Log::Error("CurrentLevel number is out of index of AllLevels.");
    currentLevelNumber = LOOP_LEVEL_INDEX;
  }
  // Checked again because without a list even the corrected number is out of range; the level is
  // then null.
  currentLevel = currentLevelNumber < LevelCount() ? allLeves->Levels[currentLevelNumber] : nullptr;
}

void LevelSystem::SetLevelContoller() {
  // Cleared before the search, so that a level without a matching controller is not handed to the
  // old one.
  previousLevelController = std::exchange(currentLevelController, nullptr);
  const auto* wanted = currentLevel ? currentLevel->LevelControllerType() : nullptr;
  if (!wanted) return;
  for (const auto& each : LevelControllers()) {
    const ILevelController* controller = each.Get();
    // Compares exact classes: CustomLevelController derives from DefaultLevelController and must
    // not be taken for it.
    if (controller && wanted->id == typeid(*controller)) {
      currentLevelController = each;
      return;
    }
  }
}

void LevelSystem::LoadLevel() {
  if (currentLevelController) {
    currentLevelController->LoadLevel(currentLevel, previousLevelController);
  }
}

void LevelSystem::OnGameWon(const GameStates::Events::GameWonEvent& /*gameWonEvent*/) {
  IncreaseLevel();
}

int LevelSystem::LevelCount() const {
  return allLeves ? static_cast<int>(allLeves->Levels.size()) : 0;
}

const LevelSystem::Controllers& LevelSystem::LevelControllers() {
  if (_levelControllers) return *_levelControllers;
  _levelControllers.emplace();
  for (ILevelController* each : Owner().GetAllInChildren<ILevelController>()) {
    // ILevelController is not a component itself, so the cast crosses over to the object's
    // Component side; it throws std::bad_cast if there is none. The list is built once, and
    // controllers added later are not seen.
    _levelControllers->emplace_back(dynamic_cast<Engine::Component&>(*each), *each);
  }
  return *_levelControllers;
}

}  // namespace Korvalo::Systems::Levels
