/*
 * Gathers a snapshot of the running game from its systems, canvases, camera and save data, so that
 * callers can examine it without holding on to the game. The values are read one after another
 * with no frame between them, and therefore belong to the same moment.
 */
#include "drive/sight.h"

#include <algorithm>
#include <type_traits>

#include "app/game_run.h"
#include "engine/core/type_name.h"
#include "engine/stage/camera.h"
#include "engine/stage/stage.h"
#include "engine/ui/canvases.h"
#include "framework/core/save/save_system.h"
#include "framework/core/utility/string_extentions.h"
#include "framework/flow/currency/currency_system.h"
#include "framework/flow/game_states/game_state_system.h"
#include "game/offline_earning/offline_earning_system.h"

namespace Korvalo::Drive {
namespace {

std::string StateName() {
  const auto& state = SystemRef<Systems::GameStates::GameStateSystem>()->CurrentGameState();
  // The name comes from the C++ type of the state, so renaming a state class changes what is
  // reported.
  return Utility::Extentions::StringExtentions::GetLastType(Engine::FullName(typeid(state)));
}

std::optional<SavedScalar> ScalarOf(const Engine::Value& value) {
  const auto convert = []<class T>(const T& held) -> std::optional<SavedScalar> {
    // For other types this return is discarded at compile time, so they need not convert to
    // SavedScalar.
    if constexpr (std::is_arithmetic_v<T>) return held;
    return std::nullopt;
  };
  return std::visit(convert, value);
}

}  // namespace

bool Sight::Shows(std::string_view text) const {
  // Matches a whole text, not a part of one.
  return std::ranges::find(texts, text) != texts.end();
}

Sight Observe(Launcher::GameRun& game) {
  Engine::Application& app = game.App();
  Sight sight{.state = StateName(),
              .gameTime = app.GetTime().Game(),
              .currency = CurrencyRef()->Currency(),
              .incomePerSecond =
                  SystemRef<Papermint::OfflineEarning::OfflineEarningSystem>()->CurrecySecondValue,
              .ad = game.GetLocalServices().adverts->Showing(),
              .texts = app.GetCanvases().ScreenTexts(),
              .buttons = ActiveButtons(app)};
  // Without a camera the position stays at zero.
  if (const auto& camera = app.GetStage().camera) sight.camera = camera->GetTransform().Position();
  const SystemRef<Systems::Save::SaveSystem> saveSystem;
  for (const auto& [key, value] : saveSystem->Data()) {
    // Entries that are not booleans or numbers are left out.
    if (const std::optional<SavedScalar> scalar = ScalarOf(value)) sight.saved[key] = *scalar;
  }
  return sight;
}

}  // namespace Korvalo::Drive
