#pragma once

#include <array>
#include <map>

#include "core/texts/Language.h"
#include "engine/content/Asset.h"

namespace varuk {

/// Every text for the player, in every language. Its ID is a folder of the content, and each JSON file there
/// is a sheet of rows; see docs/texts.md.
class TextTable : public Asset {
public:
    /// The one that the game reads.
    static constexpr std::string_view kId = "LanguageLibrary/Language JSON Varuk";

    /// Null when no row has that ID.
    const std::string* Find(std::string_view textId, Language language) const;

private:
    struct Row {
        std::array<std::string, kLanguageCount> texts;
        Source source;
    };

    void Load(const Node& node, Reader& reader) override;
    void AddRow(const Node& row, Reader& reader);

    std::map<std::string, Row, std::less<>> rows;
};

/// For fields and operations that hold a text's ID: `type.Field("hint", &Door::hint).Names(TextIds())`.
const NameSet& TextIds();

}  // namespace varuk
