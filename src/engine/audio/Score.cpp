/*
 * Turns note names into frequencies and lines of text into timed notes. Each line goes through one
 * shared step counter, so a later line plays after the one before. Begins and lengths are counted
 * in steps; seconds enter only when a track is mixed.
 */
#include "engine/audio/Score.h"

#include <sstream>

#include <fmt/format.h>

namespace varuk {
namespace {

/// Adds the notes of one step, or returns false.
bool AddChord(Score& score, std::string chord) {
    // The mark covers the whole chord: "C4+E4!" gives both notes a gain of 1.35. A lone "!" leaves
    // nothing, which the last line turns into false.
    const float gain = chord.back() == '!' ? 1.35f : chord.back() == '?' ? 0.5f : 1;
    if (gain != 1) chord.pop_back();
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');) {
        const std::optional<float> frequency = name == "x" ? kConcertPitch : NoteFrequency(name);
        if (!frequency) return false;
        score.notes.push_back({.begin = score.Steps(), .ratio = *frequency / kConcertPitch, .gain = gain});
    }
    return !chord.empty();
}

void AddLine(Score& score, const Node& line, Reader& reader) {
    if (!line.IsScalar()) return reader.Expected(line, "a line of notes");
    std::istringstream words(line.Text());
    int barBegins = score.stepCount;
    std::optional<int> barLength;
    for (std::string word; words >> word;) {
        if (word == "|") {
            const int length = score.stepCount - std::exchange(barBegins, score.stepCount);
            // The first bar is compared with itself, so it passes.
            if (length != barLength.value_or(length)) reader.Report(line, "its bars differ in length");
            barLength = length;
            continue;
        }
        // Lengthens each note that ends exactly here, so a whole chord is held, while after a rest
        // nothing is.
        if (word == "-") {
            for (Score::Note& note : score.notes)
                note.steps += note.begin + note.steps == score.Steps() ? 1 : 0;
        } else if (word != "." && !AddChord(score, word)) {
            reader.Report(line, fmt::format("\"{}\" is not a note", word));
        }
        // An unreadable word takes its step too, so the notes after it keep their places.
        ++score.stepCount;
    }
}

}  // namespace

std::optional<float> NoteFrequency(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '9') return std::nullopt;
    // The position in this string is the number of semitones above C; each "?" stands in for a
    // black key.
    const std::size_t letter = std::string_view("C?D?EF?G?A?B").find(name.front());
    const int accidental = name.size() == 2 ? 0 : name[1] == '#' ? 1 : -1;
    if (letter == name.npos || name.front() == '?' || (accidental < 0 && name[1] != 'b')) return std::nullopt;
    // "Bb3" gives 11 - 1 - 9 - 12 = -11, about 233 Hz.
    const int semitonesAboveA4 = static_cast<int>(letter) + accidental - 9 + 12 * (name.back() - '4');
    return kConcertPitch * std::exp2(static_cast<float>(semitonesAboveA4) / 12);
}

template <>
void CodecInSource<Score>::Read(Score& value, const Node& node, Reader& reader) {
    value = {};
    for (const Node& line : detail::ItemsOf(node, reader)) AddLine(value, line, reader);
}

template <>
Node CodecInSource<Score>::Write(const Score& value, Purpose) {
    return Node::Scalar(Node::Kind::Text, fmt::format("{} notes", value.notes.size()));
}

}  // namespace varuk
