#pragma once

#include <span>

#include "engine/modelling/Mesh.h"

namespace varuk::modelling {

/// Darkens the vertices in corners, on undersides and at the foot of a mesh that stands on y = 0, each as
/// strongly as `strengths` says. Only opaque triangles cast such shade.
void BakeShade(Mesh& mesh, std::span<const float> strengths);

}  // namespace varuk::modelling
