/*
 * Sends a message through the current run's filter to its sink, or to standard error when there is
 * no sink or no run. Filter and sink belong to the run, so the setters need a current one, while
 * Write checks for it first.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <exception>
#include <string>

#include "engine/core/run_store.h"

namespace Korvalo::Engine::Log {
namespace {

struct Logger {
  LogType filter = LogType::Log;
  LogSink sink;
};

bool Passes(LogType type, LogType filter) {
  // Exception has the highest value, so as a filter it would let everything through without its
  // own test. A filter of Warning passes Error and drops Log.
  return type == LogType::Exception || (filter != LogType::Exception && type <= filter);
}

void WriteToStandardError(LogType type, std::string_view message) {
  // Indexed by the value of LogType, so the order must match.
  constexpr std::array names{"error", "assert", "warning", "info", "exception"};
  // Not fmt::print, which throws when the stream is closed.
  const std::string line = fmt::format("[{}] {}\n", names[static_cast<int>(type)], message);
  std::fputs(line.c_str(), stderr);
}

}  // namespace

void SetFilter(LogType filter) { PerRun<Logger>().filter = filter; }

LogType Filter() { return PerRun<Logger>().filter; }

void SetSink(LogSink sink) { PerRun<Logger>().sink = std::move(sink); }

void Write(LogType type, fmt::string_view format, fmt::format_args arguments) {
  const Logger* logger = RunStore::Current() ? &PerRun<Logger>() : nullptr;
  // Comes before the formatting, so a dropped message costs none.
  if (logger && !Passes(type, logger->filter)) return;
  const std::string message = fmt::vformat(format, arguments);
  if (logger && logger->sink) {
    logger->sink(type, message);
  } else {
    WriteToStandardError(type, message);
  }
}

void CurrentException() {
  try {
    throw;
  } catch (const std::exception& exception) {
    Write(LogType::Exception, "{}", fmt::make_format_args(exception.what()));
  } catch (...) {
    Write(LogType::Exception, "Unknown exception.", {});
  }
}

}  // namespace Korvalo::Engine::Log
