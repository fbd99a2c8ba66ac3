#pragma once

#include <string>

#include "engine/data/data_asset.h"

namespace Korvalo::Systems::Publishing {

class PublishingSettings final : public Engine::DataAsset {
 public:
  void Read(const Engine::DataReader& reader) override;

  /// Names this game to the advertising platform: 9 lower-case hexadecimal digits.
  std::string appKey;
};

}  // namespace Korvalo::Systems::Publishing
