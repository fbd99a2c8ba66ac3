/*
 * Changes the running score and announces it. Add lets SavedScores work out the final and best
 * values before it sends one snapshot of all four numbers, while Reset clears them and sends a
 * signal.
 */
#include "framework/flow/scores/score_system.h"

#include "framework/flow/scores/score_events.h"

namespace Korvalo::Systems::Scores {

void SavedScores::Add(double currentScore) {
  FinalScore = currentScore;
  BestScore = std::max(BestScore, FinalScore);
}

Engine::Record SavedScores::ToStored() const {
  return {{"FinalScore", FinalScore}, {"BestScore", BestScore}};
}

void SavedScores::FromStored(const Engine::Record& stored) {
  // A field missing from the record counts as 0.
  const auto field = [&](const char* name) { return stored.contains(name) ? stored.at(name) : 0; };
  FinalScore = field("FinalScore");
  BestScore = field("BestScore");
}

void ScoreSystem::Add(int amount) {
  previousScore = currentScore;
  SetCurrentScore(previousScore + amount);
  // Must be compared before savedScores.Add raises the best score. With a best of 100, going from
  // 90 to 110 is a new best, but reaching exactly 100 is not.
  const bool isNewBest = currentScore > savedScores.BestScore;
  savedScores.Add(currentScore);

  const Scores scores(currentScore, previousScore, savedScores.FinalScore, savedScores.BestScore);
  EventManager::Send(Events::ScoreAddedEvent::Create(scores));
  if (isNewBest) EventManager::Send(Events::ScoreNewBestEvent::Create(scores));
}

void ScoreSystem::Reset() {
  currentScore = 0;
  previousScore = 0;
  savedScores.Reset();
  EventManager::Send(Events::ScoreResetEvent::Create());
}

void ScoreSystem::DeclareSavedFields(SavedFields& fields) {
  fields.SavedAs("Korva.Score.Scores", savedScores);
}

}  // namespace Korvalo::Systems::Scores
