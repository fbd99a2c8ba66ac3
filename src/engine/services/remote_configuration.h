#pragma once

#include <string_view>

namespace Korvalo::Engine {

/// Values that the publisher can change without a new build.
class RemoteConfiguration {
 public:
  virtual ~RemoteConfiguration() = default;

  /// Answers at once, from what has been fetched already.
  virtual int GetInt(std::string_view key, int defaultValue) = 0;
};

class NoRemoteConfiguration final : public RemoteConfiguration {
 public:
  int GetInt(std::string_view /*key*/, int defaultValue) override { return defaultValue; }
};

}  // namespace Korvalo::Engine
