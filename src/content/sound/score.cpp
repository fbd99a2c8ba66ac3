/*
 * Reads a score from its data: timing and loudness first, then for each track the bars of words,
 * which become notes counted in steps, and the instrument. Numbers are held to limits on the way,
 * so that later arithmetic meets no zero decay and no endless piece.
 */
#include "content/sound/score.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include <fmt/format.h>

namespace Korvalo::Content {
namespace {

constexpr float longestSeconds = 120;

float ReadBetween(const Engine::DataReader& field, float least, float most) {
  const auto value = field.As<float>();
  // Written as what must hold, so that a NaN fails as well.
  field.Check(value >= least && value <= most, fmt::format("must be from {} to {}", least, most));
  return value;
}

Instrument ReadInstrument(const Engine::DataReader& track) {
  Instrument instrument{.attack = ReadBetween(track["attack"], 0.001F, 5),
                        .release = ReadBetween(track["release"], 0.005F, 5)};
  for (const Engine::DataReader& partial : track["partials"].Items()) {
    instrument.partials.push_back({.ratio = ReadBetween(partial["ratio"], 0.1F, 32),
                                   .gain = ReadBetween(partial["gain"], 0, 1),
                                   .decay = ReadBetween(partial["decay"], 0.001F, 60)});
  }
  return instrument;
}

std::optional<int> KeyOf(std::string_view name) {
  constexpr std::string_view letters = "C.D.EF.G.A.B";  // By semitone.
  const bool isSharp = name.size() == 3 && name[1] == '#';
  if (name.size() != 2 && !isSharp) return std::nullopt;
  // With the letter known to be from A to G, the search below always finds it.
  if (name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '8') return std::nullopt;
  // "F#5" gives 12 * 6 + 5 + 1 = 78, and "C4" gives 60.
  return 12 * (name.back() - '0' + 1) + static_cast<int>(letters.find(name[0])) + (isSharp ? 1 : 0);
}

/// Turns a track's words into notes.
class BarReader {
 public:
  void Read(const Engine::DataReader& bar) {
    std::istringstream words(bar.As<std::string>());
    for (std::string word; words >> word; ++stepCount) {
      // Set before the notes are added, so it points at the first of this step's chord. A rest
      // moves it past the last note, and a hold after a rest then lengthens nothing: "C4+E4 - . -"
      // makes two notes of length 2 in four steps.
      if (word != "-") firstSounding = notes.size();
      if (word == "-") {
        Hold();
      } else if (word != ".") {
        Strike(word, bar);
      }
    }
  }

  std::vector<Note> notes;
  int stepCount = 0;

 private:
  void Hold() {
    for (std::size_t i = firstSounding; i < notes.size(); ++i) ++notes[i].length;
  }

  void Strike(const std::string& chord, const Engine::DataReader& bar) {
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');) {
      const std::optional<int> key = KeyOf(name);
      // Fail must not return, since the next line reads the key.
      if (!key) bar.Fail(fmt::format("\"{}\" is not a note", name));
      notes.push_back({.key = *key, .start = stepCount});
    }
  }

  std::size_t firstSounding = 0;
};

}  // namespace

void Score::Read(const Engine::DataReader& reader) {
  stepSeconds = ReadBetween(reader["stepSeconds"], 0.005F, 5);
  peak = ReadBetween(reader["peak"], 0, 1);
  reader.ReadOptional("loops", loops);

  for (const Engine::DataReader& track : reader["tracks"].Items()) {
    BarReader bars;
    for (const Engine::DataReader& bar : track["bars"].Items()) bars.Read(bar);
    // Holds only for the first track, because tracks are added at the end of the loop.
    if (tracks.empty()) stepCount = bars.stepCount;
    track["bars"].Check(bars.stepCount == stepCount, "must have as many steps as the first track");
    tracks.push_back({ReadInstrument(track), std::move(bars.notes)});
  }
  // A score without tracks still has a step count of 0 and is turned down here.
  reader["tracks"].Check(
      stepCount > 0 && static_cast<float>(stepCount) * stepSeconds <= longestSeconds,
      fmt::format("must last from one step to {} seconds", longestSeconds));
}

}  // namespace Korvalo::Content
