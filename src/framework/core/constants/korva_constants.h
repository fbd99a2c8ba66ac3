#pragma once

#include <cstdint>
#include <string_view>

namespace Korvalo::Constants {

struct KorvaConstants {
  static constexpr std::string_view CURRENCY_KEY = "GOLD";
  /// The spacing of the sheets along a band, in world units.
  static constexpr float MONEY_SIZE = 0.85F;
  /// Layer 7 only.
  static constexpr std::uint32_t MONEYPAPER_LAYERMASK = 128;
  static constexpr std::string_view CAMERA_CONTROLLER_TAG = "CameraController";
  static constexpr std::string_view EVENT_BAND_NAME = "Band";
  static constexpr std::string_view EVENT_PRESSMACHINE_NAME = "PressMachine";
  static constexpr std::string_view EVENT_PRINTMACHINE_NAME = "PrintMachine";
};

}  // namespace Korvalo::Constants

namespace Korvalo {

using Constants::KorvaConstants;

}  // namespace Korvalo
