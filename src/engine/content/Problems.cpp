/*
 * Gathers messages about mistakes, without repeats, and finds the known name that a misspelt one
 * was probably meant to be.
 */
#include "engine/content/Problems.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "engine/base/Log.h"

namespace varuk {
namespace {

/// The fewest letters to add, drop or change to get from one word to the other, whatever their case.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    // After i letters of a, row[j] is the distance from those to the first j letters of b. It
    // starts as 0, 1, 2 and so on, the cost of building b from nothing.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const unsigned char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t j = 1; j < row.size(); ++j) {
            const bool differs = std::tolower(letter) != std::tolower(static_cast<unsigned char>(b[j - 1]));
            const std::size_t best = std::min({row[j] + 1, row[j - 1] + 1, diagonal + differs});
            diagonal = row[j];
            row[j] = best;
        }
    }
    return row.back();
}

}  // namespace

void Problems::Add(const Source& source, std::string_view message) {
    std::string line(message);
    if (source.file) line = fmt::format("{}:{}: {}", *source.file, source.line, message);
    // The place is part of the comparison, so the same message from another line is kept.
    if (std::ranges::find(lines, line) != lines.end()) return;
    if (logged) Log::Error("{}", line);
    lines.push_back(std::move(line));
}

std::string Suggestion(std::string_view wrong, const std::vector<std::string_view>& known) {
    std::string_view nearest;
    // For five letters the limit is 2 + 5 / 4 = 3, so at most two edits pass. It then drops to the
    // best distance so far, and the first of equally near names wins.
    std::size_t limit = 2 + wrong.size() / 4;
    for (const std::string_view name : known) {
        const std::size_t distance = EditDistance(wrong, name);
        if (distance >= limit) continue;
        limit = distance;
        nearest = name;
    }
    return nearest.empty() ? "" : fmt::format("; did you mean \"{}\"?", nearest);
}

}  // namespace varuk
