#pragma once

#include <vector>

#include "engine/data/data_asset.h"

namespace Korvalo::Content {

/// One sine of a tone, which dies away by itself.
struct Partial {
  float ratio = 1;  // Of the note's frequency.
  float gain = 1;
  float decay = 1;  // Seconds until it has fallen to 1/e.
};

struct Instrument {
  std::vector<Partial> partials;
  float attack = 0;   // Seconds.
  float release = 0;  // Seconds from the end of a note to silence.
};

struct Note {
  int key = 0;    // In semitones; middle C is 60.
  int start = 0;  // In steps, as is the length.
  int length = 1;
};

struct Track {
  Instrument instrument;
  std::vector<Note> notes;
};

/// A sound or a piece of music, written down. A track's "bars" are lines of words, one word for
/// each step: a note ("C4", "F#5"), a chord ("C4+E4"), "-" to hold what sounds, or "." to rest.
struct Score final : Engine::DataAsset {
  void Read(const Engine::DataReader& reader) override;

  float stepSeconds = 0;
  /// Of every track.
  int stepCount = 0;
  /// What rings on past the last step then sounds over the first ones.
  bool loops = false;
  /// The height of the loudest sample, up to 1.
  float peak = 0;
  std::vector<Track> tracks;
};

}  // namespace Korvalo::Content
