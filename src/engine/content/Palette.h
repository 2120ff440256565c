#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/content/Asset.h"

namespace varuk {

/// Named colours. The names of all palettes form one set, usable wherever content gives a colour.
class Palette : public Asset {
public:
    static void Describe(Type<Palette>& type);

    static std::optional<Color> Find(const Content& content, std::string_view name);
    static std::vector<std::string_view> Names(const Content& content);

    void Validate(Validation& validation) const override;

private:
    std::map<std::string, Color, std::less<>> colors;
};

}  // namespace varuk
