/*
 * Looks colours up by name across the palettes of a Content as if they were one table, where the
 * first palette that has the name wins. Validate rejects a name that an earlier palette holds too,
 * so that the order does not decide a colour.
 */
#include "engine/content/Palette.h"

#include <fmt/format.h>

#include "engine/content/Content.h"

namespace varuk {

VARUK_REGISTER(Palette);

void Palette::Describe(Type<Palette>& type) {
    type.Field("colors", &Palette::colors).Required();
}

std::optional<Color> Palette::Find(const Content& content, std::string_view name) {
    for (const Palette* palette : content.All<Palette>()) {
        const auto found = palette->colors.find(name);
        if (found != palette->colors.end()) return found->second;
    }
    return std::nullopt;
}

std::vector<std::string_view> Palette::Names(const Content& content) {
    std::vector<std::string_view> names;
    for (const Palette* palette : content.All<Palette>()) {
        // The views point into the map keys, so they last no longer than the palettes do.
        for (const auto& [name, color] : palette->colors) names.push_back(name);
    }
    return names;
}

void Palette::Validate(Validation& validation) const {
    for (const Palette* other : GetContent().All<Palette>()) {
        // Stopping at itself compares each pair once: the later palette reports the clash.
        if (other == this) break;
        for (const auto& [name, color] : colors) {
            if (!other->colors.contains(name)) continue;
            validation.Reject(fmt::format("the palette \"{}\" has a colour \"{}\" too", other->Id(), name));
        }
    }
}

}  // namespace varuk
