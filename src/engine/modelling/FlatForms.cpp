/*
 * Turns flat outlines into surfaces: free polygons, rectangles and ellipses, brush strokes, and
 * lettering or icons. Each kind works out its areas in the XY plane; the shared Build grows them,
 * adds either a soft fade or a solid with optional bevels, sets texture coordinates and at last
 * bends the result. Triangles names the corners of faces by their index in an area, so the point
 * order made in Areas has to last through the later steps.
 */
#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/modelling/detail/Layout.h"
#include "engine/modelling/detail/Polygon.h"
#include "engine/text/Typeface.h"

namespace varuk::modelling {
namespace {

Bounds BoundsOf(const std::vector<Polygon>& polygons) {
    Bounds bounds;
    for (const Polygon& polygon : polygons) {
        for (Vec2 point : polygon.front()) bounds.Include(Vec3(point, 0));
    }
    return bounds;
}

/// Areas of the XY plane, facing -Z: painted on, or as thick as `depth`.
struct Planar : Form {
    Planar() { crease = 50; }

    static void Describe(Type<Planar>& type) {
        type.Base<Form>();
        type.Field("depth", &Planar::depth);
        type.Field("bevel", &Planar::bevel);
        type.Field("soft", &Planar::soft);
        type.Field("grow", &Planar::grow);
        type.Field("wrap", &Planar::wrap);
    }

    virtual std::vector<Polygon> Areas(const FormContext& context) const = 0;
    virtual std::vector<std::array<int, 3>> Triangles(const Polygon& area) const { return Triangulate(area); }

    // Areas may be empty, as when a font is missing, and the surface is then empty too. The order
    // of steps is fixed: growing changes the bounds, and texture coordinates have to be taken from
    // them before bending moves the points.
    Surface Build(const FormContext& context) const override {
        std::vector<Polygon> areas = Areas(context);
        Surface surface;
        for (Polygon& area : areas) {
            for (Outline& outline : area) outline = Grown(outline, grow);
            if (soft > 0) {
                AddSoft(surface, area.front());
            } else {
                // The limit keeps the two bevels from meeting: a depth of 0.1 allows 0.048 each
                // and leaves a strip of 0.004 between them. A depth of 0 allows none.
                AddSolid(surface, area, std::min(context.Bevel(bevel), depth * 0.48f));
            }
        }
        const Bounds bounds = BoundsOf(areas);
        for (Surface::Point& point : surface.points) {
            Vec3& p = point.position;
            // Runs from 0 to 1 across all areas together, not across each on its own. The floor of
            // 1e-6 avoids a division by zero where there is no extent.
            point.uv = Vec2(p - bounds.min) / glm::max(Vec2(bounds.Size()), 1e-6f);
            // Rolls the plane around the Y axis with `wrap` as the radius: at z = 0, x becomes a
            // length of arc. With a wrap of 1, x = 0 goes to z = -1, and x = pi / 2 goes to x = 1,
            // z = 0. A negative wrap bends it the other way.
            if (wrap != 0)
                p = {(wrap - p.z) * std::sin(p.x / wrap), p.y, (p.z - wrap) * std::cos(p.x / wrap)};
        }
        return surface;
    }

    /// The outline's points at one depth, with the first again at the end.
    static std::vector<int> AddLoop(Surface& surface, const Outline& outline, float z, float alpha = 1) {
        // The end repeats an index, not a point, which lets Join close the ring. The outline must
        // not be empty, because its first index is read.
        std::vector<int> loop;
        for (Vec2 point : outline) loop.push_back(surface.Add({point, z}, {}, alpha));
        loop.push_back(loop.front());
        return loop;
    }

    // Builds each outline as a stack of loops from back to front. A depth of 0.2 and a cut of 0.05
    // give z = 0.1, 0.05, -0.05 and -0.1, with the first and last drawn in by the cut. Without a
    // cut there are two loops, and without depth a single one that serves as the front.
    void AddSolid(Surface& surface, const Polygon& area, float cut) const {
        std::vector<int> front, back;
        for (const Outline& outline : area) {
            const Outline inner = Grown(outline, -cut);
            std::vector<std::vector<int>> loops{AddLoop(surface, inner, depth / 2)};
            if (cut > 0) {
                for (float z : {depth / 2 - cut, cut - depth / 2})
                    loops.push_back(AddLoop(surface, outline, z));
            }
            if (depth > 0) loops.push_back(AddLoop(surface, inner, -depth / 2));
            for (std::size_t i = 1; i < loops.size(); ++i) surface.Join(loops[i - 1], loops[i], 0, 1);
            // The repeated end is left off, so that `front` and `back` are numbered like the
            // points of `area`, outline after outline. This also needs Grown to keep the number
            // and order of points.
            back.insert(back.end(), loops.front().begin(), loops.front().end() - 1);
            front.insert(front.end(), loops.back().begin(), loops.back().end() - 1);
        }
        for (const auto& [a, b, c] : Triangles(area)) {
            // The front takes its corners in reverse and the back in order, so that they face
            // opposite ways. A triangle is passed as four corners with the last one twice.
            surface.AddFace({front[c], front[b], front[a], front[a]});
            if (depth > 0) surface.AddFace({back[a], back[b], back[c], back[c]});
        }
    }

    /// Two bands in which the outline fades out, steeply at first, as light and shadow do.
    void AddSoft(Surface& surface, const Outline& outline) const {
        const Bounds bounds = BoundsOf({{outline}});
        const Vec2 center = bounds.Center(), half = bounds.Extents();
        const auto inset = [&](float share) {
            Outline inner = outline;
            // Moves all sides in by the same length, not the same share. With half sizes of 2 and
            // 1, soft 0.5 and share 1, the factors are 0.75 and 0.5, so every side comes in by
            // 0.5. The cap of 0.9 always leaves a core.
            const Vec2 factor = 1.f - share * std::min(soft, 0.9f) * std::min(half.x, half.y) / half;
            for (Vec2& point : inner) point = center + (point - center) * factor;
            return inner;
        };
        const std::vector<int> middle = AddLoop(surface, inset(0.45f), 0, 0.3f),
                               core = AddLoop(surface, inset(1), 0);
        surface.Join(AddLoop(surface, outline, 0, 0), middle, 0);
        surface.Join(middle, core, 1);
        for (const auto& [a, b, c] : Triangulate({outline}))
            surface.AddFace({core[c], core[b], core[a], core[a]});
    }

    float depth = 0;
    float bevel = 0;
    // Above 0 it replaces the solid: depth, bevel and holes then play no part.
    float soft = 0;
    float grow = 0;
    float wrap = 0;
};

struct Figure : Planar {
    static void Describe(Type<Figure>& type) {
        type.Base<Planar>();
        type.Field("polygon", &Figure::edge);
        type.Field("holes", &Figure::holes);
        type.Field("curve", &Figure::curve);
        type.Field("symmetric", &Figure::symmetric);
    }

    std::string_view Flaw() const override {
        const bool enough =
            Whole().size() >= 3 && std::ranges::all_of(holes, [](auto& hole) { return hole.size() >= 3; });
        return enough ? "" : "an outline needs 3 points or more";
    }

    Outline Whole() const {
        Outline whole = edge;
        // Runs back along the written points, so the mirrored half continues the outline. Points
        // on the axis are not doubled: (0, 1), (1, 0), (0, -1) gains only (-1, 0).
        for (auto point = edge.rbegin(); symmetric && point != edge.rend(); ++point) {
            if (point->x != 0) whole.emplace_back(-point->x, point->y);
        }
        return whole;
    }

    std::vector<Polygon> Areas(const FormContext& context) const override {
        const int steps = context.Segments(curve, 1);
        const auto finished = [&](const Outline& written) {
            Outline outline = Curved(written, steps, true);
            outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
            if (outline.size() > 1 && outline.back() == outline.front()) outline.pop_back();
            return outline.size() >= 3 ? outline : written;
        };
        std::vector<Outline> gaps;
        for (const Outline& hole : holes) gaps.push_back(finished(hole));
        return {MakePolygon(finished(Whole()), gaps)};
    }

    Outline edge;
    std::vector<Outline> holes;
    int curve = 1;
    bool symmetric = false;
};

/// Rectangles and ellipses: four corner arcs, which may have no radius or all of it.
struct Plate : Planar {
    static void Describe(Type<Plate>& type) {
        type.Base<Planar>();
        type.Field("rect", &Plate::size);
        type.Field("disc", &Plate::radii);
        type.Field("round", &Plate::round);
        type.Field("sides", &Plate::sides);
        type.Field("rim", &Plate::rim);
    }

    // `rect` gives whole sizes and `disc` gives radii, so a rect of 2 by 1 and a disc of 1 by 0.5
    // have the same half. The disc wins if both are set.
    Vec2 Half() const { return radii.value_or(size / 2.f); }
    std::string_view Flaw() const override {
        return Half().x > 0 && Half().y > 0 && sides >= 3
                   ? ""
                   : "a rect or disc needs sizes above 0, and 3 sides or more";
    }

    Outline Edge(const FormContext& context, float inset) const {
        const Vec2 half = Half() - inset;
        // The radius shrinks with the inset, which keeps inner arcs concentric with the outer
        // ones. Stopping at 0.99 of the shorter half keeps the ends of neighbouring arcs apart,
        // and the outer max keeps the upper limit from falling below 0, which std::clamp does not
        // allow.
        const float radius = std::clamp(round - inset, 0.f, std::max(std::min(half.x, half.y) * 0.99f, 0.f));
        const int count = context.Segments(sides, 6), steps = radius > 0 ? std::max(count / 4, 1) : 0;
        const auto direction = [](float turns) {
            return Vec2(std::cos(2 * kPi * turns), std::sin(2 * kPi * turns));
        };
        Outline outline;
        for (int i = 0; radii && i < count; ++i)
            outline.push_back(half * direction(0.25f + static_cast<float>(i) / count));
        for (int corner = 0; !radii && corner < 4; ++corner) {
            const Vec2 center = (half - radius) * glm::sign(direction((corner + 0.5f) / 4));
            // A count of 12 gives 3 steps and so 4 points a corner. Without a radius there are 0
            // steps, and the single point is the corner itself.
            for (int i = 0; i <= steps; ++i) {
                outline.push_back(center + radius * direction((corner + i / std::max<float>(steps, 1)) / 4));
            }
        }
        return outline;
    }

    std::vector<Polygon> Areas(const FormContext& context) const override {
        if (rim <= 0) return {MakePolygon(Edge(context, 0))};
        return {MakePolygon(Edge(context, 0), {Edge(context, rim)})};
    }

    Vec2 size;
    std::optional<Vec2> radii;
    float round = 0;
    int sides = 12;
    float rim = 0;
};

/// A line drawn with a brush.
struct Stroke : Planar {
    static void Describe(Type<Stroke>& type) {
        type.Base<Planar>();
        type.Field("stroke", &Stroke::points);
        type.Field("width", &Stroke::width);
        type.Field("curve", &Stroke::curve);
    }

    std::string_view Flaw() const override {
        return points.size() >= 2 ? "" : "a stroke needs 2 points or more";
    }

    std::vector<Polygon> Areas(const FormContext& context) const override {
        std::vector<Vec3> path;
        for (const auto& point : points)
            path.emplace_back(point[0], point[1], point.count > 2 ? point[2] : width);
        // The width rides along as z, so that curving blends it like a coordinate.
        path = Curved(path, context.Segments(curve, 1), false);
        Outline outline(path.size() * 2);
        for (std::size_t i = 0; i < path.size(); ++i) {
            const Vec2 in = path[i] - path[i > 0 ? i - 1 : 0],
                       out = path[std::min(i + 1, path.size() - 1)] - path[i];
            const Vec2 heading = Normalized(Normalized(in) + Normalized(out));
            // Points to the right of the heading, so the outline runs forward on the right and
            // back on the left, with points i and size - 1 - i facing each other. Triangles relies
            // on these pairs. The smallest width keeps a tip from collapsing into one point.
            const Vec2 side = Vec2(heading.y, -heading.x) * std::max(path[i].z, 1e-4f) / 2.f;
            outline[i] = Vec2(path[i]) + side;
            outline[outline.size() - 1 - i] = Vec2(path[i]) - side;
        }
        return {MakePolygon(outline)};
    }

    /// Rungs from one edge to the other, which stay sound however a morph or a decal bends the line.
    std::vector<std::array<int, 3>> Triangles(const Polygon& area) const override {
        std::vector<std::array<int, 3>> triangles;
        // Three path points give six outline points and the faces 0 1 5, 1 4 5, 1 2 4 and 2 3 4.
        for (int i = 0, opposite = static_cast<int>(area.front().size()) - 1; i + 1 < opposite;
             ++i, --opposite) {
            triangles.push_back({i, i + 1, opposite});
            triangles.push_back({i + 1, opposite - 1, opposite});
        }
        return triangles;
    }

    std::vector<Numbers<2, 3>> points;
    float width = 0.02f;
    int curve = 1;
};

struct Lettering : Planar {
    enum class Align { Left, Center, Right };

    static void Describe(Type<Lettering>& type) {
        type.Base<Planar>();
        type.Field("text", &Lettering::text);
        type.Field("icon", &Lettering::icon);
        type.Field("font", &Lettering::font);
        type.Field("size", &Lettering::size);
        type.Field("fit", &Lettering::fit);
        type.Field("align", &Lettering::align);
        type.Field("spacing", &Lettering::spacing);
        type.Field("leading", &Lettering::leading);
        type.Field("arch", &Lettering::arch);
        type.Field("slant", &Lettering::slant);
        type.Field("coarse", &Lettering::coarse);
    }

    // Makes Layout keep a separate piece for each set of texts and turn mirrored lettering
    // readable again.
    bool ReadsTexts() const override { return true; }

    std::vector<Polygon> Areas(const FormContext& context) const override {
        const Typeface* face = font ? font : context.content.Find<Typeface>(icon.empty() ? "bold" : "icons");
        if (!face) {
            context.content.GetProblems().Add(source, "there is no font for this lettering");
            return {};
        }
        constexpr float kTolerances[kDetailCount] = {0.013f, 0.022f, 0.035f};
        const float tolerance = kTolerances[static_cast<int>(context.detail)] * coarse;
        std::vector<Polygon> areas = icon.empty() ? Lines(*face, Substituted(text, context.texts), tolerance)
                                                  : Icon(*face, context, tolerance);
        if (areas.empty()) return areas;

        // Too long a text is first narrowed, and only then made lower.
        const float width = BoundsOf(areas).Size().x * size;
        // At width 2, a fit of 1.6 squeezes to 0.8 and keeps the height; a fit of 1 squeezes to
        // 0.5 and lowers the height to about 0.71 of its size. A fit of 0 sets no limit.
        const float squeeze = fit > 0 ? std::min(1.f, fit / width) : 1;
        const Vec2 factor = size * Vec2(squeeze, std::min(1.f, squeeze / 0.7f));
        for (Polygon& area : areas) {
            for (Outline& outline : area) {
                for (Vec2& p : outline) {
                    p *= factor;
                    // Both terms read the old x. Centred text drops by `arch` at its two ends and
                    // not at all in the middle.
                    p = {p.x + slant * p.y, p.y - arch * std::pow(2 * p.x / (width * squeeze), 2.f)};
                }
            }
        }
        return areas;
    }

    /// Appends the contours, moved and then scaled.
    static void AddGlyph(std::vector<Polygon>& areas, std::vector<Contour> contours, Vec2 shift, float factor,
                         float tolerance) {
        for (Contour& contour : contours) {
            contour = Simplified(std::move(contour), tolerance);
            for (Vec2& point : contour) point = (point + shift) * factor;
        }
        for (Polygon& polygon : SortOutlines(std::move(contours))) areas.push_back(std::move(polygon));
    }

    /// With capitals 1 high, and the middle of all lines at y = 0.
    std::vector<Polygon> Lines(const Typeface& face, std::string_view rest, float tolerance) const {
        std::vector<Polygon> areas;
        const float cap = face.CapHeight();
        // One line starts at -0.5, which centres capitals 1 high. Two lines with a leading of 1.5
        // start at 0.25 and -1.25, and so reach from 1.25 down to -1.25.
        for (float y = (std::ranges::count(rest, '\n') * leading - 1) / 2; !rest.empty(); y -= leading) {
            const std::string_view line = rest.substr(0, rest.find('\n'));
            rest.remove_prefix(std::min(rest.size(), line.size() + 1));
            const Typeface::Lettering letters = face.Letter(line, tolerance / 2);
            // Subtracting a float keeps the count of an empty line from wrapping around to a huge
            // number.
            const float width = letters.width + spacing * cap * (letters.glyphs.size() - 1.f);
            // The order of Align matters: its values 0, 1 and 2 shift by none, half and all of the
            // width.
            float x = -width * static_cast<int>(align) / 2;
            for (const std::vector<Contour>& glyph : letters.glyphs) {
                AddGlyph(areas, glyph, {x, y * cap}, 1 / cap, tolerance);
                // Only the extra spacing is added, as the glyphs already come at their places in
                // the line.
                x += spacing * cap;
            }
        }
        return areas;
    }

    /// In a square of 1 around the origin.
    std::vector<Polygon> Icon(const Typeface& face, const FormContext& context, float tolerance) const {
        const std::string name = Substituted(icon, context.texts);
        const char32_t character = face.CharacterNamed(name);
        std::vector<Polygon> areas;
        if (character == 0) {
            context.content.GetProblems().Add(source, fmt::format("there is no icon \"{}\"", name));
            return areas;
        }
        const Glyph glyph = face.Find(character);
        AddGlyph(areas, glyph.face->Outline(glyph.index, tolerance / 2), Vec2(-0.5f), 1, tolerance * 0.6f);
        return areas;
    }

    std::string text;
    std::string icon;
    const Typeface* font = nullptr;
    float size = 0.2f;
    float fit = 0;
    Align align = Align::Center;
    float spacing = 0;
    float leading = 1.5f;
    float arch = 0;
    float slant = 0;
    float coarse = 1;
};

}  // namespace

std::vector<ShapeKind> FlatKinds() {
    return {KindOf<Figure>("polygon"), KindOf<Plate>("rect"),     KindOf<Plate>("disc"),
            KindOf<Stroke>("stroke"),  KindOf<Lettering>("text"), KindOf<Lettering>("icon")};
}

}  // namespace varuk::modelling
