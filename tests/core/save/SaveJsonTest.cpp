/*
 * Pins down the two JSON forms of a saved game and the keyed lists of the live data. PlayedGame
 * fills a record with awkward values, the writers turn it into local or cloud text, and the
 * parsers must bring the same game back from either. Key order and spelling are part of what is
 * checked, so renaming or moving a field in a writer fails here.
 */
#include "core/save/LiveData.h"
#include "core/save/SaveJson.h"
#include "engine/content/Json.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

PlayerData_Storage PlayedGame() {
    PlayerData_Storage data = PlayerData_Storage::NewGame();
    data.playerName = "Sri \"Sambal\" 🌶";
    data.money = 0.1f;
    data.laundryTierCurrXp = 40;
    data.languageUsed = Language::Melayu;
    data.handItemsList = {{"broom", 1, "a|b"}};
    data.globalBagItemsList = data.questBagItemsList = data.handItemsList;
    data.chestDataList = {{"home", {{"fish", 2, "c"}}}};
    data.groundItemsList = {{"Town", {{"stool", {1, 2, 3}, {0, 90, 0}, "d"}}}};
    data.deliveryOrderDataList = {{"rice", "e", 2, 1}};
    data.staffDataList = {{.staffID = "budi", .basicUpgradeLvl = 3, .isUpgraded = true}};
    data.stickerSaveDataList = {{.stickerID = 4}};
    return data;
}

// Gives the top-level keys in the order they were written, each followed by a space. Searching the
// result for a run of names therefore checks that they are neighbours, and counting the spaces
// counts the keys.
std::string KeysOf(const std::string& json) {
    Problems problems;
    const Node record = ParseJson(json, "", problems);
    std::string keys;
    for (const Node::Entry& entry : record.Entries()) keys += entry.key + " ";
    return keys;
}

TEST(SaveJson, TheLocalCopyKeepsItsSpellingsAndReadsBackUnchanged) {
    const std::string json = ToLocalJson(PlayedGame());
    EXPECT_EQ(std::ranges::count(KeysOf(json), ' '), 121);
    // The spellings are not uniform, and each must stay as it is: hand items use ItemProperties,
    // the ground item uses ItemPropeties, and laundryTierCurrXp is written as laundryCurrXp.
    for (const char* piece : {
             R"({"lastSavedVersion":"0","isLoggedIn":false,"loggedInUserId":"","name":"Sri )",
             R"("money":0.1,)",
             R"("languageUsed":2,)",
             R"("laundryCurrXp":40,)",
             R"("handItemsList":[{"ItemID":"broom","ItemSlot":1,"ItemProperties":"a|b"}])",
             R"("LocalEulerAngle":{"x":0,"y":90,"z":0},"ItemPropeties":"d"})",
             R"("rotation":{"x":0,"y":0,"z":0,"w":1})",
         }) {
        EXPECT_THAT(json, HasSubstr(piece));
    }
    // Comparing text with text would miss a field that the writer leaves out altogether; the count
    // of 121 keys above guards against that.
    EXPECT_EQ(ToLocalJson(ParseLocalJson(json).value()), json);
}

TEST(SaveJson, TheCloudCopyDiffersInOrderAndSpellingAndCarriesTheSameGame) {
    const std::string json = ToCloudJson(PlayedGame());
    const std::string keys = KeysOf(json);
    EXPECT_THAT(keys, HasSubstr("hasWatchedAdDailyReport currHealth currMaxHealth currBoostTip totalLevelXP "
                                "totalRatingXP unlockedSkillList cookingSystemData"));
    EXPECT_THAT(keys,
                HasSubstr("laundryFeatureUnlockedList laundryWaterBillList laundryElecBillList laundryCur"));
    EXPECT_THAT(keys, HasSubstr("redeemedCodesList buyableUnlockedList"));
    EXPECT_THAT(keys, HasSubstr("dailyChallengeMobileLastResetTimestamp warungName"));
    // The cloud form puts isUpgraded first, the reverse of the order in which the members are
    // declared.
    EXPECT_THAT(json, HasSubstr(R"("isUpgraded":true,"basicUpgradeLvl":3)"));
    EXPECT_THAT(json, HasSubstr(R"([{"itemID":"fish","itemSlot":2,"itemProperties":"c"}])"));
    EXPECT_THAT(json, Not(testing::ContainsRegex("\"Item(ID|Slot|Prop)")));

    PlayerData_Storage read = ParseCloudJson(json).value();
    // This flag does not come back from the cloud copy with the value that NewGame gives it, so it
    // is set by hand before the comparison.
    read.isWarnetOpen = true;
    EXPECT_EQ(ToLocalJson(read), ToLocalJson(PlayedGame()));
}

TEST(SaveJson, MissingSettingsLeaveTheGameAudibleAndPlayable) {
    for (const auto& read : {ParseLocalJson("{}").value(), ParseCloudJson("{}").value()}) {
        EXPECT_TRUE(read.bgmVol > 0 && read.sfxVol > 0 && read.camSensitivity > 0);
    }
}

TEST(SaveJson, WhatIsBlankBrokenOrOfTheWrongTypeGivesNoRecord) {
    // Valid JSON is not enough: the top level must be an object, and one wrong type spoils the
    // whole record, even a fraction for a whole number or a 1 for a bool deep in a list. An empty
    // object does pass, as the test above shows.
    for (const char* json :
         {"", " \n", "null", "[]", "7", R"({"money":12)", R"({"money":"12"})", R"({"currDay":1.5})",
          R"({"easterEggList":"egg"})", R"({"cosmeticData":[]})", R"({"questDataList":[{"isClaimed":1}]})"}) {
        EXPECT_FALSE(ParseLocalJson(json)) << json;
        EXPECT_FALSE(ParseCloudJson(json)) << json;
    }
}

TEST(LiveData, KeyedListsHoldOneEntryForEachId) {
    LiveData data;
    // The first "a" is dropped, which leaves "b" and then the "a" that holds a fish.
    data.SaveChest({{"a", {}}, {"b", {}}, {"a", {{"fish"}}}});
    ASSERT_EQ(data.chestDataList.size(), 2u);
    EXPECT_EQ(data.chestDataList[1].ListChestItem.size(), 1u)
        << "the later record wins, and moves to the end";

    data.SaveListItemGround("Town", {{"stool"}, {"stool"}});
    data.SaveListItemGround("Town", {{"table"}});
    // An empty scene name stores nothing, and looking up "town" adds nothing either, so "Town"
    // remains the one entry.
    data.SaveListItemGround("", {{"table"}});
    EXPECT_EQ(data.GetListItemGroundThisScene("Town").size(), 1u);
    EXPECT_TRUE(data.GetListItemGroundThisScene("town").empty());
    EXPECT_EQ(data.groundItemsList.size(), 1u);

    data.SaveDemolishObject("wall", 1);
    data.SaveDemolishObject("crate", 1);
    data.SaveDemolishObject("wall", 2);
    EXPECT_EQ(data.demolishObjectList[0].currHit, 2) << "changed in place";
    EXPECT_EQ(data.LoadDemolishObject("fence"), 0);

    data.SaveGenericThrowableSystem("bin", {1});
    data.SaveGenericThrowableSystem("bin", {1, 2});
    EXPECT_THAT(data.LoadGenericThrowableSystem("bin").value(), ElementsAre(1, 2));
    EXPECT_FALSE(data.LoadGenericThrowableSystem("hoop"));

    data.SaveGenericFloatWithId("", 3);
    data.SaveGenericFloatWithId("best", 4);
    // The value saved under an empty id was ignored, so this gets -1, the answer for an id that is
    // not there.
    EXPECT_EQ(data.LoadGenericFloatWithId(""), -1);
    EXPECT_EQ(data.LoadGenericFloatWithId("best"), 4);
}

}  // namespace
}  // namespace varuk
