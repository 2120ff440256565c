/*
 * Does the arithmetic for easing, angles, rotations and boxes. A vector no longer than kTiny
 * counts as having no direction: Normalized returns zero for it, and Angle, AngleAxis and
 * LookRotation test for that zero and fall back to a plain answer. Angles come in and go out in
 * degrees and are radians only around the calls to glm and the standard library.
 */
#include "engine/base/Math.h"

namespace varuk {
namespace {

constexpr float kTiny = 1e-5f;

// The exact solution of a critically damped spring, so while the target stays put, one long step
// lands where several short ones would, apart from rounding.
template <class T>
T Damp(T from, T to, T& velocity, float smoothTime, float seconds) {
    // The lower limit keeps a smoothTime of 0 from dividing by zero.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * seconds);
    const T gap = from - to;
    const T push = (velocity + gap * stiffness) * seconds;
    velocity = (velocity - push * stiffness) * decay;
    return to + (gap + push) * decay;
}

float FullTurnDegrees(double radians) {
    // Rounding must not turn an angle of 0 into one just short of 360.
    const auto degrees = static_cast<float>(glm::degrees(radians));
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // -30 in a length of 360 becomes 330. A tiny negative value can round up to the length itself,
    // and a length of 0 gives NaN; both become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, the raw -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float seconds) {
    return Damp(from, to, velocity, smoothTime, seconds);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds) {
    return Damp(from, to, velocity, smoothTime, seconds);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vec3{};
}

Vec2 Normalized(Vec2 vector) {
    return Normalized(Vec3(vector, 0));
}

Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

Vec3 Project(Vec3 vector, Vec3 onto) {
    const Vec3 direction = Normalized(onto);
    return direction * glm::dot(vector, direction);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    return vector - Project(vector, normal);
}

float Angle(Vec3 a, Vec3 b) {
    a = Normalized(a);
    b = Normalized(b);
    if (a == Vec3{} || b == Vec3{}) return 0;
    // atan2 stays accurate near 0 and 180 degrees, where the acos of a dot product loses digits.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat between = glm::conjugate(a) * b;
    // A quaternion holds half the angle, and q and -q are the same rotation; abs picks the turn of
    // at most 180 degrees.
    return glm::degrees(2 *
                        std::atan2(glm::length(Vec3(between.x, between.y, between.z)), std::abs(between.w)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat FromEuler(Vec3 degrees) {
    // The axes are of unit length already.
    const auto about = [](float angle, Vec3 axis) { return glm::angleAxis(glm::radians(angle), axis); };
    return about(degrees.y, kUp) * about(degrees.x, kRight) * about(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so the pitch stays within 90 degrees of level. A pitch of 100
    // comes back as pitch 80 with yaw and roll 180: the same rotation, other angles.
    const float pitch = FullTurnDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one turn; call it yaw.
    if (level < 1e-4) return {pitch, FullTurnDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, FullTurnDegrees(std::atan2(forward.x, forward.z)),
            FullTurnDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3{} ? Quat(1, 0, 0, 0) : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(glm::cross(up, forward));
    // `forward` runs along `up`, or one of them is zero, so no sideways axis exists.
    if (right == Vec3{}) return FromToRotation(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    Vec3 axis = Normalized(glm::cross(from, to));
    // Opposite directions have no cross product, yet their half turn needs an axis; any
    // perpendicular one will do. kRight steps in when `from` is nearly vertical, as kUp would be
    // almost parallel to it.
    if (axis == Vec3{}) axis = ProjectOnPlane(std::abs(from.y) < 0.9f ? kUp : kRight, from);
    return AngleAxis(Angle(from, to), axis);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // A gap of 90 degrees with a limit of 30 gives t = 1/3. A negative limit clamps to t = 0 and
    // stays put, whereas MoveTowards would step away.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

bool Bounds::Contains(Vec3 point) const {
    return Overlaps({point, point});
}

bool Bounds::Overlaps(const Bounds& other) const {
    // Boxes that only touch do overlap; a default, empty box has its infinite corners reversed and
    // overlaps nothing.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(Vec3 point) {
    Include({point, point});
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The centre between opposite infinities would be NaN.
    if (IsEmpty()) return {};
    Vec3 size;
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(matrix[axis])) * Size()[axis];
    return Around(matrix * Vec4(Center(), 1), size);
}

}  // namespace varuk
