/*
 * Stores a flat map of texts and integers as JSON, and recovers it after damage or an interrupted
 * write. Write moves a finished draft into place by renames and keeps the previous file as a copy.
 * Read tries the main file and then that copy, moves aside whichever does not parse, and leaves
 * the outcome in the recovery field.
 */
#include "engine/platform/KeyValueFile.h"

#include <charconv>

#include "engine/content/Json.h"

namespace varuk {
namespace {

std::optional<KeyValueFile::Values> Parse(const std::string& json) {
    Problems problems;
    const Node document = ParseJson(json, "", problems);
    if (!document.IsMap()) return std::nullopt;

    KeyValueFile::Values values;
    for (const Node::Entry& entry : document.Entries()) {
        const std::string& text = entry.value.Text();
        int number = 0;
        // The number must use up the whole text and fit an int: 12 passes, while 1.5 stops at the
        // point and makes the entire document count as damaged.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (entry.value.GetKind() == Node::Kind::Text) {
            values[entry.key] = text;
        } else if (error == std::errc{} && end == text.data() + text.size()) {
            values[entry.key] = number;
        } else {
            return std::nullopt;
        }
    }
    return values;
}

std::string Format(const KeyValueFile::Values& values) {
    const auto write = []<class T>(const T& value) { return Codec<T>::Write(value, Purpose::Storage); };
    std::vector<Node::Entry> entries;
    for (const auto& [key, value] : values) entries.push_back({key, std::visit(write, value)});
    return FormatJson(Node::Map(std::move(entries))) + "\n";
}

}  // namespace

KeyValueFile::KeyValueFile(std::shared_ptr<Folder> folder, std::string fileName)
    : folder(std::move(folder)), name(std::move(fileName)), copyName(name + ".last-good") {}

KeyValueFile::Values KeyValueFile::Read() {
    recovery = Recovery::None;
    if (auto values = ReadOrSetAside(name)) return *values;
    // The file may also be merely missing, when a write stopped between its two renames.
    auto values = ReadOrSetAside(copyName);
    // A damaged main file has left StartedEmpty here, which a good copy turns into
    // UsedLastGoodCopy. A missing one leaves None, so nothing is reported.
    if (values && recovery != Recovery::None) recovery = Recovery::UsedLastGoodCopy;
    return values.value_or(Values{});
}

std::optional<KeyValueFile::Values> KeyValueFile::ReadOrSetAside(const std::string& fileName) {
    if (!folder->Has(fileName)) return std::nullopt;
    auto values = Parse(folder->Read(fileName));
    if (!values) {
        const std::string aside = folder->FreeName(name + ".damaged");
        folder->Rename(fileName, aside);
        Log::Warning("{} is damaged, and has been set aside as {}", fileName, aside);
        recovery = Recovery::StartedEmpty;
    }
    return values;
}

// Unlike Read, this leaves a damaged copy where it is and does not touch the recovery state.
KeyValueFile::Values KeyValueFile::ReadLastGood() const {
    return folder->Has(copyName) ? Parse(folder->Read(copyName)).value_or(Values{}) : Values{};
}

void KeyValueFile::Write(const Values& values) const {
    const std::string draft = folder->WriteDraft(name, Format(values));
    // After a damaged main file was set aside there is nothing to rename, so the older good copy
    // survives this write.
    if (folder->Has(name)) folder->Rename(name, copyName);
    folder->Rename(draft, name);
    folder->Sync(".");
}

}  // namespace varuk
