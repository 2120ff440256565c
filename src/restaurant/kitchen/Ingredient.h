#pragma once

#include <algorithm>

namespace varuk {

/// What a stock item holds and what a plate can carry.
enum class Ingredient { Tombi, Nasi, Lalapan, Cabai, Undefined };

/// A stock read from a save: none below nothing, and at most what only a broken save holds, which then can
/// still be added to and doubled.
constexpr int SavedStock(int stock) {
    return std::clamp(stock, 0, 1'000'000);
}

}  // namespace varuk
