/*
 * Prepares flat outlines and cuts them into triangles. Throughout, the edge of a polygon comes
 * first and runs anticlockwise, with positive area, while its holes run clockwise. `MakePolygon`
 * and `SortOutlines` bring outlines into that form, and the ear clipper needs it, as it takes the
 * inside to be on the left. Triangles are given as indices that count the points through all
 * outlines in order, the edge's first.
 */
#include "engine/modelling/detail/Polygon.h"

#include <numeric>

namespace varuk::modelling {
namespace {

/// Positive where the way from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // The value is twice the area of the triangle: (0, 0), (1, 0), (0, 1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Counts the sides that a ray from p towards greater x crosses: an odd number means inside.
// Comparing with `>` at both ends counts a corner on the ray once and rules out level sides, which
// would divide by zero. The outline must not be empty.
bool Encloses(const Outline& outline, Vec2 p) {
    bool inside = false;
    Vec2 a = outline.back();
    for (Vec2 b : outline) {
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
        a = b;
    }
    return inside;
}

/// Cuts a polygon into triangles by joining its holes to its edge and then clipping ears.
class EarClipper {
public:
    explicit EarClipper(const Polygon& polygon) {
        for (const Outline& outline : polygon) {
            Ring& indices = &outline == &polygon.front() ? ring : holes.emplace_back();
            indices.resize(outline.size());
            std::iota(indices.begin(), indices.end(), static_cast<int>(points.size()));
            points.insert(points.end(), outline.begin(), outline.end());
        }
        const auto lessX = [&](int a, int b) { return points[a].x < points[b].x; };
        // Each hole is turned to start at its rightmost point, and the holes are joined from the
        // rightmost on, so a later one can also be tied to those already in the ring.
        for (Ring& hole : holes) std::ranges::rotate(hole, std::ranges::max_element(hole, lessX));
        std::ranges::stable_sort(holes, lessX, [](const Ring& hole) { return hole.front(); });
        // A hole stays in the list until it is joined, so that its own sides count as obstacles
        // too.
        for (; !holes.empty(); holes.pop_back()) Bridge(holes.back());
    }

    std::vector<std::array<int, 3>> Clip() {
        std::vector<std::array<int, 3>> triangles;
        for (int i = 0, misses = 0; Size() >= 3; i = (i + 1) % Size()) {
            // An outline that crosses itself runs out of ears; then any convex corner will do, then any.
            const bool convex = Turn(At(i - 1), At(i), At(i + 1)) > 0;
            // Misses count the corners passed over since the last cut. Beyond one round, a convex
            // corner is cut even if points lie in it, and beyond two rounds any corner goes.
            if (!(convex && (misses > Size() || IsEmptyCorner(i))) && misses++ <= 2 * Size()) continue;
            // A corner that isn't convex is dropped without a triangle. Each cut shortens the
            // ring, so the loop ends.
            if (convex) triangles.push_back({Index(i - 1), Index(i), Index(i + 1)});
            ring.erase(ring.begin() + i);
            misses = 0;
        }
        return triangles;
    }

private:
    using Ring = std::vector<int>;

    int Size() const { return static_cast<int>(ring.size()); }
    int Index(int i) const { return ring[(i + Size()) % Size()]; }
    Vec2 At(int i) const { return points[Index(i)]; }

    bool IsEmptyCorner(int i) const {
        const Vec2 a = At(i - 1), b = At(i), c = At(i + 1);
        // Points are compared by position, not index: bridges put the same point into the ring
        // twice, and its twin must not block the ear.
        return std::ranges::none_of(ring, [&](int index) {
            const Vec2 p = points[index];
            return Turn(c, a, p) >= 0 && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && p != a && p != b &&
                   p != c;
        });
    }

    bool Crosses(const Ring& other, Vec2 from, Vec2 to) const {
        Vec2 a = points[other.back()];
        for (int index : other) {
            const Vec2 b = points[index];
            // Sides that end where the bridge does touch it without being in its way.
            const bool sharesAnEnd = a == from || a == to || b == from || b == to;
            if (!sharesAnEnd && Turn(from, to, a) * Turn(from, to, b) <= 0 &&
                Turn(a, b, from) * Turn(a, b, to) < 0) {
                return true;
            }
            a = b;
        }
        return false;
    }

    bool Sees(int i, Vec2 target) const {
        const bool leftOfIn = Turn(At(i - 1), At(i), target) > 0,
                   leftOfOut = Turn(At(i), At(i + 1), target) > 0;
        const bool convex = Turn(At(i - 1), At(i), At(i + 1)) > 0;
        // At a convex corner the inside is left of both sides, at a hollow one it is left of at
        // least one.
        if (convex ? !(leftOfIn && leftOfOut) : !(leftOfIn || leftOfOut)) return false;
        const auto blocks = [&](const Ring& other) { return Crosses(other, At(i), target); };
        return !blocks(ring) && std::ranges::none_of(holes, blocks);
    }

    void Bridge(Ring hole) {
        const Vec2 start = points[hole.front()];
        // If no point sees the hole, it is joined to the ring's first.
        int best = 0;
        float nearest = kInfinity;
        for (int i = 0; i < Size(); ++i) {
            const float distance = glm::distance(At(i), start);
            if (At(i).x < start.x || distance >= nearest || !Sees(i, start)) continue;
            best = i;
            nearest = distance;
        }
        // The bridge is walked there and back: joining h0 h1 h2 at r gives r h0 h1 h2 h0 r, so the
        // ring grows by the hole's size and two.
        hole.push_back(hole.front());
        hole.push_back(ring[best]);
        ring.insert(ring.begin() + best + 1, hole.begin(), hole.end());
    }

    std::vector<Vec2> points;
    Ring ring;
    std::vector<Ring> holes;
};

}  // namespace

// Adds up a fan of triangles from the first point, where those outside a hollow count negative.
// Fewer than three points give 0.
float SignedArea(const Outline& outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    return area / 2;
}

Polygon MakePolygon(Outline edge, std::vector<Outline> holes) {
    if (SignedArea(edge) < 0) std::ranges::reverse(edge);
    Polygon polygon{std::move(edge)};
    for (Outline& hole : holes) {
        if (SignedArea(hole) > 0) std::ranges::reverse(hole);
        polygon.push_back(std::move(hole));
    }
    return polygon;
}

std::vector<Polygon> SortOutlines(std::vector<Outline> outlines) {
    std::erase_if(outlines, [](const Outline& outline) { return outline.size() < 3; });
    // With the largest first, an outline comes after whatever encloses it.
    std::ranges::stable_sort(outlines, std::greater{},
                             [](const Outline& o) { return std::abs(SignedArea(o)); });
    // The largest outline is taken as solid, and its direction decides what counts as solid for
    // the rest.
    const bool flip = !outlines.empty() && SignedArea(outlines.front()) < 0;
    std::vector<Polygon> polygons;
    for (Outline& outline : outlines) {
        if (flip) std::ranges::reverse(outline);
        if (SignedArea(outline) > 0) {
            polygons.push_back({outline});
            continue;
        }
        // Searching from the back finds the smallest solid around a hole, so a hole in an island
        // goes to the island. One point stands for the whole outline, which holds as long as
        // outlines do not cross. A hole within no solid is dropped.
        const auto around = std::find_if(polygons.rbegin(), polygons.rend(), [&](const Polygon& polygon) {
            return Encloses(polygon[0], outline[0]);
        });
        if (around != polygons.rend()) around->push_back(outline);
    }
    return polygons;
}

Outline Grown(const Outline& outline, float distance) {
    Outline grown;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = Normalized(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 out = Normalized(outline[(i + 1) % count] - outline[i]);
        // The limit keeps sharp corners from growing into spikes.
        const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.5f);
        grown.push_back(outline[i] + Vec2(mitre.y, -mitre.x) * distance);
    }
    return grown;
}

Outline Simplified(Outline outline, float tolerance) {
    const auto lossAt = [&](std::size_t i) {
        const Vec2 a = outline[(i + outline.size() - 1) % outline.size()],
                   c = outline[(i + 1) % outline.size()];
        return std::abs(Turn(a, outline[i], c));
    };
    // Dropping the corner of least area first keeps long straight strokes straight.
    const float leastArea = 8 * tolerance * tolerance;
    std::vector<float> losses;
    for (std::size_t i = 0; i < outline.size(); ++i) losses.push_back(lossAt(i));
    while (outline.size() > 4) {
        const std::size_t least = std::ranges::min_element(losses) - losses.begin();
        if (losses[least] > leastArea) break;
        outline.erase(outline.begin() + least);
        losses.erase(losses.begin() + least);
        // Just the two neighbours of the dropped corner have a new loss. After the erasure they
        // are at `least - 1` and `least`, wrapped round: with 5 corners left and `least` 0, at 4
        // and 0.
        for (std::size_t i : {least + outline.size() - 1, least})
            losses[i % outline.size()] = lossAt(i % outline.size());
    }
    return outline;
}

std::vector<std::array<int, 3>> Triangulate(const Polygon& polygon) {
    return EarClipper(polygon).Clip();
}

}  // namespace varuk::modelling
