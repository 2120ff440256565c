/*
 * Builds the solid forms: boxes, shapes turned about the Y axis, and tubes along a path. Box
 * places its corner points directly. The turned shapes only supply a Profile, which
 * Revolved::Build sweeps into rows of points, and Tube does the same with cross-sections laid
 * along its path. Rows are joined in order, and points are shared where a surface closes on itself
 * or shrinks to a point.
 */
#include "engine/modelling/detail/Shape.h"

namespace varuk::modelling {
namespace {

// Without a bevel a box has 6 faces; with one it gains 12 along the edges and 8 at the corners. It
// is made around the origin and only then tapered, leaned and moved into place.
struct Box : Form {
    static void Describe(Type<Box>& type) {
        type.Base<Form>();
        type.Field("box", &Box::extent);
        type.Field("bevel", &Box::bevel);
        type.Field("taper", &Box::taper);
        type.Field("lean", &Box::lean);
    }

    std::string_view Flaw() const override { return Thinnest() > 0 ? "" : "a box needs three sizes above 0"; }
    float Thinnest() const {
        const Vec3 size = extent.bounds.Size();
        return std::min({size.x, size.y, size.z});
    }

    Surface Build(const FormContext& context) const override {
        // Staying under half of the thinnest size keeps opposite insets from meeting: at a size of
        // 1 the largest cut is 0.48, which leaves a strip 0.04 wide.
        const float cut = std::min(context.Bevel(bevel), Thinnest() * 0.48f);
        Surface surface;
        // Each of the 8 corners has a point on each of its 3 sides: number `corner * 3 + side`.
        for (int corner = 0; corner < 8; ++corner) {
            // Bits 0, 1 and 2 of the number choose the positive end of X, Y and Z, so corner 5 is
            // (1, -1, 1).
            const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
            // One coordinate flips between opposite sides, so that the mapping is not mirrored on
            // one of them when seen from outside.
            const Vec2 uvs[] = {
                {sign.z * sign.x, sign.y}, {sign.x, sign.z * sign.y}, {-sign.x * sign.z, sign.y}};
            for (int side = 0; side < 3; ++side) {
                // A side's point keeps its full reach along that side's own axis and is pulled in
                // along the other two. With no cut the three points of a corner coincide.
                Vec3 inset(cut);
                inset[side] = 0;
                surface.Add(sign * (extent.bounds.Extents() - inset), uvs[side] * 0.5f + 0.5f);
            }
        }
        for (int side = 0; side < 3; ++side) AddFaces(surface, side, cut > 0);
        for (int corner = 0; cut > 0 && corner < 8; ++corner) {
            // A triangle between the corner's three points, with the first repeated to fill the
            // fourth place.
            AddOutward(surface, {corner * 3, corner * 3 + 1, corner * 3 + 2, corner * 3});
        }
        // This has to come last: AddOutward tells outside from inside by a point's direction from
        // the origin, which holds only while the box is still centred there.
        for (Surface::Point& point : surface.points) point.position = Shaped(point.position);
        return surface;
    }

    /// The two sides across an axis, and the four bevels along it.
    static void AddFaces(Surface& surface, int side, bool bevelled) {
        // w, u and v are the corner bits of this axis and the other two. For side 0 they are 1, 2
        // and 4, so the first face runs through corners 0, 2, 6 and 4.
        const int second = (side + 1) % 3, third = (side + 2) % 3;
        const int w = 1 << side, u = 1 << second, v = 1 << third;
        for (int c : {0, w}) {
            AddOutward(surface,
                       {c * 3 + side, (c + u) * 3 + side, (c + u + v) * 3 + side, (c + v) * 3 + side});
        }
        if (!bevelled) return;
        // Each c is one of the four edges parallel to the axis; its strip links the points of the
        // two sides that meet there.
        for (int c : {0, u, v, u + v}) {
            AddOutward(surface, {c * 3 + second, (c + w) * 3 + second, (c + w) * 3 + third, c * 3 + third});
        }
    }

    // Callers may list corners in either direction, since a face whose normal points towards the
    // origin is reversed here. Swapping points 0 and 2 also reverses a triangle given as a, b, c,
    // a, which becomes c, b, a, a.
    static void AddOutward(Surface& surface, std::array<int, 4> corners) {
        surface.AddFace(corners);
        Surface::Face& face = surface.faces.back();
        if (glm::dot(surface.AreaNormal(face), surface.points[corners[0]].position) < 0) {
            std::swap(face.points[0], face.points[2]);
        }
    }

    // `height` runs from 0 at the bottom to 1 at the top, so the bottom keeps its size and place.
    // With a taper of 0.5, a top point at x = 1 moves to 0.5 before the full lean is added. Flaw
    // has ruled out a zero height.
    Vec3 Shaped(Vec3 p) const {
        const float height = p.y / extent.bounds.Size().y + 0.5f;
        const Vec2 across = Vec2(p.x, p.z) * Lerp(Vec2(1), taper, height) + lean * height;
        return Vec3(across.x, p.y, across.y) + extent.bounds.Center();
    }

    BoxExtent extent;
    float bevel = 0;
    Vec2 taper{1};
    Vec2 lean;
};

/// A profile turned about Y. Each of its points is (radius in X, y, radius in Z, shift in Z).
struct Revolved : Form {
    static void Describe(Type<Revolved>& type) {
        type.Base<Form>();
        type.Field("sides", &Revolved::sides);
        type.Field("arc", &Revolved::arc);
        type.Field("square", &Revolved::square);
        type.Field("flutes", &Revolved::flutes);
    }

    // Must give at least two points, as Build divides by their number less one.
    virtual std::vector<Vec4> Profile(const FormContext& context) const = 0;
    std::string_view Flaw() const override { return sides >= 3 ? "" : "a round shape needs 3 sides or more"; }

    Surface Build(const FormContext& context) const override {
        const std::vector<Vec4> profile = Profile(context);
        // Four sides stay four at each level of detail, because a count below the minimum is never
        // reduced. Outward counts on this to keep square shapes aligned.
        const int count = context.Segments(sides, context.detail == Detail::Far ? 5 : 6);
        const bool whole = arc.y - arc.x >= 360;
        Surface surface;
        std::vector<int> first, lower;
        for (std::size_t row = 0; row < profile.size(); ++row) {
            const Vec4 p = profile[row];
            const bool isPole = std::abs(p.x) + std::abs(p.z) < 1e-5f;
            // A row equal to the first one reuses its points, which closes a ring-shaped profile
            // without a seam. The comparison is exact, so a profile that should close must repeat
            // its first point to the last bit.
            std::vector<int> upper = row > 0 && p == profile[0] ? first : std::vector<int>{};
            for (int i = static_cast<int>(upper.size()); i <= count; ++i) {
                const Vec2 uv{static_cast<float>(i) / count, row / (profile.size() - 1.f)};
                // Flutes pull in every second point. They are left out once detail has lowered the
                // count, when the points no longer match the sides asked for.
                const Vec2 out = Outward(uv.x, count) * (i % 2 && count == sides ? 1 - flutes : 1);
                // A row with no radius is a single point, and a whole turn ends on the point it
                // began with. A partial arc keeps its two edges apart.
                const bool shared = i > 0 && (isPole || (whole && i == count));
                upper.push_back(shared ? upper[0] : surface.Add({out.x * p.x, p.y, out.y * p.z + p.w}, uv));
            }
            if (row == 0) first = upper;
            surface.Join(lower, upper, static_cast<int>(row) - 1);
            lower = std::move(upper);
        }
        return surface;
    }

    /// Angles are yaws. A whole turn of four sides starts on a diagonal, so that its sides face the axes.
    Vec2 Outward(float share, int count) const {
        // The arc is walked from its end to its start. At four sides the extra 45 degrees puts the
        // first point on the diagonal, at (0.71, 0.71).
        const float angle =
            glm::radians(Lerp(arc.y, arc.x, share) + (count == 4 && arc == Vec2(0, 360) ? 45 : 0));
        const Vec2 round{std::sin(angle), std::cos(angle)};
        // `square` pushes the circle out to the square around it: at 1 the diagonal point (0.71,
        // 0.71) becomes (1, 1), while points on the axes stay put.
        return Lerp(round, round / std::max(std::abs(round.x), std::abs(round.y)), square);
    }

    static Vec4 Round(float radius, float y) { return {radius, y, radius, 0}; }

    int sides = 12;
    Vec2 arc{0, 360};
    float square = 0;
    float flutes = 0;
};

struct Lathe : Revolved {
    static void Describe(Type<Lathe>& type) {
        type.Base<Revolved>();
        type.Field("lathe", &Lathe::points);
        type.Field("curve", &Lathe::curve);
    }

    // The number of points is checked first, and the check on sides is still made through the
    // base.
    std::string_view Flaw() const override {
        return points.size() < 2 ? "a lathe needs 2 points or more" : Revolved::Flaw();
    }

    std::vector<Vec4> Profile(const FormContext& context) const override {
        std::vector<Vec4> profile;
        // Two numbers give a round point; a third sets a separate radius in Z and a fourth shifts
        // the ring in Z. The shift is read whatever the count, so an unset one has to be 0.
        for (const auto& p : points) profile.emplace_back(p[0], p[1], p.count > 2 ? p[2] : p[0], p[3]);
        return Curved(profile, context.Segments(curve, 1), false);
    }

    std::vector<Numbers<2, 4>> points;
    int curve = 1;
};

// Also serves as the cone, which is a cylinder with a top radius of 0.
struct Cylinder : Revolved {
    static void Describe(Type<Cylinder>& type) {
        type.Base<Revolved>();
        type.Field("cylinder", &Cylinder::size);
        type.Field("cone", &Cylinder::cone);
        type.Field("bevel", &Cylinder::bevel);
        type.Field("rings", &Cylinder::rings);
    }

    std::vector<Vec4> Profile(const FormContext& context) const override {
        // Two sizes are radius and height; three are bottom radius, top radius and height.
        const float bottom = cone ? cone->x : size[0], top = cone ? 0 : size[size.count > 2 ? 1 : 0];
        const float half = (cone ? cone->y : size[size.count > 2 ? 2 : 1]) / 2;
        // The top radius is among the limits, so a cone has no bevel, and no radius goes below 0
        // after the cut.
        const float cut = std::min({context.Bevel(bevel), half * 0.95f, bottom, top});
        // The profile goes from the middle of the base, out, up and back in. Radius 1, height 2
        // and bevel 0.1 give (0, -1), (0.9, -1), (1, -0.9), (1, 0.9), (0.9, 1) and (0, 1) as
        // radius and height.
        std::vector<Vec4> profile{Round(0, -half)};
        if (cut > 0) profile.push_back(Round(bottom - cut, -half));
        for (int i = 0, count = std::max(rings, 1); i <= count; ++i) {
            profile.push_back(
                Lerp(Round(bottom, cut - half), Round(top, half - cut), static_cast<float>(i) / count));
        }
        if (cut > 0) profile.push_back(Round(top - cut, half));
        // A cone's last ring already sits on the axis, and another point there would add an empty
        // row.
        if (top > 0) profile.push_back(Round(0, half));
        return profile;
    }

    Numbers<2, 3> size;
    std::optional<Vec2> cone;
    float bevel = 0;
    int rings = 1;
};

struct Sphere : Revolved {
    Sphere() { crease = 180; }

    static void Describe(Type<Sphere>& type) {
        type.Base<Revolved>();
        type.Field("sphere", &Sphere::radii);
        type.Field("rings", &Sphere::rings);
        type.Field("slice", &Sphere::slice);
    }

    std::vector<Vec4> Profile(const FormContext& context) const override {
        // Half as many rings as sides for a full sphere, and fewer for a slice: 12 sides give 6
        // rings, or 3 for half the height.
        const int natural = std::max(2, static_cast<int>(std::ceil(sides * 0.5f * (slice.y - slice.x))));
        const int count = context.Segments(rings > 0 ? rings : natural, 3);
        std::vector<Vec4> profile;
        for (int i = 0; i <= count; ++i) {
            // Angles start at the bottom pole, so a slice of 0 to 0.5 is the lower half.
            const float angle = kPi * Lerp(slice.x, slice.y, static_cast<float>(i) / count);
            Vec2 p{std::sin(angle), -std::cos(angle)};
            p = Lerp(p, p / std::max(std::abs(p.x), std::abs(p.y)), square);
            // The sine of a rounded pi is not quite 0 and may be negative. An exact 0 lets Build
            // see a pole at any radius.
            if (p.x < 1e-4f) p.x = 0;
            profile.emplace_back(radii * Vec3(p.x, p.y, p.x), 0);
        }
        return profile;
    }

    Vec3 radii;
    int rings = 0;
    Vec2 slice{0, 1};
};

struct Torus : Revolved {
    Torus() { crease = 180; }

    static void Describe(Type<Torus>& type) {
        type.Base<Revolved>();
        type.Field("torus", &Torus::radii);
        type.Field("rings", &Torus::rings);
    }

    std::vector<Vec4> Profile(const FormContext& context) const override {
        const int count = context.Segments(std::max(rings, 3), 3);
        std::vector<Vec4> profile;
        for (int i = 0; i <= count; ++i) {
            // The remainder sends the last step back to angle 0, so the last point equals the
            // first exactly and Build can close the ring.
            const float angle = 2 * kPi * (i % count) / count;
            profile.push_back(Round(radii.x + radii.y * std::cos(angle), radii.y * std::sin(angle)));
        }
        return profile;
    }

    // x is the distance from the axis to the middle of the ring, y the radius of the ring's own
    // section.
    Vec2 radii;
    int rings = 5;
};

// A round or flattened section carried along a path, with flat, rounded or open ends.
struct Tube : Form {
    enum class Ends { Flat, Round, Open };

    Tube() { crease = 180; }

    static void Describe(Type<Tube>& type) {
        type.Base<Form>();
        type.Field("tube", &Tube::points);
        type.Field("radius", &Tube::radius);
        type.Field("sides", &Tube::sides);
        type.Field("curve", &Tube::curve);
        type.Field("sag", &Tube::sag);
        type.Field("ends", &Tube::ends);
        type.Field("flatten", &Tube::flatten);
    }

    // These checks come before Path and Hoops, which divide by the number of points less one and
    // read the first radius and two path points.
    std::string_view Flaw() const override {
        if (points.size() < 2) return "a tube needs 2 points or more";
        if (radius.empty()) return "a tube needs a radius";
        return sides >= 3 ? "" : "a tube needs 3 sides or more";
    }

    /// Positions, with the radius as w.
    std::vector<Vec4> Path(const FormContext& context) const {
        std::vector<Vec4> path;
        for (const auto& point : points) {
            // Spreads the list of radii evenly over the points, whatever their numbers: with 3
            // radii and 5 points, the second point falls at 0.5, halfway between the first two
            // radii. A point's own fourth number takes precedence.
            const float place = path.size() * (radius.size() - 1) / (points.size() - 1.f);
            const auto index = static_cast<std::size_t>(place);
            const float spread =
                Lerp(radius[index], radius[std::min(index + 1, radius.size() - 1)], place - index);
            path.emplace_back(Vec3(point.values), point.count > 3 ? point[3] : spread);
        }
        // Sag needs steps in between to show, so a curve of 1 or less is replaced by 8.
        if (sag != 0) return Sagging(path, sag, context.Segments(curve > 1 ? curve : 8, 4));
        return Curved(path, context.Segments(curve, 1), false);
    }

    /// A cross-section: its middle and radius, the way the tube runs, and its wide axis.
    struct Hoop {
        Vec4 center;
        Vec3 heading;
        Vec3 across;
    };

    std::vector<Hoop> Hoops(const FormContext& context) const {
        const std::vector<Vec4> path = Path(context);
        std::vector<Hoop> hoops;
        // The starting axis must not lie along the tube, or projecting it below would leave
        // nothing; a tube that sets out close to X starts from kForward instead.
        Vec3 across = std::abs(Normalized(Vec3(path[1] - path[0])).x) > 0.9f ? kForward : kRight;
        for (std::size_t i = 0; i < path.size(); ++i) {
            // At either end one of the two directions is zero, so the heading comes from the other
            // alone. This needs Normalized to accept a zero vector.
            const Vec3 in = path[i] - path[i > 0 ? i - 1 : 0],
                       out = path[std::min(i + 1, path.size() - 1)] - path[i];
            const Vec3 heading = Normalized(Normalized(in) + Normalized(out));
            // Carrying the axis along keeps the tube from twisting.
            if (i > 0) across = FromToRotation(hoops.back().heading, heading) * across;
            // Removes any part along the heading, so that the section stays square to the tube.
            across = Normalized(ProjectOnPlane(across, heading));
            hoops.push_back({path[i], heading, across});
        }
        if (ends == Ends::Round && context.detail != Detail::Far) {
            // First half of a rounded end: a hoop 0.7 radii out with 0.7 of the radius. The
            // closing hoop is measured from this smaller one, and 0.43 * 0.7 adds about 0.3, so
            // the tip ends about one full radius out.
            hoops.insert(hoops.begin(), Beyond(hoops.front(), -0.7f, 0.7f));
            hoops.push_back(Beyond(hoops.back(), 0.7f, 0.7f));
        }
        if (ends != Ends::Open) {
            const float bulge = ends == Ends::Round ? 0.43f : 0;
            // The closing hoop has a radius of exactly 0, which Build tests for. With flat ends it
            // lies in the plane of the end itself and makes a disc.
            hoops.insert(hoops.begin(), Beyond(hoops.front(), -bulge, 0));
            hoops.push_back(Beyond(hoops.back(), bulge, 0));
        }
        return hoops;
    }

    /// Another hoop, with its distance and radius given in this one's radii.
    static Hoop Beyond(Hoop hoop, float distance, float size) {
        // The hoop came in by value, so the one in the list is unchanged. A negative distance goes
        // back against the heading.
        hoop.center = {Vec3(hoop.center) + hoop.heading * hoop.center.w * distance, hoop.center.w * size};
        return hoop;
    }

    Surface Build(const FormContext& context) const override {
        const std::vector<Hoop> hoops = Hoops(context);
        const int count = context.Segments(sides, context.detail == Detail::Far ? 3 : 4);
        const int rows = static_cast<int>(hoops.size());
        Surface surface;
        std::vector<int> lower;
        for (int row = 0; row < rows; ++row) {
            const auto& [center, heading, across] = hoops[row];
            // Only the second axis is scaled, so `flatten` below 1 leaves `across` as the wide
            // one.
            const Vec3 other = glm::cross(across, heading) * flatten;
            std::vector<int> upper;
            for (int i = 0; i <= count; ++i) {
                // The half step puts flat sides rather than corners on the axes: four sides have
                // their points at 45, 135, 225 and 315 degrees.
                const float angle = 2 * kPi * (i + 0.5f) / count;
                const Vec3 position =
                    Vec3(center) + (across * std::cos(angle) + other * std::sin(angle)) * center.w;
                // The last point closes the loop on the first, and a hoop without radius is one
                // point.
                const bool shared = i == count || (i > 0 && center.w == 0);
                upper.push_back(shared ? upper[0]
                                       : surface.Add(position, {angle / (2 * kPi), row / (rows - 1.f)}));
            }
            // With flat ends the first and last joins are the discs, and Join is told so.
            const bool isCap = ends == Ends::Flat && (row == 1 || row == rows - 1);
            surface.Join(lower, upper, row - 1, isCap);
            lower = std::move(upper);
        }
        return surface;
    }

    std::vector<Numbers<3, 4>> points;
    std::vector<float> radius{0.02f};
    int sides = 6;
    int curve = 1;
    float sag = 0;
    Ends ends = Ends::Flat;
    float flatten = 1;
};

}  // namespace

// The key also tells which field is filled: "cylinder" and "cone" make the same type but set
// different members.
std::vector<ShapeKind> SolidKinds() {
    return {KindOf<Box>("box"),       KindOf<Lathe>("lathe"),   KindOf<Cylinder>("cylinder"),
            KindOf<Cylinder>("cone"), KindOf<Sphere>("sphere"), KindOf<Torus>("torus"),
            KindOf<Tube>("tube")};
}

}  // namespace varuk::modelling
