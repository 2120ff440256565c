#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/content/TypeInfo.h"

namespace varuk {

/// One thing that a clip can drive. Whatever its type, its value travels as a `Vec4`.
struct Channel {
    enum class Kind {
        Position,
        Offset,  ///< the position, counted from where the object rests
        Rotation,
        Scale,
        Active,
        Morph,
        Field,
    };

    /// The object, as a path below the animated one; "." is that one itself.
    std::string path;
    Kind kind = Kind::Rotation;
    /// Of the morph or field.
    std::string name = {};
    const TypeInfo* component = nullptr;

    /// Whether the value jumps at its keys.
    bool IsStepped() const;
    bool operator==(const Channel&) const = default;
};

/// How the values of one type of described field are turned into a `Vec4` and back.
struct FieldAccess {
    const std::type_info& type;
    Vec4 (*parse)(const Node& node, Reader& reader);
    Vec4 (*get)(const void* field);
    void (*set)(void* field, Vec4 value);
    bool isStepped;

    /// Null for a type that cannot be animated.
    static const FieldAccess* For(const FieldInfo& field);
};

}  // namespace varuk
