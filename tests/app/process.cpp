/*
 * Runs a program as a child whose standard streams are files in a temporary folder, so its output
 * can be read while it runs and after it has ended. Signal, Wait and the destructor all go through
 * HasEnded, which collects the exit status and keeps it.
 */
#include "app/process.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/disk_storage.h"

namespace Korvalo::Testing {

using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + 120s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

Process::Process(std::vector<std::string> command, const std::string& input) {
  Platform::DiskStorage files(folder.Path());
  files.Write("in", input);
  files.Write("out", "");
  files.Write("err", "");
  // execv does not search PATH, so env finds the program.
  command.insert(command.begin(), "/usr/bin/env");
  // The extra last pointer stays null, which ends the list for execv.
  std::vector<char*> arguments(command.size() + 1);
  for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();

  id = fork();
  if (id < 0) throw std::system_error(errno, std::generic_category());
  // The parent returns here. What follows runs in the child alone, which must never return into
  // the test's code.
  if (id > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // As from a terminal, even when the tests were started otherwise or have let a limit pass.
  for (const int number : {SIGHUP, SIGXFSZ}) std::signal(number, SIG_DFL);
  if (chdir(folder.Path().c_str()) == 0) {
    dup2(open("in", O_RDONLY), STDIN_FILENO);
    dup2(open("out", O_WRONLY), STDOUT_FILENO);
    dup2(open("err", O_WRONLY), STDERR_FILENO);
    execv(arguments.front(), arguments.data());
  }
  _exit(127);
}

Process::~Process() {
  // Gently first, so that an X server takes its socket away.
  for (const int number : {SIGTERM, SIGKILL}) {
    // Signal and Wait do nothing more once the program has ended, so SIGKILL is sent only if
    // SIGTERM has not ended it within two minutes.
    Signal(number);
    Wait();
  }
}

void Process::Signal(int number) {
  if (!HasEnded()) kill(id, number);
}

bool Process::HasEnded() {
  int result = 0;
  // waitpid hands over an ended child just once, after which the system may reuse its id. The kept
  // status prevents a second wait and stops Signal from reaching a stranger.
  if (!status && waitpid(id, &result, WNOHANG) == id) {
    status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  }
  return status.has_value();
}

int Process::Wait() {
  Eventually([this] { return HasEnded(); });
  return status.value_or(-1);
}

std::string Process::Output() const { return Platform::DiskStorage(folder.Path()).Read("out"); }

std::string Process::Errors() const { return Platform::DiskStorage(folder.Path()).Read("err"); }

}  // namespace Korvalo::Testing
