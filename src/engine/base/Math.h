#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +X right, +Y up, +Z forward. Angles are in degrees.
namespace varuk {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The value a fraction `t` of the way; `t` is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, clamped to [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

/// A step of at most `maxStep` that never overshoots.
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// A critically damped approach that takes about `smoothTime`; `velocity` carries over between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float seconds);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);
/// The vector without its height.
Vec3 Flat(Vec3 vector);
Vec3 Project(Vec3 vector, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// The angle from one direction to another, positive where a turn about `axis` leads there.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Roll (z), then pitch (x, positive looks down), then yaw (y, positive turns right).
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +Z to `forward`; the identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
/// The shorter way round; `t` is clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box, empty until it includes something.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    bool Contains(Vec3 point) const;
    bool Overlaps(const Bounds& other) const;
    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

/// An axis-aligned rectangle with y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace varuk
