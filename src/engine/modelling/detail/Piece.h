#pragma once

#include "engine/modelling/detail/Shape.h"

namespace varuk::modelling {

/// A form's triangles with their normals, ready to be placed and coloured any number of times.
struct Piece {
    struct Corner {
        /// Into `points`, whose order does not depend on the form's sizes; morphs rely on that.
        int point = 0;
        Vec3 normal;
        /// Which of the pattern's colours it has.
        int patch = 0;
        /// Its place in a gradient, from 0 to 1.
        float progress = 0;
    };

    Piece(const Form& form, const FormContext& context);

    std::vector<Surface::Point> points;
    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    /// The colours that patches stand for; empty without a pattern.
    std::span<const Paint> pattern;
    bool isBlurred = false;
    bool fades = false;
};

}  // namespace varuk::modelling
