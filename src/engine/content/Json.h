#pragma once

#include <string>
#include <string_view>

#include "engine/content/Codec.h"

namespace varuk {

/// The value in `text`, or a null node and a problem when it is broken.
Node ParseJson(std::string_view text, std::string fileName, Problems& problems);
/// The node as JSON on one line.
std::string FormatJson(const Node& node);

/// A described record as JSON: fields in their described order, enums as numbers, vectors as {"x", "y", "z"}.
template <class T>
std::string ToJson(const T& value) {
    return FormatJson(Codec<T>::Write(value, Purpose::Storage));
}

/// Reads `text` over `value`: missing keys and nulls keep what is there, and unknown keys are passed over.
/// Broken text or a value of the wrong type gives false and problems, and leaves `value` as it was.
template <class T>
[[nodiscard]] bool FromJson(std::string_view text, T& value, Problems& problems) {
    Problems found;
    const Node node = ParseJson(text, "JSON", found);
    if (found.IsEmpty() && node.IsNull()) found.Add({}, "there is no value");
    T result = value;
    Reader reader(found, Purpose::Storage);
    if (found.IsEmpty()) reader.Read(node, result);
    for (const std::string& line : found.Lines()) problems.Add({}, line);
    if (found.IsEmpty()) value = std::move(result);
    return found.IsEmpty();
}

}  // namespace varuk
