#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The three services that hear what the player does. None reports a failed send to its caller.
namespace Korvalo::Engine {

struct AnalyticsParameter {
  std::string name;
  std::variant<int, double, std::string> value;
};

/// In the order in which they are reported.
using AnalyticsParameters = std::span<const AnalyticsParameter>;

/// The publisher's own service, which follows the player's progress.
class PublisherAnalytics {
 public:
  virtual ~PublisherAnalytics() = default;

  virtual void LevelStarted(int level) = 0;
  virtual void LevelCompleted(int level) = 0;
  virtual void LevelFailed(int level) = 0;
  virtual void LogEvent(std::string_view name, int level, AnalyticsParameters parameters) = 0;
};

class NoPublisherAnalytics final : public PublisherAnalytics {
 public:
  void LevelStarted(int /*level*/) override {}
  void LevelCompleted(int /*level*/) override {}
  void LevelFailed(int /*level*/) override {}
  void LogEvent(std::string_view /*name*/, int /*level*/,
                AnalyticsParameters /*parameters*/) override {}
};

enum class DependencyStatus { Available = 0, Missing, OutOfDate };

constexpr std::string_view NameOf(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::Missing: return "Missing";
    case DependencyStatus::OutOfDate: return "OutOfDate";
  }
  return "Unknown";
}

/// The public service, which follows advertising revenue.
class MobileAnalytics {
 public:
  virtual ~MobileAnalytics() = default;

  /// `done` is called later, on the main thread.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void EnableCollection() = 0;
  virtual void StartDefaultApp() = 0;
  virtual void LogEvent(std::string_view name, AnalyticsParameters parameters) = 0;
};

class NoMobileAnalytics : public MobileAnalytics {
 public:
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> /*done*/) override {}
  void EnableCollection() override {}
  void StartDefaultApp() override {}
  void LogEvent(std::string_view /*name*/, AnalyticsParameters /*parameters*/) override {}
};

/// Hears only that the game was started.
class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  virtual bool IsInitialized() const = 0;
  /// `done` is called later, on the main thread, whether or not it worked.
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
};

class NoSocialNetwork final : public SocialNetwork {
 public:
  bool IsInitialized() const override { return true; }
  void Initialize(std::function<void()> /*done*/) override {}
  void ActivateApp() override {}
};

}  // namespace Korvalo::Engine
