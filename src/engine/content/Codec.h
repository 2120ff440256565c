#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/content/TypeInfo.h"

// `Codec<T>` reads and writes values of type T. A class with a `Describe` function has one already; to give
// another type its own spelling, specialise `Codec` by deriving from `CodecInSource` and define the two
// functions in a source file.
namespace varuk {

template <class T>
class Type;

/// The description of a class, made on first use; defined in Type.h.
template <class T>
const TypeInfo& TypeOf();

template <class T>
struct CodecInSource {
    static void Read(T& value, const Node& node, Reader& reader);
    static Node Write(const T& value, Purpose purpose);
};

/// Declares that a source file defines `CodecInSource<T>::Read` and `Write` as explicit specialisations.
#define VARUK_CODEC(T)                                                       \
    template <>                                                              \
    void CodecInSource<T>::Read(T& value, const Node& node, Reader& reader); \
    template <>                                                              \
    Node CodecInSource<T>::Write(const T& value, Purpose purpose);           \
    template <>                                                              \
    struct Codec<T> : CodecInSource<T> {}

VARUK_CODEC(bool);
VARUK_CODEC(int);
VARUK_CODEC(std::int64_t);
VARUK_CODEC(float);
VARUK_CODEC(double);
VARUK_CODEC(std::string);
/// `[x, y, z]` or `{x: ..., y: ..., z: ...}`; in content one number stands for all.
VARUK_CODEC(Vec2);
VARUK_CODEC(Vec3);
VARUK_CODEC(Vec4);
/// Euler angles `[pitch, yaw, roll]`, one number for a yaw alone, or `{x, y, z, w}`.
VARUK_CODEC(Quat);
/// `"#rrggbb"`, a palette name, `[r, g, b, a]` or `{r, g, b, a}`; `leaf*0.8` shades and `leaf@0.5` fades.
VARUK_CODEC(Color);
/// `[[time, value], ...]`, `{smooth: [[time, value], ...]}`, or one number for a constant.
VARUK_CODEC(Curve);
/// `[[time, colour], ...]`, or one colour for a constant.
VARUK_CODEC(Gradient);
/// The data as it stands, for a reader that comes later.
VARUK_CODEC(Node);

template <class T>
inline constexpr ValueType kValueType{
    typeid(T),
    [](void* value, const Node& node, Reader& reader) {
        Codec<T>::Read(*static_cast<T*>(value), node, reader);
    },
    [](const void* value, Purpose purpose) {
        return Codec<T>::Write(*static_cast<const T*>(value), purpose);
    },
};

namespace detail {
void ReadEnum(int& value, std::span<const std::string_view> names, const Node& node, Reader& reader);
Node WriteEnum(int value, std::string_view name, Purpose purpose);
/// The list's items. In content, a lone scalar or map stands for a list of one.
std::span<const Node> ItemsOf(const Node& node, Reader& reader);
}  // namespace detail

/// Described records.
template <class T>
struct Codec {
    static_assert(
        requires { &T::Describe; }, "this type has neither a Describe function nor a Codec");

    static void Read(T& value, const Node& node, Reader& reader) { TypeOf<T>().Read(&value, node, reader); }
    static Node Write(const T& value, Purpose purpose) { return TypeOf<T>().Write(&value, purpose); }
};

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const Node& node, Reader& reader) {
        int number = static_cast<int>(value);
        detail::ReadEnum(number, detail::kEnumNames<E>, node, reader);
        value = static_cast<E>(number);
    }
    static Node Write(E value, Purpose purpose) {
        return detail::WriteEnum(static_cast<int>(value), EnumName(value), purpose);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Node& node, Reader& reader) {
        values.clear();
        for (const Node& item : detail::ItemsOf(node, reader)) {
            T value{};
            reader.Read(item, value);
            values.push_back(std::move(value));
        }
    }
    static Node Write(const std::vector<T>& values, Purpose purpose) {
        std::vector<Node> items;
        for (const T& value : values) items.push_back(Codec<T>::Write(value, purpose));
        return Node::List(std::move(items));
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& values, const Node& node, Reader& reader) {
        if (node.Items().size() != N) return reader.Expected(node, "a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i) reader.Read(node.Items()[i], values[i]);
    }
    static Node Write(const std::array<T, N>& values, Purpose purpose) {
        return Codec<std::vector<T>>::Write({values.begin(), values.end()}, purpose);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, Reader& reader) {
        if (node.IsNull()) return value.reset();
        reader.Read(node, value ? *value : value.emplace());
    }
    static Node Write(const std::optional<T>& value, Purpose purpose) {
        return value ? Codec<T>::Write(*value, purpose) : Node{};
    }
};

/// Maps whose keys are texts or enums.
template <class K, class T, class Less>
struct Codec<std::map<K, T, Less>> {
    static void Read(std::map<K, T, Less>& values, const Node& node, Reader& reader) {
        if (!node.IsMap() && !node.IsNull()) return reader.Expected(node, "a map");
        values.clear();
        for (const Node::Entry& entry : node.Entries()) {
            K key{};
            reader.Read(Node::Scalar(Node::Kind::Plain, entry.key, entry.source), key);
            reader.Read(entry.value, values[key]);
        }
    }
    static Node Write(const std::map<K, T, Less>& values, Purpose purpose) {
        std::vector<Node::Entry> entries;
        for (const auto& [key, value] : values) {
            entries.push_back({Codec<K>::Write(key, purpose).Text(), Codec<T>::Write(value, purpose)});
        }
        return Node::Map(std::move(entries));
    }
};

}  // namespace varuk
