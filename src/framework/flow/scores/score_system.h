#pragma once

#include <algorithm>

#include "framework/core/systems/base_system.h"

namespace Korvalo::Systems::Scores {

struct SavedScores {
  void Add(double currentScore);
  void Reset() { *this = {}; }

  Engine::Record ToStored() const;
  void FromStored(const Engine::Record& stored);

  double FinalScore = 0;
  double BestScore = 0;
};

/// The score of the running game, which is never below 0. Only the final and the best one are
/// saved.
class ScoreSystem final : public BaseSystem<ScoreSystem> {
 public:
  double CurrentScore() const { return currentScore; }
  /// Sends no event and leaves the saved scores alone.
  void SetCurrentScore(double value) { currentScore = std::max(value, 0.0); }
  double PreviousScore() const { return previousScore; }
  /// Add raises the best score at once, so listen for ScoreNewBestEvent to learn of a record.
  bool HasNewBestScore() const { return savedScores.FinalScore > savedScores.BestScore; }

  void Add(int amount);
  /// The best score too.
  void Reset();

 private:
  void DeclareSavedFields(SavedFields& fields) override;

  double currentScore = 0;
  double previousScore = 0;
  SavedScores savedScores;
};

}  // namespace Korvalo::Systems::Scores
