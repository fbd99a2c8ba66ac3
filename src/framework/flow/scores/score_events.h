/*
 * Carries score changes to the listeners of the event manager. A snapshot class holds four
 * numbers, and the added and new-best events each contain a copy of it, so what a listener reads
 * does not move with later changes in the score system.
 */
#pragma once

#include "framework/core/events/event_manager.h"

namespace Korvalo::Systems::Scores {

/// The scores as they stand after a change.
class Scores {
 public:
  Scores(double currentScore, double previousScore, double finalScore, double bestScore)
      : currentScore(currentScore),
        previousScore(previousScore),
        finalScore(finalScore),
        bestScore(bestScore) {}

  double CurrentScore() const { return currentScore; }
  double PreviousScore() const { return previousScore; }
  double FinalScore() const { return finalScore; }
  double BestScore() const { return bestScore; }

  bool operator==(const Scores&) const = default;

 private:
  double currentScore;
  double previousScore;
  double finalScore;
  double bestScore;
};

namespace Events {

struct ScoreAddedEvent : CustomEvent {
  // The empty braces initialise the CustomEvent base, which comes before the members in an
  // aggregate.
  static ScoreAddedEvent Create(Systems::Scores::Scores scores) { return {{}, scores}; }

  // The member takes the name of its class, hence the qualified type.
  Systems::Scores::Scores Scores;
};

/// Follows the ScoreAddedEvent that beat the best score.
struct ScoreNewBestEvent : CustomEvent {
  static ScoreNewBestEvent Create(Systems::Scores::Scores scores) { return {{}, scores}; }

  Systems::Scores::Scores Scores;
};

struct ScoreResetEvent : SignalEvent<ScoreResetEvent> {};

}  // namespace Events
}  // namespace Korvalo::Systems::Scores
