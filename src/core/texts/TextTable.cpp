/*
 * Builds a map from text ID to row out of the JSON files in the asset's folder. Load parses each
 * sheet and hands its rows to AddRow, which stores one text per language and reports duplicates,
 * gaps and tokens that differ between languages. TextIds offers the same lookup as a set of valid
 * names.
 */
#include "core/texts/TextTable.h"

#include <set>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/content/Json.h"

namespace varuk {
namespace {

/// The items of a list, or the values of a map.
std::vector<Node> MembersOf(const Node& node) {
    std::vector<Node> members(node.Items().begin(), node.Items().end());
    // A map's keys are dropped, since a row takes its ID from its StringID.
    for (const Node::Entry& entry : node.Entries()) members.push_back(entry.value);
    return members;
}

/// The names in braces, such as "{value}", that callers replace.
std::set<std::string_view> TokensOf(std::string_view text) {
    std::set<std::string_view> tokens;
    for (auto close = text.find('}'); close != text.npos; close = text.find('}', close + 1)) {
        // In "a {b} c}" the brace before the first close is '{' and gives "{b}"; before the second
        // it is '}' and gives nothing. For a '}' at 0, `close - 1` wraps round and the whole text
        // is searched, which `open < close` then rejects.
        const auto open = text.find_last_of("{}", close - 1);
        if (open < close && text[open] == '{') tokens.insert(text.substr(open, close - open + 1));
    }
    return tokens;
}

}  // namespace

VARUK_REGISTER(TextTable);

const std::string* TextTable::Find(std::string_view textId, Language language) const {
    const auto row = rows.find(textId);
    // Points into the map, so it is valid only as long as the table. An empty text is still
    // returned, not null.
    return row == rows.end() ? nullptr : &row->second.texts.at(static_cast<std::size_t>(language));
}

void TextTable::Load(const Node&, Reader& reader) {
    for (const auto& [path, text] : GetContent().GetFiles()) {
        // The slash keeps out folders whose names merely begin with the ID.
        if (!path.starts_with(Id() + "/") || !path.ends_with(".json")) continue;
        const Node sheet = ParseJson(text, path, GetContent().GetProblems());
        if (sheet.IsScalar()) reader.Expected(sheet, "a list of rows");
        for (const Node& row : MembersOf(sheet)) AddRow(row, reader);
    }
}

void TextTable::AddRow(const Node& row, Reader& reader) {
    if (!row.IsMap()) return reader.Expected(row, "a row");
    const std::string& textId = row["StringID"].Text();
    if (textId.empty()) return;

    const auto [place, isNew] = rows.try_emplace(textId, Row{{}, row.Where()});
    Row& kept = place->second;
    // The first row with an ID stays, and later ones are reported and dropped.
    if (!isNew) {
        return reader.Report(
            row, fmt::format("There's a duplicate in LanguageLibrary with StringID '{}', first at {}:{}",
                             textId, *kept.source.file, kept.source.line));
    }
    // English is the first enumerator, so its text is in place before the others are compared with
    // it.
    for (const Language language : EnumValues<Language>()) {
        const std::string_view column = EnumName(language);
        const std::string& text = kept.texts[static_cast<std::size_t>(language)] = row[column].Text();
        if (text.empty()) {
            reader.Report(row, fmt::format("the text \"{}\" is missing in {}", textId, column));
        } else if (TokensOf(text) != TokensOf(kept.texts.front())) {
            reader.Report(
                row, fmt::format("the text \"{}\" has other tokens in {} than in English", textId, column));
        }
    }
}

const NameSet& TextIds() {
    static const NameSet set{"text", [](const Content& content, std::string_view textId) {
                                 const auto* table = content.Find<TextTable>(TextTable::kId);
                                 return table && table->Find(textId, Language::English);
                             }};
    return set;
}

}  // namespace varuk
