#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/Codec.h"

namespace varuk {

/// The pitch at which instruments are written: A4.
inline constexpr float kConcertPitch = 440;

/// The frequency of a note such as "C4", "F#5" or "Bb3".
std::optional<float> NoteFrequency(std::string_view name);

/// A line of notes in even steps: "C4 - E4+G4 . x". A "-" holds the note before, "." rests, "x" plays the
/// instrument as written, "+" joins a chord, a closing "!" stresses and "?" softens. Each "|" ends a bar.
struct Score {
    struct Note {
        float begin = 0;
        float steps = 1;
        /// Its frequency over the concert pitch.
        float ratio = 1;
        float gain = 1;
    };

    std::vector<Note> notes;
    int stepCount = 0;

    float Steps() const { return static_cast<float>(stepCount); }
};

/// One text, or a list of them played in turn.
VARUK_CODEC(Score);

}  // namespace varuk
