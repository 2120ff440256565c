#pragma once

namespace varuk {

/// What a stock item holds and what a plate can carry.
enum class Ingredient { Tombi, Nasi, Lalapan, Cabai, Undefined };

}  // namespace varuk
