#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/platform/Folder.h"

namespace varuk {

/// What had to be done about a damaged file. The player should hear of anything but `None`.
enum class Recovery {
    None,
    UsedLastGoodCopy,
    StartedEmpty,  ///< there was no good copy
};

/// A JSON object of texts and integers in a file that survives failures: wherever a write stops, the next
/// read gives the old values or the new. The last good copy is kept, and a damaged file is never overwritten.
class KeyValueFile {
public:
    using Values = std::map<std::string, std::variant<std::string, int>, std::less<>>;

    KeyValueFile(std::shared_ptr<Folder> folder, std::string name);

    /// Sets damaged files aside. Both throw a `FileError` when the folder fails them.
    Values Read();
    void Write(const Values& values) const;
    /// The values before the last write; none when that copy is missing or damaged.
    Values ReadLastGood() const;
    Folder& GetFolder() const { return *folder; }
    /// Of the last read.
    Recovery GetRecovery() const { return recovery; }

private:
    std::optional<Values> ReadOrSetAside(const std::string& fileName);

    std::shared_ptr<Folder> folder;
    std::string name;
    std::string copyName;
    Recovery recovery = Recovery::None;
};

/// The value under the key, if there is one of that type.
template <class T>
const T* FindValue(const KeyValueFile::Values& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace varuk
