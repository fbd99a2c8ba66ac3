#pragma once

#include <string>

#include "engine/core/asset.h"
#include "engine/data/data_reader.h"

namespace Korvalo::Engine {

/// Tunable values from a JSON file under content/.
class DataAsset : public Asset {
 public:
  /// Fills the asset and checks its values.
  virtual void Read(const DataReader& reader) = 0;

  /// For a fault that shows only beside other assets.
  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
    throw DataError(file, field, problem);
  }

  std::string file;  // Empty for an asset that was made in code.
};

}  // namespace Korvalo::Engine
