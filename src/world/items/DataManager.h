#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varuk {

class BuildItem;

/// The registry of items: every `BuildItem` entry of the content.
class DataManager {
public:
    /// Null, without complaint, for an ID that no item has; an old save may hold one.
    static const BuildItem* GetBuildItemData(std::string_view id);
    /// "I" to "V", and "-" for any other tier.
    static std::string_view MonsterTierRomanNumerals(int tier);
};

}  // namespace varuk
