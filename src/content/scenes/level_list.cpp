/*
 * Turns the level data into a list of levels and a list of game scene paths. LevelList::Read
 * passes each item to ReadLevel, which picks the data type by the controller that the item names,
 * and then checks that enough levels and scenes came out.
 */
#include "content/scenes/level_list.h"

#include "framework/flow/levels/level_controllers.h"
#include "game/offline_earning/offline_earning_panel.h"

namespace Korvalo::Content {
namespace {

using namespace Systems::Levels::Data;
using namespace Systems::Levels::LevelController;

/// The factory is in the game scene. All that an ordinary level adds is the welcome back.
Engine::TemplateRef LevelContent() {
  return Engine::Template::Of<CustomLevelController>("Level", [](CustomLevelController& level) {
    level.Owner().Add<Papermint::OfflineEarning::OfflineEarningPanel>();
  });
}

// Reads the item as LevelData first, to learn its controller type. One that names the bonus
// controller is read again as BonusLevelData and returned as read, while a default one gets
// LevelContent as its controller. An item for which the controller pointer is null fails the
// check, as does one of another type.
Engine::AssetRef<const BaseLevel> ReadLevel(const Engine::DataReader& reader) {
  auto level = std::make_shared<LevelData>();
  level->Read(reader);
  const auto* controller = level->LevelControllerType();
  if (controller && controller->id == typeid(BonusLevelController)) {
    auto bonus = std::make_shared<BonusLevelData>();
    bonus->Read(reader);
    return bonus;
  }
  reader.Check(controller && controller->id == typeid(DefaultLevelController),
               "must name the default or the bonus level controller");
  level->LevelController = LevelContent();
  return level;
}

}  // namespace

void LevelList::Read(const Engine::DataReader& reader) {
  auto all = std::make_shared<AllLevels>();
  for (const Engine::DataReader& level : reader["Levels"].Items()) {
    all->Levels.push_back(ReadLevel(level));
  }
  reader["Levels"].Check(all->Levels.size() >= 2,
                         "must hold at least two levels, as numbers start at 1");
  levels = all;

  for (const Engine::DataReader& path : reader["gameScenes"].Items()) {
    gameScenes.push_back({path.As<std::string>()});
  }
  reader["gameScenes"].Check(!gameScenes.empty(), "must hold at least one scene");
}

}  // namespace Korvalo::Content
