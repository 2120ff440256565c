/*
 * Loads a game with a small set of skills and achievements and checks buying, stacking, progress,
 * claiming and saving. Each test launches through LaunchWith, which prepares the stored player
 * data before the managers load it, and then acts on the managers directly. Money is the shared
 * thread: skills take it, claims add to it, and payments drive the achievement group. Expected
 * sums start from the 100 that LaunchWith stores.
 */
#include "business/delivery/DeliverySystem.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/skills/SkillManager.h"
#include "support/LoadedGameTest.h"

namespace varuk {
namespace {

using testing::ElementsAre;

// The entries are made for particular cases. MovementSpeed1 and MovementSpeed2 overlap in
// percentage, MovementSpeed3 needs both an earlier skill and a level, and the three achievements
// share one group with maximums of 10, 50 and 100.
constexpr const char* kManagers = R"(
    - from: Managers/SkillManager
      SkillManager:
        skillDataList:
          - {skillID: MovementSpeed1, skillDesc: skills-title, price: {buyPrice: 10},
             statBuff: [{type: MovementSpeed, valueType: Percentage, value: 5}, {type: MovementSpeed, value: 2}]}
          - {skillID: MovementSpeed2, skillDesc: skills-title, price: {buyPrice: 10},
             statBuff: {type: MovementSpeed, valueType: Percentage, value: 15}}
          - {skillID: MovementSpeed3, skillDesc: skills-title, price: {buyPrice: 10, levelRequiredToBuy: 5},
             requiresPreviousSkillUnlocked: true, skillUnlockedRequirement: [MovementSpeed2]}
          - {skillID: DecreaseDeliveryTime1, skillDesc: skills-title, price: {buyPrice: 10},
             statBuff: [{type: DecreaseItemDeliveryTime, value: 1.7}, {type: DecreaseItemDeliveryTime, valueType: Percentage, value: 50}]}
    - {from: Managers/DeliverySystem}
    - from: Managers/AchievementManager
      AchievementManager:
        listAchievementData:
          - {achievementID: achievementSpendMoney1, group: SpendMoney, achievementMax: 10, rewards: {RewardType: Kp, RewardAmount: 7}}
          - {achievementID: achievementSpendMoney2, group: SpendMoney, achievementMax: 50, rewards: {RewardType: Kp, RewardAmount: 1}}
          - {achievementID: achievementSpendMoney3, group: SpendMoney, achievementMax: 100, rewards: {RewardType: Kp, RewardAmount: 1}}
)";

class Progression : public LoadedGameTest {
protected:
    // The change runs after the money is set, so a test may replace the 100 as well as fill in
    // other fields.
    void LaunchWith(const std::function<void(PlayerData_Storage&)>& change = {}) {
        LaunchLoaded(kManagers, [&](PlayerData_Storage& stored) {
            stored.money = 100;
            if (change) change(stored);
        });
    }
    static SkillManager& Skills() { return *SkillManager::Existing(); }
    static AchievementManager& Achievements() { return *AchievementManager::Existing(); }
    // The id needs a save record, since the result is dereferenced unchecked. The tests ask for
    // ids listed in kManagers.
    static int Progress(AchievementID id) { return Achievements().GetSaveData(id)->progress; }
};

TEST_F(Progression, BonusesOfOneKindTakeTheStrongestAndKeepTheirForms) {
    LaunchWith();
    std::vector<SkillStatBuffTypeEnum> raised;
    Skills().OnTotalStatBuffChanged.Add(&roles, [&](SkillStatBuffTypeEnum type) { raised.push_back(type); });
    // The stronger skill is bought first, so the weaker one bought after it must not replace its
    // percentage.
    EXPECT_TRUE(Skills().BuySkill(SkillIDEnum::MovementSpeed2));
    EXPECT_TRUE(Skills().BuySkill(SkillIDEnum::MovementSpeed1));
    const std::vector<SkillStatBuff> totals = Skills().GetStatBuff(SkillStatBuffTypeEnum::MovementSpeed);
    // Percentages and flat values are kept apart. The percentages 15 and 5 give 15, not 20, and
    // the flat 2 stands beside it as a second total.
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0].valueType, SkillStatBuffValueType::Percentage);
    EXPECT_FLOAT_EQ(totals[0].value, 15);
    EXPECT_FLOAT_EQ(totals[1].value, 2);
    // Three matches the buffs listed by the two skills, one and two, although the 5 percent leaves
    // its total unchanged.
    EXPECT_EQ(raised.size(), 3u);
    EXPECT_FLOAT_EQ(Kp(), 80);
    EXPECT_FALSE(Skills().BuySkill(SkillIDEnum::MovementSpeed1)) << "twice";
    // This id is known to the enum but has no entry in kManagers.
    EXPECT_FALSE(Skills().BuySkill(SkillIDEnum::BuffPlayerXP1)) << "not on sale";
}

TEST_F(Progression, ASkillWaitsForTheOneBeforeAndForTheLevel) {
    LaunchWith();
    // MovementSpeed2 is not owned yet, so the required skill is missing.
    EXPECT_FALSE(Skills().BuySkill(SkillIDEnum::MovementSpeed3));
    EXPECT_TRUE(Skills().BuySkill(SkillIDEnum::MovementSpeed2));
    // The required skill is now owned and 90 is enough for the price, which leaves the level as
    // the reason to refuse.
    EXPECT_FALSE(Skills().BuySkill(SkillIDEnum::MovementSpeed3)) << "level 5 is asked for";
    // One purchase went through: 100 - 10 = 90. The two refusals took nothing.
    EXPECT_FLOAT_EQ(Kp(), 90);
}

TEST_F(Progression, LoadingReplacesTheBoughtSkillsAndPassesOverStrangers) {
    LaunchWith([](PlayerData_Storage& stored) {
        // The list holds a name that is no skill and a name given twice. Both must be passed over
        // without losing the entries after them.
        stored.unlockedSkillList = {"MovementSpeed2", "Flying", "MovementSpeed2", "MovementSpeed1"};
    });
    // The launch has already loaded this list. Loading it again must replace the skills, not
    // append to them, and keep the order of first appearance.
    Skills().LoadUnlockedSkills(Save().unlockedSkillList);
    EXPECT_THAT(Skills().SaveUnlockedSkills(), ElementsAre("MovementSpeed2", "MovementSpeed1"));
    Save().SaveAllData({.getAllData = true});
    EXPECT_THAT(Stored()->unlockedSkillList, ElementsAre("MovementSpeed2", "MovementSpeed1"));
}

TEST_F(Progression, ADeliverySkillTakesWholeDaysOffNewOrders) {
    // The skill comes from the save, so it is owned before the order is placed.
    LaunchWith([](PlayerData_Storage& stored) { stored.unlockedSkillList = {"DecreaseDeliveryTime1"}; });
    DeliverySystem::Existing()->AddItemOnDelivery("plastic-stool", 3);
    ASSERT_EQ(DeliverySystem::Existing()->Orders().size(), 1u);
    // The skill's flat bonus is 1.7, but the expected time is a whole 2: the fraction takes
    // nothing further off.
    EXPECT_EQ(DeliverySystem::Existing()->Orders()[0]->deliveryTime, 2);
}

TEST_F(Progression, TiersAdvanceTogetherAndEachStopsAtItsMaximum) {
    LaunchWith();
    // Eleven steps take the first tier one past its maximum of 10, while the other two still have
    // room and reach 11.
    for (int i = 0; i < 11; ++i) Achievements().AddAchievementProgress(AchievementGroup::SpendMoney, 1);
    EXPECT_EQ(Progress(AchievementID::achievementSpendMoney1), 10);
    EXPECT_EQ(Progress(AchievementID::achievementSpendMoney2), 11);
    EXPECT_EQ(Progress(AchievementID::achievementSpendMoney3), 11);
    // None of the listed achievements belongs to this group, so their progress must stay as it is.
    Achievements().AddAchievementProgress(AchievementGroup::UseMop, 5);
    EXPECT_EQ(Progress(AchievementID::achievementSpendMoney3), 11);
}

TEST_F(Progression, PaymentsCountRoundedHalfToEven) {
    LaunchWith();
    EXPECT_TRUE(Game().ReduceCurrency(MoneyType::Kp, 2.5f));
    EXPECT_TRUE(Game().ReduceCurrency(MoneyType::Kp, 3.5f));
    // Each payment is rounded to a whole number, with halves going to the even one: 2.5 counts 2
    // and 3.5 counts 4, which makes 6. Rounding halves up would give 7.
    EXPECT_EQ(Progress(AchievementID::achievementSpendMoney2), 6);
}

TEST_F(Progression, ADoneAchievementPaysOnceAndTheSaveKeepsIt) {
    LaunchWith([](PlayerData_Storage& stored) {
        // The first record is past its maximum of 10 and unclaimed, so it can be claimed at once.
        // The second names an achievement that is not listed.
        stored.achievementDataList = {{"achievementSpendMoney1", 12, false}, {"achievementGone", 3, true}};
    });
    EXPECT_FALSE(Achievements().Claim(AchievementID::achievementSpendMoney2)) << "not done";
    EXPECT_TRUE(Achievements().Claim(AchievementID::achievementSpendMoney1));
    EXPECT_FALSE(Achievements().Claim(AchievementID::achievementSpendMoney1));
    // The reward of 7 is added once to the 100.
    EXPECT_FLOAT_EQ(Kp(), 107);
    // The test asks for no save itself; the claimed mark must reach the stored data through the
    // claim.
    ASSERT_TRUE(Stored());
    // There is one record for each of the three listed achievements, including the two that the
    // save did not mention.
    EXPECT_EQ(Stored()->achievementDataList.size(), 3u) << "the unknown record is dropped";
    EXPECT_TRUE(Stored()->achievementDataList[0].claimed);
    // One claimed tier out of three leaves this count at 0.
    EXPECT_EQ(Achievements().GetAchievementGroupCompletedAmount(), 0);
}

}  // namespace
}  // namespace varuk
