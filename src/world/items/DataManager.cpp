/*
 * Finds items by ID in the current world's content, and writes tiers as Roman numerals.
 */
#include "world/items/DataManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "world/items/BuildItem.h"

namespace varuk {

const BuildItem* DataManager::GetBuildItemData(std::string_view id) {
    return World::Current().GetContent().Find<BuildItem>(id);
}

std::string_view DataManager::MonsterTierRomanNumerals(int tier) {
    constexpr std::string_view kNumerals[] = {"I", "II", "III", "IV", "V"};
    // Tier 1 reads index 0 and tier 5 index 4; 0, 6 and negatives give "-".
    return tier >= 1 && tier <= std::ssize(kNumerals) ? kNumerals[tier - 1] : "-";
}

}  // namespace varuk
