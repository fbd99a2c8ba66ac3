#pragma once

#include <cstdint>

namespace Korvalo::Platform {

/// Keeps a part of SDL running, if it can be started.
class SdlSubsystem {
 public:
  /// One of the SDL_INIT flags.
  explicit SdlSubsystem(std::uint32_t flag);
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

  bool IsRunning() const { return running; }

 private:
  std::uint32_t flag;
  bool running;
};

}  // namespace Korvalo::Platform
