#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace varuk {

/// A coarse depth picture of a view's large surfaces, which tells what they hide.
class OcclusionMap {
public:
    void Clear();
    /// The corners are in clip space, and may run either way round.
    void AddTriangle(const Vec4& a, const Vec4& b, const Vec4& c);
    /// Whether any of the box may be within the view and not hidden. It may err towards true.
    bool Shows(const Bounds& box, const Mat4& toClipSpace) const;

private:
    /// The corners are in cells, with their depth.
    void Fill(Vec3 a, Vec3 b, Vec3 c);

    std::vector<float> depths;
};

}  // namespace varuk
