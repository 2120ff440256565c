/*
 * Turns a save into its local or cloud text and back. Both directions share one node tree: the
 * cloud writer edits the tree after the codec has built it, and the cloud parser edits it before
 * the reader fills the data, so the record types know just the local spelling. The edits are
 * chosen by the key that a record stands under.
 */
#include "core/save/SaveJson.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/base/Log.h"
#include "engine/content/Json.h"
#include "engine/content/Type.h"

namespace varuk {
namespace {

using Entries = std::vector<Node::Entry>;

// All that sets the cloud copy apart from the local one is in this file.

struct Spelling {
    std::string_view local;
    std::string_view cloud;
};

constexpr Spelling kSlotKeys[] = {
    {"ItemID", "itemID"}, {"ItemSlot", "itemSlot"}, {"ItemProperties", "itemProperties"}};
// The local key lacks an "r" and must stay so to match stored games; the cloud key is spelled in
// full.
constexpr Spelling kGroundKeys[] = {{"ItemID", "itemID"}, {"ItemPropeties", "itemProperties"}};
constexpr std::string_view kSlotLists[] = {"handItemsList", "globalBagItemsList", "questBagItemsList",
                                           "ListChestItem"};

// These list keys are themselves spelled alike in both copies, so one lookup serves both
// directions. An empty span means that nothing is respelled.
std::span<const Spelling> SpellingsIn(std::string_view list) {
    if (list == "groundItemList") return kGroundKeys;
    if (std::ranges::count(kSlotLists, list) > 0) return kSlotKeys;
    return {};
}

Entries::iterator FindKey(Entries& entries, std::string_view key) {
    return std::ranges::find(entries, key, &Node::Entry::key);
}

// A missing key is passed over, which lets a cloud text without it still be read.
void Respell(Entries& entries, std::string_view from, std::string_view to) {
    if (const auto found = FindKey(entries, from); found != entries.end()) found->key = to;
}

// The anchor must be present, since the position one past it is used unchecked.
void InsertAfter(Entries& entries, std::string_view anchor, Node::Entry entry) {
    entries.insert(FindKey(entries, anchor) + 1, std::move(entry));
}

void MoveAfter(Entries& entries, std::string_view anchor, std::string_view key) {
    const auto found = FindKey(entries, key);
    // Copied before the erase, which invalidates the iterator; the anchor is then looked up
    // afresh. Both keys must be present.
    const Node::Entry moved = *found;
    entries.erase(found);
    InsertAfter(entries, anchor, moved);
}

/// Changes one record, given the key that it or its list stands under; that of the whole save is empty.
using RecordEdit = void (*)(Entries& record, std::string_view under);

void EditForCloud(Entries& record, std::string_view under) {
    for (const Spelling& key : SpellingsIn(under)) Respell(record, key.local, key.cloud);
    if (under == "staffDataList") MoveAfter(record, "isUpgraded", "basicUpgradeLvl");
    if (!under.empty()) return;

    record.erase(FindKey(record, "randomizedRedeemCodesList"));
    record.erase(FindKey(record, "isWarnetOpen"));
    // Each move anchors on the key placed by the one before, so the order of these lines matters.
    // The result runs currBoostTip, totalLevelXP, totalRatingXP, unlockedSkillList.
    MoveAfter(record, "currBoostTip", "totalLevelXP");
    MoveAfter(record, "totalLevelXP", "totalRatingXP");
    MoveAfter(record, "totalRatingXP", "unlockedSkillList");
    InsertAfter(record, "laundryFeatureUnlockedList", {"laundryWaterBillList", Node::List({})});
    // Needs the water list inserted just above as its anchor.
    InsertAfter(record, "laundryWaterBillList", {"laundryElecBillList", Node::List({})});
}

// Undoes the spelling alone. Moved keys stay where they are, the two bill lists are passed over as
// unknown, and the two erased keys read as missing.
void EditFromCloud(Entries& record, std::string_view under) {
    for (const Spelling& key : SpellingsIn(under)) Respell(record, key.cloud, key.local);
}

// Works from the innermost records outwards. A list hands its own key down to its items, so a slot
// in "handItemsList" is edited under that name.
Node EditRecords(const Node& node, RecordEdit edit, std::string_view under = "") {
    if (node.IsList()) {
        std::vector<Node> items;
        for (const Node& item : node.Items()) items.push_back(EditRecords(item, edit, under));
        return Node::List(std::move(items));
    }
    if (!node.IsMap()) return node;
    Entries record;
    for (const Node::Entry& entry : node.Entries()) {
        record.push_back({entry.key, EditRecords(entry.value, edit, entry.key)});
    }
    edit(record, under);
    return Node::Map(std::move(record));
}

PlayerData_Storage ValuesOfMissingKeys() {
    const PlayerData_Storage fresh = PlayerData_Storage::NewGame();
    // Starts from the plain initial values, so that a key missing from an old save does not bring
    // in the rest of a new game's progress. Keys that are present overwrite these.
    PlayerData_Storage data;
    data.bgmVol = fresh.bgmVol;
    data.sfxVol = fresh.sfxVol;
    data.camSensitivity = fresh.camSensitivity;
    data.graphicQuality = fresh.graphicQuality;
    data.resolution = fresh.resolution;
    data.npcComplexity = fresh.npcComplexity;
    data.headBob = fresh.headBob;
    data.warungName = fresh.warungName;
    return data;
}

std::optional<PlayerData_Storage> Parse(std::string_view json, RecordEdit edit) {
    // Blank text returns without a warning, as it means no save rather than a broken one.
    if (json.find_first_not_of(" \t\r\n") == json.npos) return std::nullopt;
    PlayerData_Storage data = ValuesOfMissingKeys();
    Problems problems;
    Reader reader(problems, Purpose::Storage);
    const Node node = ParseJson(json, "save", problems);
    if (node.IsMap()) {
        reader.Read(edit ? EditRecords(node, edit) : node, data);
    } else if (problems.IsEmpty()) {
        reader.Expected(node, "a saved game");
    }
    // One problem rejects the whole save, so half-read data never reaches the caller.
    if (problems.IsEmpty()) return data;
    Log::Warning("ERROR PARSE JSON, RETURNING NULL CLASS {}", fmt::join(problems.Lines(), "; "));
    return std::nullopt;
}

}  // namespace

std::string ToLocalJson(const PlayerData_Storage& data) {
    return ToJson(data);
}

std::optional<PlayerData_Storage> ParseLocalJson(std::string_view json) {
    return Parse(json, nullptr);
}

std::string ToCloudJson(const PlayerData_Storage& data) {
    return FormatJson(EditRecords(Codec<PlayerData_Storage>::Write(data, Purpose::Storage), EditForCloud));
}

std::optional<PlayerData_Storage> ParseCloudJson(std::string_view json) {
    return Parse(json, EditFromCloud);
}

}  // namespace varuk
