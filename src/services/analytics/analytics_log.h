#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  /// Lines that wait for a first run's first save; the launch writes fewer.
  static constexpr std::size_t mostWaiting = 64;

  AnalyticsLog(std::shared_ptr<Engine::Storage> data,
               std::shared_ptr<const Engine::SaveRoom> saveRoom = {})
      : data(std::move(data)), saveRoom(std::move(saveRoom)) {}

  /// A line goes to the disk only while the room left after it holds the next save at its peak, and
  /// while the last save has not failed for want of room. Before a first run's first save, whose
  /// size is not known yet, it waits in memory. An event that cannot be written, or that would take
  /// room the save may need, is dropped, with a warning for the first of a series.
  void Record(std::string_view service, std::string_view event, std::optional<int> level = {},
              Engine::AnalyticsParameters parameters = {});
  /// Writes what waited for the save to be measured, as far as the room allows.
  void OnSaveMeasured();

 private:
  void Write(std::string line);
  /// Whether the disk still holds the next save once the line has been appended to the `held`
  /// bytes of the file.
  bool LeavesTheSaveItsRoom(std::size_t held, std::size_t lineSize) const;
  /// `held` is the file's size, none when there is no file.
  void Append(std::string_view line, std::optional<std::size_t> held);
  void Drop(std::string_view reason);

  std::shared_ptr<Engine::Storage> data;
  std::shared_ptr<const Engine::SaveRoom> saveRoom;  // None: the save needs no room kept for it.
  std::vector<std::string> waiting;
  bool isFailing = false;
};

}  // namespace Korvalo::Local
