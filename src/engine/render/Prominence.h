#pragma once

#include <optional>

#include "engine/modelling/Model.h"
#include "engine/render/Viewpoint.h"

namespace varuk {

/// How much of an object is worth drawing from a viewpoint.
struct Prominence {
    /// See the fields of the same names in `MeshRenderer` and `Quality`.
    struct Rules {
        float detail = 1;
        std::optional<float> plainBelow;
        std::optional<float> cullBelow;
    };

    static Prominence Of(const Bounds& bounds, const Viewpoint& view, const Rules& rules);

    Detail detail = Detail::Near;
    /// From 1 down to 0 as it nears the distance at which it is left out, so that it never pops.
    float presence = 1;
    /// To the nearest point of its bounds.
    float distance = 0;
};

}  // namespace varuk
