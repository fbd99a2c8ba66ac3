/*
 * Plays presets as rumble pulses on the first haptic device that opens and accepts rumble. The
 * device is chosen once, while the object is being made, and stays open as long as the object
 * lives. Without a device the object still works: it reports no support, and Play stays silent.
 */
#include "platform/haptics/rumble_haptics.h"

#include <array>

#include <SDL.h>

#include "platform/window/sdl_subsystem.h"

namespace Korvalo::Platform {
namespace {

struct Pulse {
  // From 0 to 1, as SDL_HapticRumblePlay takes it.
  float strength;
  Uint32 milliseconds;
};

/// In the order of Engine::HapticPreset.
constexpr std::array<Pulse, 9> pulses{{{0.3F, 15},
                                       {0.6F, 120},
                                       {0.8F, 200},
                                       {1.0F, 320},
                                       {0.35F, 30},
                                       {0.65F, 50},
                                       {1.0F, 80},
                                       {1.0F, 25},
                                       {0.25F, 90}}};

using Motor = std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)>;

Motor FirstMotor(const SdlSubsystem& subsystem) {
  for (int i = 0; subsystem.IsRunning() && i < SDL_NumHaptics(); ++i) {
    Motor motor(SDL_HapticOpen(i), SDL_HapticClose);
    // Rumble has to be initialised before it can be played. A device that opens but cannot rumble
    // is closed here as `motor` leaves its scope.
    if (motor && SDL_HapticRumbleInit(motor.get()) == 0) return motor;
  }
  return {nullptr, SDL_HapticClose};
}

class RumbleHaptics final : public Engine::Haptics {
 public:
  bool IsSupported() const override { return motor != nullptr; }

  void Play(Engine::HapticPreset preset) override {
    // A preset beyond the table throws std::out_of_range, even when there is no motor.
    const Pulse& pulse = pulses.at(static_cast<std::size_t>(preset));
    if (motor) SDL_HapticRumblePlay(motor.get(), pulse.strength, pulse.milliseconds);
  }

 private:
  // Declared before the motor, because FirstMotor needs it running and the device must be closed
  // before it goes.
  SdlSubsystem subsystem{SDL_INIT_HAPTIC};
  Motor motor = FirstMotor(subsystem);
};

}  // namespace

std::shared_ptr<Engine::Haptics> OpenHaptics() { return std::make_shared<RumbleHaptics>(); }

}  // namespace Korvalo::Platform
