#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/callback_list.h"
#include "engine/data/data_asset.h"
#include "engine/graphics/sprite.h"
#include "framework/core/save/save_system.h"
#include "game/common/common_data.h"

namespace Korvalo::Systems::Audio {
class Sound;
}

namespace Korvalo::Systems::Currency {

/// One currency. Its amount lives only in the save dictionary, and is always finite and at least 0.
class CurrencyData final : public Engine::DataAsset {
 public:
  const std::string& Key() const { return key; }
  const Engine::SpriteRef& IconSprite() const { return icon; }
  const Engine::AssetRef<const Audio::Sound>& Sound() const { return sound; }
  bool WillAbbrivate() const { return willAbbrivate; }
  bool WillFormat() const { return willFormat; }
  const std::string& SpecialFormat() const { return specialFormat; }
  bool WillTrackFlow() const { return willTrackFlow; }
  double CurrencyPerPoint() const { return currenyPerPoint; }
  std::uint32_t MaxAmount() const { return maxAmount; }

  /// The common data's starting amount until the first change.
  double Currency() const;
  /// Equality buys.
  bool Covers(double price) const { return Currency() >= price; }

  /// All four return the amount that is stored afterwards. These two notify
  /// OnVisibleCurrencyUpdate.
  double SetCurrency(double amount, bool isAnimated);
  double AddCurrency(double amount, bool isAnimated);
  /// These two notify OnCurrencyUpdateFlow instead; without one, `onComplete` is never called.
  double SetCurrency(double amount, Engine::Vec3 senderPos, std::function<void()> onComplete);
  double AddCurrency(double amount, Engine::Vec3 senderPos, std::function<void()> onComplete);

  /// Only "key" is required. "icon" and "commonData" are paths; the sound is set in code.
  void Read(const Engine::DataReader& reader) override;

  /// Takes the change that was asked for, before the floor at 0, and whether it is animated.
  Engine::CallbackList<double, bool> OnVisibleCurrencyUpdate;
  /// Takes the change, the sender's world position and a callback that may be empty.
  std::function<void(double, Engine::Vec3, std::function<void()>)> OnCurrencyUpdateFlow;

  std::string key;  // Must not change once the amount has been read.
  Engine::SpriteRef icon;
  Engine::AssetRef<const Audio::Sound> sound;
  bool willAbbrivate = true;
  /// Thousands separators, for an amount that is not abbreviated.
  bool willFormat = true;
  /// Wrapped around the shown amount, which replaces its "{0}".
  std::string specialFormat;
  bool willTrackFlow = true;
  double currenyPerPoint = 10;
  std::uint32_t maxAmount = 50;
  Engine::AssetRef<const Papermint::CommonData> commonData;

 private:
  /// Where the save dictionary holds the amount: looked up by its key again only when the
  /// dictionary has been read anew or another save system has taken over. None while it holds none.
  struct KeptSlot {
    Engine::Handle<Save::SaveSystem> system;
    std::uint64_t reading = 0;
    Engine::Value* value = nullptr;
  };

  const std::string& SaveKey() const;
  Engine::Value* StoredAmount() const;
  /// Returns the change to announce. `old` is what is stored now.
  double Store(double amount, double old);

  SystemRef<Save::SaveSystem> saveSystem;
  mutable std::string saveKey;  // Kept, so that a credit does not allocate.
  mutable KeptSlot kept;        // Every credit reads and writes it, and hashing its key costs more.
};

}  // namespace Korvalo::Systems::Currency

namespace Korvalo {

using Systems::Currency::CurrencyData;

}  // namespace Korvalo
