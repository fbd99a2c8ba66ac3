#pragma once

#include <csignal>

#include <sys/resource.h>

namespace Korvalo::Testing {

/// Lets no file of this process grow beyond a few bytes, or beyond `room`, as a full disk would.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 4) {
    getrlimit(RLIMIT_FSIZE, &old);
    const rlimit full{room, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);
  }

 private:
  rlimit old{};
  // Else the process would end at the first write past the limit.
  void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace Korvalo::Testing
