#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"

namespace varuk::modelling {

using Outline = std::vector<Vec2>;

/// An area of the plane. The first outline is its edge and runs anticlockwise; the others are holes and run
/// clockwise.
using Polygon = std::vector<Outline>;

/// Positive for an anticlockwise outline.
float SignedArea(const Outline& outline);
/// A polygon from outlines that may run either way.
Polygon MakePolygon(Outline edge, std::vector<Outline> holes = {});
/// Sorts a glyph's outlines into polygons: those that run against the largest are holes.
std::vector<Polygon> SortOutlines(std::vector<Outline> outlines);
/// Each edge moved away from the polygon's inside by `distance`.
Outline Grown(const Outline& outline, float distance);
/// Without the points whose loss moves the outline by less than about `tolerance`.
Outline Simplified(Outline outline, float tolerance);
/// Anticlockwise triangles, as indices into all outlines' points one after another.
std::vector<std::array<int, 3>> Triangulate(const Polygon& polygon);

}  // namespace varuk::modelling
