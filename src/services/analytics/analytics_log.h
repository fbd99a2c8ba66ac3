#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/services/analytics.h"
#include "engine/services/storage.h"

namespace Korvalo::Local {

/// A file with one line of JSON for each event. When it is full it replaces the previous file, so
/// the two together stay within twice the limit.
class AnalyticsLog {
 public:
  static constexpr std::string_view fileName = "analytics.jsonl";
  static constexpr std::string_view previousFileName = "analytics.jsonl.1";
  static constexpr std::size_t sizeLimit = std::size_t{1024} * 1024;

  AnalyticsLog(std::shared_ptr<Engine::Storage> data,
               std::shared_ptr<const Engine::SaveRoom> saveRoom = {})
      : data(std::move(data)), saveRoom(std::move(saveRoom)) {}

  /// An event that cannot be written, or that would take room the save may need, is dropped, with
  /// a warning for the first of a series.
  void Record(std::string_view service, std::string_view event, std::optional<int> level = {},
              Engine::AnalyticsParameters parameters = {});

 private:
  void Append(std::string_view line);
  void Drop(std::string_view reason);

  std::shared_ptr<Engine::Storage> data;
  std::shared_ptr<const Engine::SaveRoom> saveRoom;  // None: the save needs no room kept for it.
  bool isFailing = false;
};

}  // namespace Korvalo::Local
