#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/temporary_folder.h"

namespace Korvalo::Testing {

/// Tests the condition again and again. It gives up only after so long that a slow machine cannot
/// be the reason.
bool Eventually(const std::function<bool()>& condition);

/// Another program, running in an empty folder. It does not outlive this object, nor the test.
class Process {
 public:
  /// The command is one for `env`, so it may begin with NAME=value.
  explicit Process(std::vector<std::string> command, const std::string& input = "");
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  void Signal(int number);
  bool HasEnded();
  /// The exit status; -1 for a program that a signal has ended, or that does not end.
  int Wait();

  std::string Output() const;
  std::string Errors() const;

 private:
  TemporaryFolder folder;
  pid_t id = 0;
  std::optional<int> status;
};

}  // namespace Korvalo::Testing
