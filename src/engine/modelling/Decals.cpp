/*
 * Lays decals onto the solid forms placed before them. Pressed goes through the list in order and
 * hands each decal it cannot reuse to Press, which sends a ray from every corner against its
 * normal and lets Cast find the nearest ground. Points go from mesh space into each ground's space
 * and back, and end up in a new piece in the decal's own space. The first list with a decal is
 * remembered together with its result, for later lists to reuse.
 */
#include "engine/modelling/detail/Decals.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

namespace varuk::modelling {
namespace {

/// A solid form that a decal may land on.
struct Ground {
    const Placed* placed;
    Mat4 toLocal;
};

/// In the space of the ground's piece.
struct Hit {
    const Ground* ground = nullptr;
    float distance = kInfinity;
    Vec3 position{0};
    Vec3 normal{0};
};

bool Crosses(const Ray& ray, const Bounds& bounds) {
    // Gives a flat piece some thickness: bounds from z = 0 to z = 0 are tested as -0.0001 to
    // 0.0001.
    constexpr float kMargin = 1e-4f;
    const Vec3 a = (bounds.min - kMargin - ray.origin) / ray.direction;
    const Vec3 b = (bounds.max + kMargin - ray.origin) / ray.direction;
    const Vec3 in = glm::min(a, b), out = glm::max(a, b);
    return std::max({in.x, in.y, in.z, 0.f}) <= std::min({out.x, out.y, out.z});
}

void Cast(const Ray& inMesh, const Ground& ground, Hit& nearest) {
    const Piece& piece = *ground.placed->piece;
    // The direction is not normalized again, so a distance means the same in every ground's space
    // and `nearest` can be compared across them.
    const Ray ray{ground.toLocal * Vec4(inMesh.origin, 1), ground.toLocal * Vec4(inMesh.direction, 0)};
    if (!Crosses(ray, piece.bounds)) return;
    for (std::size_t first = 0; first < piece.indices.size(); first += 3) {
        const auto corner = [&](int i) -> auto& {
            return piece.corners[piece.indices[first + i]];
        };
        const auto point = [&](int i) { return piece.points[corner(i).point].position; };
        Vec2 place;
        float distance = 0;
        if (!glm::intersectRayTriangle(ray.origin, ray.direction, point(0), point(1), point(2), place,
                                       distance) ||
            distance < 0 || distance >= nearest.distance) {
            continue;
        }
        // It lands on the curve that the normals imply, so that ridges between faces do not cut through it.
        const Vec3 shares{1 - place.x - place.y, place}, flat = ray.At(distance);
        nearest = {&ground, distance, flat};
        for (int i = 0; i < 3; ++i) {
            const Vec3 normal = corner(i).normal;
            nearest.normal += normal * shares[i];
            // At a corner the lift is 0. Halfway along an edge 2 long whose normals lean 30
            // degrees outwards, each end adds 0.5 * 0.5 * 0.5 = 0.125 along its normal, about 0.22
            // in all. Normals that lean inwards add nothing.
            nearest.position +=
                normal * (0.5f * shares[i] * std::max(0.f, glm::dot(point(i) - flat, normal)));
        }
    }
}

}  // namespace

std::vector<Placed> Decals::Pressed(std::vector<Placed> all) {
    if (std::ranges::none_of(all, [](const Placed& placed) { return placed.form->decal.has_value(); }))
        return all;
    const bool isRest = restLoose.empty();
    if (isRest) restLoose = all;
    bool isGroundAtRest = !isRest && all.size() == restLoose.size();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool isAtRest =
            isGroundAtRest && all[i].piece == restLoose[i].piece && all[i].matrix == restLoose[i].matrix;
        if (!all[i].form->decal) {
            // Once a ground has changed, every decal after it is pressed anew, while those before
            // it can keep their result. With wall, decal, lamp, decal, a moved lamp costs only the
            // second pressing.
            isGroundAtRest = isAtRest;
        } else if (isAtRest) {
            all[i] = restPressed[i];
        } else {
            Press(all[i], std::span(all).first(i));
        }
    }
    if (isRest) restPressed = all;
    return all;
}

void Decals::Press(Placed& decal, std::span<const Placed> before) {
    std::vector<Ground> grounds;
    for (const Placed& placed : before) {
        if (!placed.form->decal) grounds.push_back({&placed, glm::inverse(placed.matrix)});
    }
    const Piece& loose = *decal.piece;
    // `decal.piece` will point here, so `pieces` must not move its elements when it grows.
    Piece& pressed = pieces.emplace_back(loose);
    const Mat4 toLocal = glm::inverse(decal.matrix);
    std::vector<bool> missed(pressed.corners.size());
    pressed.bounds = {};
    for (std::size_t i = 0; i < pressed.corners.size(); ++i) {
        Piece::Corner& corner = pressed.corners[i];
        // A ray exactly along an edge could slip between two faces.
        const Vec3 nudge{1.3e-5f, 0.7e-5f, 1.1e-5f};
        // Read from `loose`, as an earlier corner with the same point may already have moved it in
        // `pressed`. The normal is multiplied from the left by the inverse matrix, which keeps it
        // upright under uneven scale.
        const Ray ray{Vec3(decal.matrix * Vec4(loose.points[corner.point].position, 1)) + nudge,
                      -Normalized(corner.normal * glm::mat3(toLocal))};
        Hit hit;
        for (const Ground& ground : grounds) Cast(ray, ground, hit);
        missed[i] = !hit.ground;
        if (missed[i]) continue;

        const Placed& ground = *hit.ground->placed;
        const Vec3 normal = Normalized(hit.normal * glm::mat3(hit.ground->toLocal));
        const Vec3 position = Vec3(ground.matrix * Vec4(hit.position, 1)) + normal * *decal.form->decal;
        pressed.bounds.Include(pressed.points[corner.point].position = toLocal * Vec4(position, 1));
        corner.normal = Normalized(normal * glm::mat3(decal.matrix));
        // Corners may land on different grounds; the last to land decides the joints.
        decal.style.joints = ground.style.joints;
    }

    pressed.indices.clear();
    for (std::size_t first = 0; first < loose.indices.size(); first += 3) {
        const auto triangle = std::span(loose.indices).subspan(first, 3);
        // One missed corner drops the whole triangle. The corner itself stays in the list, so the
        // other indices hold.
        if (std::ranges::any_of(triangle, [&](std::uint32_t corner) { return missed[corner]; })) continue;
        pressed.indices.insert(pressed.indices.end(), triangle.begin(), triangle.end());
    }
    decal.piece = &pressed;
}

}  // namespace varuk::modelling
