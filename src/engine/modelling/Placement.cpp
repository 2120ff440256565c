/*
 * Works out the matrices for the copies of a shape. `Copies` starts with one copy in place and
 * lets each arrangement that is given multiply the copies so far, from ring to places, so a ring
 * of 6 repeated 3 times makes 18. Jitter, origin and pose are then applied to each copy.
 * `Reflections` lists the mirrorings separately, as factors for the axes, and the `Describe`
 * functions tie the field names to the members.
 */
#include "engine/modelling/detail/Placement.h"

#include "engine/modelling/detail/Surface.h"

namespace varuk::modelling {
namespace {

Mat4 Moved(Vec3 offset, Quat rotation = {}) {
    return Compose(offset, rotation, Vec3(1));
}

/// Each axis from -1 to 1.
Vec3 Spread(std::uint32_t seed) {
    return Vec3(Noise(seed, 0), Noise(seed, 1), Noise(seed, 2)) * 2.f - 1.f;
}

/// Replaces the copies by `count` of each, moved by `place(index)`.
template <class Place>
void Multiply(std::vector<Mat4>& copies, int count, Place place) {
    // The new matrix goes on the left, so what was arranged before is moved as one group. A count
    // of 0 or less leaves no copies.
    std::vector<Mat4> result;
    for (int i = 0; i < count; ++i) {
        const Mat4 matrix = place(i);
        for (const Mat4& copy : copies) result.push_back(matrix * copy);
    }
    copies = std::move(result);
}

Mat4 PlaceIn(const Placement::Ring& ring, int index) {
    // A full circle has as many gaps as copies, or the last would land on the first: 4 copies over
    // 360 degrees stand 90 apart. Over an arc of 90 they stand at 0, 30, 60 and 90, filling both
    // ends.
    const int gaps = ring.arc >= 360 ? ring.count : std::max(ring.count - 1, 1);
    const Quat rotation = AngleAxis(ring.start + ring.arc * index / gaps, ring.axis.vector);
    // An arm lying along the axis would not swing, so another is taken when the axis has a z part.
    // The copies turn with the ring.
    return Moved(rotation * (ring.axis.vector.z == 0 ? kForward : kUp) * ring.radius, rotation);
}

Mat4 PlaceIn(const Placement::Scatter& scatter, int index, std::uint32_t seed) {
    // Steps of the golden angle cover a disc evenly, where chance would leave clumps and gaps.
    const float angle = 2.39996f * index + 2 * kPi * Noise(seed, 0);
    // Area grows with the square of the radius, so the root keeps the density even: about a
    // quarter of the copies fall within half the radius. Noise number 0 has gone into the angle,
    // hence the `index + 1`.
    const float out = std::sqrt((index + Noise(seed, index + 1)) / scatter.count);
    const Vec3 onDisc = Vec3(std::cos(angle), 0, std::sin(angle)) * out * scatter.radius;
    // The lift is the full `dome` at the centre and falls to 0 at the rim: at 0.6 of the radius it
    // is 0.8 of it.
    const Vec3 lift = kUp * scatter.dome * std::sqrt(1 - out * out);
    return Moved(onDisc + lift + Spread(MixSeed(seed, index)) * scatter.size * 0.5f);
}

Mat4 PlaceIn(const Placement::Follow& follow, int index) {
    if (follow.path.size() < 2) return Mat4(1);
    // The half puts copies in the middle of equal shares: 4 copies on a path of 3 points get 0.25,
    // 0.75, 1.25 and 1.75. Progress thus stays short of the last point, and `span + 1` exists.
    // Spans get equal shares whatever their length.
    const float progress = (index + 0.5f) / follow.count * (follow.path.size() - 1);
    const auto span = static_cast<std::size_t>(progress);
    const float t = progress - span;
    const Vec3 chord = follow.path[span + 1] - follow.path[span];
    // The slope of the sagging curve below: 4t(1 - t) is 1 halfway, where the path hangs by the
    // full `sag`, and its derivative is 4(1 - 2t).
    const Vec3 heading = Normalized(chord - kUp * follow.sag * 4.f * (1 - 2 * t));
    // A heading along x gives no turn, so a shape's own x axis is what follows the path.
    const Vec3 angles{0, glm::degrees(std::atan2(-heading.z, heading.x)), glm::degrees(std::asin(heading.y))};
    return Moved(follow.path[span] + chord * t - kUp * follow.sag * 4.f * t * (1 - t), FromEuler(angles));
}

}  // namespace

void Placement::Row::Describe(Type<Row>& type) {
    type.Field("count", &Row::count).Required();
    type.Field("step", &Row::step);
    type.Field("turn", &Row::turn);
}

void Placement::Grid::Describe(Type<Grid>& type) {
    type.Field("count", &Grid::count).Required();
    type.Field("step", &Grid::step).Required();
}

void Placement::Ring::Describe(Type<Ring>& type) {
    type.Field("count", &Ring::count).Required();
    type.Field("radius", &Ring::radius);
    type.Field("arc", &Ring::arc);
    type.Field("start", &Ring::start);
    type.Field("axis", &Ring::axis);
}

void Placement::Scatter::Describe(Type<Scatter>& type) {
    type.Field("count", &Scatter::count).Required();
    type.Field("size", &Scatter::size);
    type.Field("radius", &Scatter::radius);
    type.Field("dome", &Scatter::dome);
}

void Placement::Follow::Describe(Type<Follow>& type) {
    type.Field("count", &Follow::count).Required();
    type.Field("path", &Follow::path).Required();
    type.Field("sag", &Follow::sag);
}

void Placement::Jitter::Describe(Type<Jitter>& type) {
    type.Field("at", &Jitter::at);
    type.Field("turn", &Jitter::turn);
    type.Field("scale", &Jitter::scale);
}

void Placement::Describe(Type<Placement>& type) {
    type.Field("at", &Placement::at);
    type.Field("on", &Placement::on);
    type.Field("turn", &Placement::turn);
    type.Field("scale", &Placement::scale);
    type.Field("ring", &Placement::ring);
    type.Field("repeat", &Placement::repeat);
    type.Field("grid", &Placement::grid);
    type.Field("scatter", &Placement::scatter);
    type.Field("follow", &Placement::follow);
    type.Field("places", &Placement::places);
    type.Field("jitter", &Placement::jitter);
    type.Field("mirror", &Placement::mirror);
    type.Field("seed", &Placement::seed);
}

std::vector<Mat4> Placement::Copies(std::uint32_t randomSeed) const {
    std::vector<Mat4> copies{Mat4(1)};
    if (ring) Multiply(copies, ring->count, [&](int i) { return PlaceIn(*ring, i); });
    if (repeat) {
        Multiply(copies, repeat->count,
                 [&](float i) { return Moved(repeat->step * i, FromEuler(repeat->turn * i)); });
    }
    if (grid) {
        const glm::ivec3 n = glm::max(grid->count, Vec3(0));
        // x runs fastest: in a grid of 3 by 2 by 2, index 7 is the cell (1, 0, 1).
        Multiply(copies, n.x * n.y * n.z,
                 [&](int i) { return Moved(grid->step * Vec3(i % n.x, i / n.x % n.y, i / n.x / n.y)); });
    }
    if (scatter) Multiply(copies, scatter->count, [&](int i) { return PlaceIn(*scatter, i, randomSeed); });
    if (follow) Multiply(copies, follow->count, [&](int i) { return PlaceIn(*follow, i); });
    if (!places.empty()) {
        Multiply(copies, static_cast<int>(places.size()),
                 [&](int i) { return Moved(places[i].values, AngleAxis(places[i][3], kUp)); });
    }

    // `on` takes the place of `at`. The pose is applied to the shape first, so its turn and scale
    // do not affect the spacing of the copies.
    const Mat4 origin = Moved(on.value_or(at)), pose = Compose({}, turn, scale);
    for (Mat4& copy : copies) {
        if (jitter) {
            // Each copy draws its own seed from the one before, so further copies at the end leave
            // the jitter of earlier ones as it was.
            randomSeed = MixSeed(randomSeed, 3);
            copy *= Compose(Spread(randomSeed) * jitter->at, FromEuler(Spread(randomSeed + 1) * jitter->turn),
                            Vec3(1 + Spread(randomSeed + 2).x * jitter->scale));
        }
        copy = origin * copy * pose;
    }
    return copies;
}

std::vector<Vec3> Placement::Reflections() const {
    std::vector<Vec3> factors{Vec3(1)};
    for (const Direction& axis : mirror) {
        // An axis along x gives (-1, 1, 1). Each axis doubles the list, so two give four factors,
        // the plain one first; `count` is fixed beforehand because the list grows in the loop.
        const Vec3 flip = 1.f - 2.f * glm::abs(axis.vector);
        for (std::size_t i = 0, count = factors.size(); i < count; ++i) factors.push_back(factors[i] * flip);
    }
    return factors;
}

}  // namespace varuk::modelling
