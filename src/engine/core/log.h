#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace Korvalo::Engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

using LogSink = std::function<void(LogType, std::string_view)>;

/// The run's log. Between runs, messages go to standard error unfiltered.
namespace Log {

/// Exceptions always pass. Other messages pass when their type is at most the filter, and none
/// does when the filter is Exception.
void SetFilter(LogType filter);
LogType Filter();
/// An empty sink stands for standard error.
void SetSink(LogSink sink);

void Write(LogType type, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
  Write(LogType::Log, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
  Write(LogType::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
  Write(LogType::Error, format, fmt::make_format_args(arguments...));
}

/// Only from within a catch block.
void CurrentException();

}  // namespace Log

/// Runs a callback on the engine's behalf: what it throws is logged, and the frame goes on.
template <class Callback>
void LogExceptions(Callback&& callback) {
  try {
    std::forward<Callback>(callback)();
  } catch (...) {
    Log::CurrentException();
  }
}

}  // namespace Korvalo::Engine
