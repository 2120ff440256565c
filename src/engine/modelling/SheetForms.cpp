/*
 * Builds thin surfaces: sheets and cloths, leaves and roofs. Sheet and Roof bend a regular grid
 * made by Lattice, while Leaf grows row by row along a curved rib. In all of them points are added
 * a row at a time and each row is joined to the one before, so the order of points matters. Level
 * of detail lowers the number of cells and drops small features.
 */
#include "engine/modelling/detail/Shape.h"

namespace varuk::modelling {
namespace {

/// A grid of quads through `place(column, row)`. It faces whoever sees columns run right and rows run up.
template <class Place>
Surface Lattice(IVec2 cells, Place place) {
    // Point (column, row) gets the number row * (cells.x + 1) + column, so the bottom edge is
    // points 0 to cells.x; AddScallops depends on that. Both counts must be at least 1, or uv
    // divides by zero.
    Surface surface;
    std::vector<int> lower;
    for (int row = 0; row <= cells.y; ++row) {
        std::vector<int> upper;
        for (int column = 0; column <= cells.x; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(cells);
            upper.push_back(surface.Add(place(IVec2(column, row), uv), uv));
        }
        // On row 0 `lower` is still empty and the cell row is -1, so this call has no quads to
        // make.
        surface.Join(lower, upper, row - 1);
        lower = std::move(upper);
    }
    return surface;
}

/// 0 at both ends and 1 in the middle.
float Arch(float t) {
    return 4 * t * (1 - t);
}

// A rectangle or four free corners, filled with a grid that can sag, billow, fold and end in a
// scalloped edge.
struct Sheet : Form {
    Sheet() {
        twoSided = true;
        crease = 180;
    }

    static void Describe(Type<Sheet>& type) {
        type.Base<Form>();
        type.Field("sheet", &Sheet::size);
        type.Field("cloth", &Sheet::corners);
        type.Field("cells", &Sheet::cells);
        type.Field("sag", &Sheet::sag);
        type.Field("billow", &Sheet::billow);
        type.Field("folds", &Sheet::folds);
        type.Field("scallop", &Sheet::scallop);
    }

    // The sizes are floats and get truncated in Build, so 1.5 cells pass here and count as 1.
    std::string_view Flaw() const override {
        return cells.x >= 1 && cells.y >= 1 ? "" : "a sheet needs cells";
    }

    Surface Build(const FormContext& context) const override {
        const Vec2 h = size * 0.5f;
        // Corners run bottom left, bottom right, top right, top left. When they are given, `size`
        // plays no part.
        const auto c =
            corners.value_or(std::array<Vec3, 4>{{{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h, 0}, {-h.x, h.y, 0}}});
        // The cross product of the diagonals also works when the four corners are not in one
        // plane. For the default rectangle it points along -Z.
        const Vec3 front = Normalized(glm::cross(c[3] - c[1], c[2] - c[0]));
        // World down, turned back into the frame the sheet is built in, so that sag still hangs
        // down once Orientation has turned the form.
        const Vec3 down = glm::inverse(Orientation()) * -kUp;
        // Cells that carry a pattern or an edge stay as they are until they are too small to tell apart.
        constexpr float kFinestCell[kDetailCount] = {0, 0.1f, 0.26f};
        // The longer side of a cell decides. A sheet 1 wide and 1 high with 5 by 5 cells has cells
        // of 0.2, which is blurred under the 0.26 limit but not under 0.1.
        const float cell = std::max(glm::distance(c[0], c[1]) / cells.x, glm::distance(c[0], c[3]) / cells.y);
        const bool blurred = cell < kFinestCell[static_cast<int>(context.detail)];
        const bool patterned =
            !(stripes.empty() && bands.empty() && checks.empty() && zigzag.empty()) || scallop != 0;
        IVec2 count =
            patterned ? IVec2(cells) : IVec2(context.Segments(cells.x, 2), context.Segments(cells.y, 2));
        if (blurred) count = glm::min(count, 2);

        Surface surface = Lattice(count, [&](IVec2, Vec2 uv) {
            // folds.x is the number of waves across and folds.y their depth, which fades to a
            // quarter at the top. Adding uv.y to the phase makes the folds drift sideways as they
            // rise.
            const float wave = std::sin(2 * kPi * folds.x * uv.x + uv.y) * folds.y * (1 - 0.75f * uv.y);
            return Lerp(Lerp(c[0], c[1], uv.x), Lerp(c[3], c[2], uv.x), uv.y) +
                   down * (sag.x * Arch(uv.x) + sag.y * Arch(uv.y)) +
                   front * (billow * Arch(uv.x) * Arch(uv.y) + wave);
        });
        surface.isBlurred = blurred;
        // The drop runs from the top left corner to the bottom left one and beyond, so scallops
        // continue the sheet past its bottom edge.
        if (scallop != 0 && !blurred)
            AddScallops(surface, count.x, Normalized(c[0] - c[3]) * scallop, context.Segments(4, 2));
        return surface;
    }

    // Hangs a half-round fan under each cell of the bottom row. The arc runs from the right corner
    // to the left one, which is also the fan's centre: 4 steps add 3 points and 3 triangles, 2
    // steps a single triangle.
    static void AddScallops(Surface& surface, int columns, Vec3 drop, int steps) {
        for (int column = 0; column < columns; ++column) {
            // Copies, because adding points below may move the array.
            const Surface::Point left = surface.points[column], right = surface.points[column + 1];
            int previous = column + 1;
            for (int step = 1; step < steps; ++step) {
                const float angle = kPi * step / steps;
                const Vec3 onEdge = Lerp(left.position, right.position, 0.5f + 0.5f * std::cos(angle));
                const int next = surface.Add(onEdge + drop * std::sin(angle), left.uv);
                // Repeating the last point makes the quad a triangle. Its cell is that of the quad
                // above, in row 0.
                surface.AddFace({column, previous, next, next}, {column, 0});
                previous = next;
            }
        }
    }

    Vec2 size;
    std::optional<std::array<Vec3, 4>> corners;
    Vec2 cells{4, 4};
    Vec2 sag;
    float billow = 0;
    Vec2 folds;
    float scallop = 0;
};

// A blade on both sides of a drooping rib, narrowing to a point at either end; size.x is its
// length and size.y its width.
struct Leaf : Form {
    Leaf() {
        twoSided = true;
        along = Along::length;
    }

    static void Describe(Type<Leaf>& type) {
        type.Base<Form>();
        type.Field("leaf", &Leaf::size);
        type.Field("cells", &Leaf::cells);
        type.Field("droop", &Leaf::droop);
        type.Field("fold", &Leaf::fold);
        type.Field("fringe", &Leaf::fringe);
        type.Field("blunt", &Leaf::blunt);
    }

    // The first and last rows have no width, so a single cell would leave no blade at all.
    std::string_view Flaw() const override { return cells >= 2 ? "" : "a leaf needs 2 cells or more"; }

    Surface Build(const FormContext& context) const override {
        const int count = context.Segments(cells, 3);
        const float step = size.x / count;
        Surface surface;
        std::vector<int> lower;
        Vec3 rib;
        for (int row = 0; row <= count; ++row) {
            const float t = static_cast<float>(row) / count;
            const Quat bend = AngleAxis(droop * t, kRight);
            // The width peaks where t to the power 0.85 is one half, at about t = 0.44, a little
            // nearer the base. A higher `blunt` lowers the outer exponent and fills out both ends.
            const float half = size.y / 2 * std::pow(Arch(std::pow(t, 0.85f)), 1 - 0.75f * blunt);
            const int middle = surface.Add(rib, {0.5f, t});
            // A fringe ends each cell's blade early, which leaves a notch before the next.
            const auto edges = [&](float back) {
                if (row == 0 || row == count) return std::vector{middle, middle, middle};
                const Vec3 out{std::cos(glm::radians(fold)), std::sin(glm::radians(fold)), 0};
                const Vec3 sweep = kForward * (fringe * half * 0.5f - back);
                return std::vector{surface.Add(rib + bend * (out * Vec3(-half, half, 0) + sweep), {0, t}),
                                   middle, surface.Add(rib + bend * (out * half + sweep), {1, t})};
            };
            // Each call adds edge points, but the middle one is shared. With a fringe, this row
            // first closes the cell below with pulled-back edges, then starts the next cell from
            // edges at full reach; without one, the same points serve both.
            const std::vector<int> upper = edges(fringe * step);
            surface.Join(lower, upper, row - 1);
            lower = fringe > 0 ? edges(0) : upper;
            // Steps at the angle halfway along the next cell, so the rib follows the curve evenly.
            // A droop of 30 over 5 cells gives steps at 3, 9, 15, 21 and 27 degrees.
            rib += AngleAxis(droop * (t + 0.5f / count), kRight) * kForward * step;
        }
        return surface;
    }

    Vec2 size;
    int cells = 5;
    float droop = 30;
    float fold = 15;
    float fringe = 0;
    float blunt = 0.3f;
};

// One slope that rises by size.y over a depth of size.z, with optional waves across, overlapping
// rows and sides that draw in towards the top.
struct Roof : Form {
    Roof() { crease = 20; }

    static void Describe(Type<Roof>& type) {
        type.Base<Form>();
        type.Field("roof", &Roof::size);
        type.Field("cells", &Roof::cells);
        type.Field("wave", &Roof::wave);
        type.Field("lap", &Roof::lap);
        type.Field("hip", &Roof::hip);
    }

    std::string_view Flaw() const override {
        return cells.x >= 1 && cells.y >= 1 ? "" : "a roof needs cells";
    }

    Surface Build(const FormContext& context) const override {
        const bool waved = wave != 0 && context.detail != Detail::Far;
        const bool lapped = lap != 0 && context.detail == Detail::Near;
        const IVec2 tiles{waved ? context.Segments(cells.x, 2) : 1, context.Segments(cells.y, 1)};
        // A wave needs a raised column in the middle of each tile, and a lap needs two rows at the
        // same place for its upright edge.
        const IVec2 perTile{waved ? 2 : 1, lapped ? 2 : 1};
        Surface surface = Lattice(tiles * perTile, [&](IVec2 cell, Vec2 uv) {
            // A lapped row starts with the upright edge of its tiles.
            const float up = static_cast<float>(cell.y / perTile.y) / tiles.y;
            // The integer division pairs the rows of a lapped roof: with 2 tiles, rows 0 to 4 have
            // `up` at 0, 0, 0.5, 0.5 and 1. The odd row of a pair is lifted by `lap`, then slopes
            // to the unlifted start of the next.
            const float half = std::max(size.x / 2 - hip * up, 0.f);
            const float lift = (waved && cell.x % 2 ? wave : 0) + (lapped && cell.y % 2 ? lap : 0);
            // Clamping rather than scaling keeps columns straight and cuts them off at the hip.
            // With a width of 4 and a hip of 1, the top row's outermost points move from 2 to 1.
            return Vec3(std::clamp((uv.x - 0.5f) * size.x, -half, half), up * size.y + lift, up * size.z);
        });
        // Back from grid cells to whole tiles, so that the parts of one tile share a cell.
        for (Surface::Face& face : surface.faces) face.cell /= perTile;
        return surface;
    }

    Vec3 size;
    Vec2 cells{10, 1};
    float wave = 0.05f;
    float lap = 0;
    float hip = 0;
};

}  // namespace

// Each key here is also bound in its type's Describe, so the entry that picks the kind carries its
// main value too.
std::vector<ShapeKind> SheetKinds() {
    return {KindOf<Sheet>("sheet"), KindOf<Sheet>("cloth"), KindOf<Leaf>("leaf"), KindOf<Roof>("roof")};
}

}  // namespace varuk::modelling
