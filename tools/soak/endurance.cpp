/*
 * Runs a fully built factory for hours of game time and checks that nothing piles up and that the
 * income is right. The first hour sets the peaks that later hours are held to, and an hour that
 * exceeds them, or leaves something in the log, fails the run. At the end the money gained is
 * compared with the displayed income rate over the elapsed game time.
 */
#include <cmath>
#include <fstream>

#include <malloc.h>
#include <unistd.h>

#include "drive/full_factory.h"
#include "engine/tweens/tweener.h"
#include "framework/flow/currency/currency_system.h"
#include "game/bands/band_system.h"
#include "soak/soak.h"

namespace Korvalo::Soak {
namespace {

/// The most there was of each thing during an hour; the counts swing with the palettes and ticks.
struct Peaks {
  void Note(Engine::Application& app) {
    // Peaks are kept separately, so they may come from different samples of the hour.
    const auto raise = [](std::size_t& peak, std::size_t now) { peak = std::max(peak, now); };
    raise(heapBytes, mallinfo2().uordblks);
    raise(objects, app.ObjectCount());
    raise(tweens, app.Tweens().Count());
    raise(routines, app.Routines().Count() + app.SecondScheduler().Count() + app.Tasks().Count());
    raise(handlers, EventManager::HandlerCount() +
                        SystemRef<Papermint::BandSystem>()->addItemAction.Count() +
                        CurrencyRef()->OnVisibleCurrencyUpdate.Count());
  }

  bool IsWithin(const Peaks& first) const {
    // 65536 bytes, granted to the heap alone. The other counts may not exceed the first hour's by
    // even one.
    constexpr std::size_t allocatorSlack = 64 << 10;
    return heapBytes <= first.heapBytes + allocatorSlack && objects <= first.objects &&
           tweens <= first.tweens && routines <= first.routines && handlers <= first.handlers;
  }

  std::size_t heapBytes = 0;
  std::size_t objects = 0;
  std::size_t tweens = 0;
  std::size_t routines = 0;
  std::size_t handlers = 0;
};

/// What the process holds in memory now, from /proc/self/statm.
std::size_t ResidentKiB() {
  std::size_t pages = 0;
  std::size_t resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  // The multiplication binds tighter than the shift: 300 pages of 4096 bytes are 1228800 bytes, or
  // 1200 KiB.
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) >> 10;
}

Peaks RunAnHour(Drive::Driver& driver) {
  // 7200 samples half a second apart make 3600 seconds.
  Peaks peaks;
  // Half a second is no multiple of the tick, so the samples see more than one moment of it.
  for (int sample = 0; sample < 7200; ++sample) {
    driver.Run(0.5);
    peaks.Note(driver.App());
  }
  return peaks;
}

}  // namespace

void Endure(int hours) {
  WatchedDriver driver;
  Drive::StartPlaying(driver);
  Drive::BuildFullFactory(driver);
  // Taken once the buying is over, so that the difference in currency at the end is not reduced by
  // purchases.
  const Drive::Sight start = driver.Look();

  Peaks first;
  fmt::print("hour  resident KiB  heap KiB  objects  tweens  routines  handlers\n");
  for (int hour = 1; hour <= hours; ++hour) {
    const Peaks peaks = RunAnHour(driver);
    fmt::print("{:4}  {:12}  {:8}  {:7}  {:6}  {:8}  {:8}\n", hour, ResidentKiB(),
               peaks.heapBytes >> 10, peaks.objects, peaks.tweens, peaks.routines, peaks.handlers);
    // The first hour is compared with itself below, and so passes.
    if (hour == 1) first = peaks;
    Require(peaks.IsWithin(first), "Something has grown in hour {}", hour);
    driver.RequireEmptyLog();
  }

  const Drive::Sight end = driver.Look();
  const double shown = end.incomePerSecond * (end.gameTime - start.gameTime);
  // If the rate promises 1000000 and 1000500 came in, the result is 0.05 %, which passes. Too
  // little money gives a negative figure, hence the absolute value below.
  const double percentOff = ((end.currency - start.currency) / shown - 1) * 100;
  fmt::print("The money credited is {:+.5f} % off the shown rate.\n", percentOff);
  Require(std::abs(percentOff) <= 0.1, "That is more than 0.1 %");
}

}  // namespace Korvalo::Soak
