/*
 * Turns a form into the corners and triangles that its placed copies share. The surface is built,
 * then reshaped, and just then measured, since bounds, normals and progress all depend on the
 * final points. Each face is cut into triangles whose corners are shared where point, patch and
 * normal agree, so a corner is split at creases and at borders between colours.
 */
#include "engine/modelling/detail/Piece.h"

namespace varuk::modelling {
namespace {

// The first list that isn't empty wins. `PatchOf` must test the lists in the same order, or its
// index would be meant for another list.
std::span<const Paint> PatternOf(const Form& form) {
    for (const auto* paints : {&form.stripes, &form.bands, &form.checks, &form.zigzag, &form.patches}) {
        if (!paints->empty()) return *paints;
    }
    return {};
}

/// Which colour of the pattern a cell has; `half` tells the two triangles of a quad apart.
int PatchOf(const Form& form, IVec2 cell, int half) {
    if (!form.stripes.empty()) return cell.x % form.stripes.size();
    if (!form.bands.empty()) return cell.y % form.bands.size();
    if (!form.checks.empty()) return (cell.x + cell.y) % form.checks.size();
    // The second half of a cell takes the colour that the first half has in the next row, so the
    // border between two colours runs along the diagonals.
    if (!form.zigzag.empty()) return (cell.y + half) % form.zigzag.size();
    if (!form.patches.empty()) return MixSeed(cell.x + form.seed, cell.y) % form.patches.size();
    return 0;
}

// Besides `length` and `out`, the values of `along` serve as the number of an axis. The floor
// under the size gives a flat axis a share of 0 instead of a division by zero.
float ProgressOf(const Surface::Point& point, Form::Along along, const Bounds& bounds) {
    const Vec3 share = (point.position - bounds.min) / glm::max(bounds.Size(), Vec3(1e-6f));
    if (along == Form::Along::length) return point.uv.y;
    if (along != Form::Along::out) return share[static_cast<int>(along)];
    // Outwards in the plane of the two longer sides.
    const Vec3 size = bounds.Size();
    Vec3 out = share * 2.f - 1.f;
    // The shortest side is ignored: for a size of (2, 0.1, 2) that is y. Progress is then 0 at the
    // centre and 1 at the middle of an edge, and corners, at about 1.41, are clamped to 1.
    out[size.y <= size.x && size.y <= size.z ? 1 : size.z <= size.x ? 2 : 0] = 0;
    return Clamp01(glm::length(out));
}

// The order counts: points are turned first, so that `skip` and the lift refer to the turned
// shape, and the lift is measured before the points are roughened.
void Reshape(Surface& surface, const Form& form) {
    const Quat orientation = form.Orientation();
    for (Surface::Point& point : surface.points) point.position = orientation * point.position;
    std::erase_if(surface.faces, [&](const Surface::Face& face) {
        const Vec3 normal = surface.AreaNormal(face);
        const float area = glm::length(normal);
        // The normal is as long as the face's area, so this drops faces that are next to nothing,
        // and those within about 18 degrees of a skipped direction.
        return area < 1e-10f || std::ranges::any_of(form.skip, [&](Direction d) {
                   return glm::dot(d.vector, normal) > 0.95f * area;
               });
    });
    // Puts the lowest point at height 0: a lowest y of -0.5 gives a lift of 0.5.
    const float lift = form.on && !surface.points.empty() ? -surface.GetBounds().min.y : 0;
    for (Surface::Point& point : surface.points) {
        if (form.rough != 0) {
            // Seeded by position, so that points in the same place move together and no gap opens
            // between faces.
            const std::uint32_t seed = SeedAt(point.position) + form.seed;
            point.position += (Vec3(Noise(seed, 0), Noise(seed, 1), Noise(seed, 2)) * 2.f - 1.f) * form.rough;
        }
        point.position.y += lift;
    }
}

/// Normals weighted by area, so that a wide side stays flat and its narrow bevel does the rounding.
class Normals {
public:
    // The faces around each point form a chain: `firstUse` holds the newest link and `next` leads
    // to older ones, down to -1. The slack in the cosine lets faces of one plane match even at a
    // crease of 0, despite rounding.
    Normals(const Surface& surface, float crease)
        : surface(surface),
          leastCosine(std::cos(glm::radians(crease)) - 1e-4f),
          firstUse(surface.points.size(), -1) {
        for (const Surface::Face& face : surface.faces) {
            for (int i = 0; i < face.Count(); ++i) {
                uses.push_back({static_cast<int>(areas.size()), firstUse[face.points[i]]});
                firstUse[face.points[i]] = static_cast<int>(uses.size()) - 1;
            }
            areas.push_back(surface.AreaNormal(face));
            units.push_back(Unit(areas.back()));
        }
    }

    // The crease is measured against the face asked about, not from neighbour to neighbour, so one
    // point can have a different normal for each face around it.
    Vec3 At(int face, int point) const {
        Vec3 sum;
        for (int use = firstUse[point]; use >= 0; use = uses[use].next) {
            const int other = uses[use].face;
            const bool sameGroup = surface.faces[other].group == surface.faces[face].group;
            if (sameGroup && glm::dot(units[other], units[face]) >= leastCosine) sum += areas[other];
        }
        return Unit(sum);
    }

private:
    struct Use {
        int face;
        int next;
    };

    /// The areas of rice grains are far below what `Normalized` takes for zero.
    static Vec3 Unit(Vec3 vector) { return glm::dot(vector, vector) > 0 ? glm::normalize(vector) : kUp; }

    // Held by reference: its faces must not change while normals are still being asked for.
    const Surface& surface;
    float leastCosine;
    std::vector<int> firstUse;
    std::vector<Use> uses;
    std::vector<Vec3> areas, units;
};

// The indices are copied from last to first, which turns the triangles round: 0 1 2 with three
// corners adds 5 4 3.
void AddBackSide(Piece& piece) {
    const auto cornerCount = static_cast<std::uint32_t>(piece.corners.size());
    for (std::uint32_t i = 0; i < cornerCount; ++i) {
        piece.corners.push_back(piece.corners[i]);
        piece.corners.back().normal *= -1;
    }
    for (std::size_t i = piece.indices.size(); i-- > 0;)
        piece.indices.push_back(piece.indices[i] + cornerCount);
}

}  // namespace

Piece::Piece(const Form& form, const FormContext& context) : pattern(PatternOf(form)) {
    Surface surface = form.Build(context);
    Reshape(surface, form);
    isBlurred = surface.isBlurred;
    bounds = surface.GetBounds();
    // At 180 all faces of a group round each other, and at 0 just those facing the same way.
    const Normals normals(surface, form.smooth ? (*form.smooth ? 180 : 0) : form.crease);

    // The corners made of each point, chained from the newest, so that equal ones are shared.
    std::vector<int> newest(surface.points.size(), -1), older;
    // Reuses a corner of the same point and patch if the normals are within about 2.6 degrees.
    // Progress follows from the point, so it needs no test. A cube's point, with a crease below
    // 90, ends up with three corners.
    const auto addCorner = [&](int face, int point, int patch) {
        const Vec3 normal = normals.At(face, point);
        int index = newest[point];
        while (index >= 0 &&
               (corners[index].patch != patch || glm::dot(corners[index].normal, normal) < 0.999f)) {
            index = older[index];
        }
        if (index < 0) {
            index = static_cast<int>(corners.size());
            // `older` grows by one entry with each corner, so both are numbered alike.
            corners.push_back({point, normal, patch, ProgressOf(surface.points[point], form.along, bounds)});
            older.push_back(std::exchange(newest[point], index));
        }
        indices.push_back(index);
    };
    for (int i = 0; i < std::ssize(surface.faces); ++i) {
        const Surface::Face& face = surface.faces[i];
        // Diagonals that lean in turn make the zigzag; the first half is the lower one either way.
        const bool leansBack = !form.zigzag.empty() && face.Count() == 4 && face.cell.x % 2;
        constexpr int kHalves[2][2][3] = {{{0, 2, 3}, {0, 1, 2}}, {{0, 1, 3}, {1, 2, 3}}};
        // A triangle starts at the second half, whose corners 0, 1, 2 are the whole face.
        for (int half = face.Count() == 4 ? 0 : 1; half < 2; ++half) {
            for (int corner : kHalves[leansBack][half])
                addCorner(i, face.points[corner], isBlurred ? 0 : PatchOf(form, face.cell, half));
        }
    }
    if (form.twoSided) AddBackSide(*this);
    // The points are moved out last, as the corners above still read them.
    points = std::move(surface.points);
    fades = std::ranges::any_of(points, [](const Surface::Point& point) { return point.alpha < 1; });
}

}  // namespace varuk::modelling
