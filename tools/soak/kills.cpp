/*
 * Checks that a game killed in the middle of saving can still be loaded. A forked child saves
 * without pause, writing a rising number as the currency, until the parent kills it at a random
 * moment. The parent then launches from the same folder and expects either the last completed
 * number or the one in progress. The counters live in shared memory and keep rising from one child
 * to the next.
 */
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/scope_exit.h"
#include "framework/flow/currency/currency_system.h"
#include "platform/files/disk_storage.h"
#include "soak/soak.h"

namespace Korvalo::Soak {
namespace {

/// Shared with the game that is killed. Each save holds its own number as the currency.
struct SaveNumbers {
  std::atomic<int> begun = 0;
  std::atomic<int> completed = 0;
};

[[noreturn]] void SaveUntilKilled(Drive::Driver& driver, SaveNumbers& numbers) {
  try {
    driver.Launch();
    while (true) {
      // The number is counted as begun before the save, and as completed only once Pause has
      // returned. A kill in between leaves begun one ahead.
      CurrencyRef()->SetCurrency(++numbers.begun, false);
      driver.Pause();
      numbers.completed = numbers.begun.load();
      driver.Resume();
    }
  } catch (...) {
    Engine::Log::CurrentException();
  }
  // Skips destructors and exit handlers, since the child has copies of the parent's objects, among
  // them the guard that deletes the folder.
  std::_Exit(EXIT_FAILURE);
}

void KillOnce(Drive::Driver& driver, SaveNumbers& numbers, Engine::Random& random) {
  const int before = numbers.begun;
  const pid_t game = fork();
  Require(game >= 0, "No process could be started");
  if (game == 0) SaveUntilKilled(driver, numbers);

  // Waits for a save made by this child, so that a kill during startup does not count.
  while (numbers.completed <= before) {
    // Zero means that the child is still running.
    Require(waitpid(game, nullptr, WNOHANG) == 0, "The game ended by itself");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Up to 30 milliseconds, so that kills land at different stages of a save.
  std::this_thread::sleep_for(std::chrono::microseconds(random.Between(0, 30'000)));
  kill(game, SIGKILL);
  // Waits until the process is gone, so it cannot write while the parent loads.
  waitpid(game, nullptr, 0);
}

}  // namespace

void KillWhileSaving(int kills) {
  // mkdtemp replaces the six X characters in place, so the string must be writable.
  std::string folder = std::filesystem::temp_directory_path() / "papermint-XXXXXX";
  Require(mkdtemp(folder.data()) != nullptr, "No temporary folder could be made");
  // Declared before the driver, and so run after the driver is destroyed.
  const Engine::ScopeExit tidy([&] { std::filesystem::remove_all(folder); });
  // MAP_SHARED lets the parent see the child's counts; ordinary memory would be separate after the
  // fork.
  void* shared =
      mmap(nullptr, sizeof(SaveNumbers), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Require(shared != MAP_FAILED, "No memory could be shared");
  SaveNumbers& numbers = *new (shared) SaveNumbers;

  WatchedDriver driver;
  driver.services.data = std::make_shared<Platform::DiskStorage>(folder);
  Engine::Random random(std::random_device{}());
  int inProgress = 0;
  for (int i = 0; i < kills; ++i) {
    KillOnce(driver, numbers, random);
    driver.Launch();
    const double found = CurrencyRef()->Currency();
    // Ends without saving, so the next fork starts with no game running in the parent.
    driver.Kill();
    driver.RequireEmptyLog();
    // With 7 completed and 8 begun, either 7 or 8 is accepted; anything else means a lost or
    // damaged save.
    Require(found == numbers.completed || found == numbers.begun, "Found save {} after save {}",
            found, numbers.completed.load());
    inProgress += found != numbers.completed;
  }
  fmt::print("{} kills: {} restarts found the last completed save, {} the one in progress.\n",
             kills, kills - inProgress, inProgress);
}

}  // namespace Korvalo::Soak
