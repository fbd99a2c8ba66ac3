#pragma once

namespace Korvalo::Engine {

enum class HapticPreset {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
};

class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual bool IsSupported() const = 0;
  virtual void Play(HapticPreset preset) = 0;
};

class NoHaptics final : public Haptics {
 public:
  bool IsSupported() const override { return false; }
  void Play(HapticPreset /*preset*/) override {}
};

}  // namespace Korvalo::Engine
