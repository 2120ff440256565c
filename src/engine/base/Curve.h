#pragma once

#include <vector>

#include "engine/base/Color.h"

namespace varuk {

/// A value over time, through keys in time order. Beyond its ends it holds their values.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
    };

    std::vector<Key> keys;
    /// Rounds the corners at the keys, without overshooting them.
    bool smooth = false;

    /// 0 when there are no keys.
    float Evaluate(float time) const;
};

/// A colour over time, through keys in time order. Beyond its ends it holds their colours.
struct Gradient {
    struct Key {
        float time = 0;
        Color value;
    };

    std::vector<Key> keys;

    /// White when there are no keys.
    Color Evaluate(float time) const;
};

}  // namespace varuk
