#pragma once

#include <deque>

#include "engine/modelling/detail/Layout.h"

namespace varuk::modelling {

/// Presses the forms that have a `decal` onto the others before them, whose normals and joints they take.
class Decals {
public:
    /// The first list is the one at rest. Those under morphs take over from it whatever has not moved.
    /// The result points into this.
    std::vector<Placed> Pressed(std::vector<Placed> all);

private:
    void Press(Placed& decal, std::span<const Placed> before);

    std::vector<Placed> restLoose;
    std::vector<Placed> restPressed;
    std::deque<Piece> pieces;
};

}  // namespace varuk::modelling
