#pragma once

#include <utility>
#include <vector>

#include "business/upgrades/BusinessUpgradeManager.h"
#include "engine/base/Math.h"

namespace varuk::campaign {

/// Where the tables go, on the dining floor of each area, apart enough that every stool stands free.
inline const std::pair<BusinessRoomIDEnum, Vec2> kTableSpots[] = {
    {BusinessRoomIDEnum::Default, {1.6f, 8.3f}}, {BusinessRoomIDEnum::Area2, {-7.35f, 7.5f}},
    {BusinessRoomIDEnum::Area2, {-7.35f, 9.8f}}, {BusinessRoomIDEnum::Area3, {6.6f, 7.3f}},
    {BusinessRoomIDEnum::Area3, {6.6f, 9.9f}},
};

/// What a quest of a chain asks, once its giver has handed it over.
enum class Task { Talk, WalkTo, HandOverFish, Pay, Sleep, Fight };
struct Quest {
    const char* id;
    Task task;
    /// Where to walk, or how many packs to hand over.
    const char* where = "";
    int packs = 0;
    /// The answer to give, where the giver offers some.
    const char* answer = "";
};
/// Pak Darto's chain, which ends the first chapter with the fight on the football field.
inline const Quest kChapterOne[] = {
    {"Story1-1", Task::Talk},
    {"Story1-2", Task::WalkTo, "35.5 0 16"},
    {"Story1-3", Task::HandOverFish, "", 1},
    {"Story1-4", Task::Talk},
    {"Story1-5", Task::Pay},
    {"Story1-6", Task::Sleep},
    {"Story1-7", Task::WalkTo, "-18.4 0 -9"},
    {"Story1-8", Task::HandOverFish, "", 1},
    {"Story1-9", Task::HandOverFish, "", 2},
    {"Story1-10", Task::Pay},
    {"Story1-11", Task::WalkTo, "-27 0 4.2"},
    {"Story1-12", Task::Sleep},
    {"Story1-13", Task::WalkTo, "-18.4 0 -9"},
    {"Story1-14", Task::Talk, "", 0, "I'll face him."},
    {"Story1-15", Task::Fight},
};
/// Opa Han's errands in the old town: each a place to walk into, and a boss who waits there.
struct Errand {
    const char* quest;
    const char* boss;
    std::vector<const char*> way;
};
inline const Errand kOldTown[] = {
    {"old-town-1", "Si Popcorn", {"24 0 1"}},
    {"old-town-2", "Mas Minuman", {"11 0 -22"}},
    {"old-town-3", "Bang Sendal", {"-12 0 1.5", "-24 0 1.5"}},
    {"old-town-4", "Bang Banteng", {"-4 0 -2"}},
    {"old-town-5", "Juragan Sambal", {"-6 0 -20"}},
};

/// The areas in the order in which they are built.
inline constexpr std::pair<BusinessRoomIDEnum, const char*> kAreas[] = {{BusinessRoomIDEnum::Area2, "Area2"},
                                                                        {BusinessRoomIDEnum::Area3, "Area3"},
                                                                        {BusinessRoomIDEnum::Area4, "Area4"}};
/// The stations that have tiers to buy, by their names in the apps.
inline constexpr std::pair<BusinessFeatureIDEnum, const char*> kStations[] = {
    {BusinessFeatureIDEnum::Sambel, "Sambel"},
    {BusinessFeatureIDEnum::Takeaway, "Takeaway"},
    {BusinessFeatureIDEnum::CoolerBox, "CoolerBox"},
    {BusinessFeatureIDEnum::RiceStockingShelf, "RiceStockingShelf"},
    {BusinessFeatureIDEnum::AssemblingDesk, "AssemblingDesk"},
    {BusinessFeatureIDEnum::RiceCooker, "RiceCooker"},
    {BusinessFeatureIDEnum::FryingPan, "FryingPan"},
};

/// The staff in the order in which a newcomer can afford and needs them.
struct Hire {
    const char* id;
    const char* nameText;
};
inline constexpr Hire kHires[] = {
    {"staff-cook", "staff-cook-name"},
    {"staff-platter", "staff-platter-name"},
    {"staff-sambal", "staff-sambal-name"},
    {"staff-server", "staff-server-name"},
};

}  // namespace varuk::campaign
