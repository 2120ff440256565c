/*
 * Converts field values to `Vec4` and back through a table with one entry per type that can be
 * animated. FieldAccess::For finds the entry by the field's type, and Channel::IsStepped asks it
 * whether a field jumps between keys.
 */
#include "engine/animation/Channel.h"

#include "engine/content/Codec.h"

namespace varuk {
namespace {

template <class T>
Vec4 Widen(T value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return {static_cast<float>(value), 0, 0, 0};
    } else if constexpr (std::is_same_v<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else {
        // Components that the type lacks stay 0, so a `Vec2` of (3, 4) becomes (3, 4, 0, 0).
        Vec4 wide{0};
        for (int i = 0; i < T::length(); ++i) wide[i] = value[i];
        return wide;
    }
}

template <class T>
T Narrow(Vec4 value) {
    // Covers `bool` as well as `int`, rounding to the nearest whole number: 2.6 becomes 3, and 0.4
    // becomes false.
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::lround(value.x));
    } else if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {value.x, value.y, value.z, value.w};
    } else {
        return T(value);
    }
}

template <class T>
FieldAccess AccessTo() {
    return {typeid(T),
            [](const Node& node, Reader& reader) {
                T value{};
                reader.Read(node, value);
                return Widen(value);
            },
            [](const void* field) { return Widen(*static_cast<const T*>(field)); },
            [](void* field, Vec4 value) { *static_cast<T*>(field) = Narrow<T>(value); },
            std::is_integral_v<T>};
}

}  // namespace

const FieldAccess* FieldAccess::For(const FieldInfo& field) {
    // Static, so the pointers handed out stay valid after the call.
    static const FieldAccess kAll[] = {AccessTo<float>(), AccessTo<bool>(), AccessTo<int>(),
                                       AccessTo<Vec2>(),  AccessTo<Vec3>(), AccessTo<Vec4>(),
                                       AccessTo<Color>()};
    for (const FieldAccess& access : kAll) {
        if (access.type == field.type->id) return &access;
    }
    return nullptr;
}

bool Channel::IsStepped() const {
    if (kind != Kind::Field) return kind == Kind::Active;
    // Expects a component that has the field, of a type in the table; no instance is needed to
    // look it up.
    return FieldAccess::For(*component->FindField(name, nullptr).info)->isStepped;
}

}  // namespace varuk
