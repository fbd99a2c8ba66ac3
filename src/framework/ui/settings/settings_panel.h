#pragma once

#include "engine/scene/component.h"

namespace Korvalo::Settings {

/// The component of the settings button.
class SettingsPanel final : public Engine::Component {
 public:
  void _OpenSettingsPopUp();
};

}  // namespace Korvalo::Settings
