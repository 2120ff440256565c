/*
 * Checks what a reward is called, how it is pictured and where it goes when it is received. Each
 * launch adds just the managers its rewards need, since money, bag items and deliveries are each
 * kept by a different owner. The tests receive rewards directly and then read those owners, while
 * the last one opens the claim screen and looks for the same names and pictures on its cards.
 */
#include "business/delivery/DeliverySystem.h"
#include "engine/widgets/ImageBox.h"
#include "progression/level/LevelXPManager.h"
#include "progression/rewards/ClaimRewardScript.h"
#include "progression/rewards/RewardData.h"
#include "support/SavedGameTest.h"
#include "ui/ScreensTest.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"

namespace varuk {
namespace {

using Rewards = SavedGameTest;

TEST_F(Rewards, NameAndPictureFollowTheKind) {
    Launch("Game", "    - {from: Managers/LevelXPManager}");
    const RewardData xp({}, RewardTypeEnum::XP, 150);
    EXPECT_EQ(xp.nameFinal(), "150 XP");
    EXPECT_EQ(xp.spriteImg(), LevelXPManager::Existing()->xpPopupIcon);
    EXPECT_FALSE(xp.IsShownAsItem());

    const RewardData kp({}, RewardTypeEnum::Kp, 1500);
    EXPECT_EQ(kp.spriteImg(), Game().GetSpriteCurrency(MoneyType::Kp));
    // Only the grouped number is looked for, which leaves the rest of the wording free.
    EXPECT_NE(kp.nameFinal().find("1,500"), std::string::npos);

    RewardData unknown({}, RewardTypeEnum::SiLambat, 1);
    unknown.RewardID = "no-such-item";
    EXPECT_EQ(unknown.spriteImg(), nullptr);
    EXPECT_EQ(unknown.nameFinal(), "");
    EXPECT_TRUE(unknown.IsShownAsItem()) << "a sent item looks like one that is given";
    // Nothing is checked afterwards: receiving an item whose id is unknown just has to return.
    unknown.ReceiveReward(false);

    EXPECT_EQ(RewardData({}, RewardTypeEnum::SkinRumah, 3).nameFinal(), "");
}

TEST_F(Rewards, GrantEachKindThroughItsOwner) {
    Launch("Game", "    - {from: Managers/InventoryManager}");
    RewardData{{}, RewardTypeEnum::Kp, 25}.ReceiveReward(false);
    RewardData{{}, RewardTypeEnum::Crystal, 3}.ReceiveReward(false);
    // This kind must reach neither currency, so the 25 and the 3 below stay as they were.
    RewardData{{}, RewardTypeEnum::Other, 99}.ReceiveReward(false);
    EXPECT_FLOAT_EQ(Kp(), 25);
    EXPECT_FLOAT_EQ(Game().GetCurrency(MoneyType::Crystal), 3);

    RewardData items({}, RewardTypeEnum::Item, 2.9f);
    items.RewardID = "gas-bottle";
    items.ReceiveReward(false);
    const BuildItem* bottle = DataManager::GetBuildItemData("gas-bottle");
    int count = 0;
    // Each bag slot that points at the item counts as one piece, so 2.9 must fill two slots.
    for (const ItemDataRuntime& slot : InventoryManager::Existing()->ListGlobalBagItem)
        count += slot.ItemData == bottle;
    EXPECT_EQ(count, 2) << "the amount is cut to a whole number";
}

TEST_F(Rewards, WhatTheBagCannotTakeComesByDeliveryAndSoDoSentItems) {
    Launch("Game", "    - {from: Managers/InventoryManager}\n    - {from: Managers/DeliverySystem}");
    const int slots = InventoryManager::Existing()->ListGlobalBagItem.Count();
    // Three more than the bag has slots, and each piece left over becomes an order of its own.
    RewardData items({}, RewardTypeEnum::Item, static_cast<float>(slots + 3));
    items.RewardID = "gas-bottle";
    items.ReceiveReward(false);
    // A reference to the live list, so the fourth order shows up in it below without being fetched
    // again.
    const auto& orders = DeliverySystem::Existing()->Orders();
    ASSERT_EQ(orders.size(), 3u);
    EXPECT_EQ(orders[0]->item, DataManager::GetBuildItemData("gas-bottle"));

    RewardData sent({}, RewardTypeEnum::SiLambat, 1);
    sent.RewardID = "plastic-stool";
    sent.ReceiveReward(false);
    ASSERT_EQ(orders.size(), 4u);
    EXPECT_EQ(orders[3]->deliveryTime, 99);
}

class ClaimCards : public ScreensTest {
protected:
    ClaimCards() { Begin(); }
};

TEST_F(ClaimCards, ASentItemIsDrawnLikeAGivenOneWithItsOwnPictureAndName) {
    RewardData given({}, RewardTypeEnum::Item, 2);
    given.RewardID = "gas-bottle";
    RewardData sent({}, RewardTypeEnum::SiLambat, 1);
    sent.RewardID = "plastic-stool";
    ClaimRewardScript::OpenRewardScreen({given, sent});
    RunSeconds(2);
    const auto cards = World::Current().FindAll<UIClaimRewardCard>();
    ASSERT_EQ(cards.size(), 2u);
    // Pairs the cards with the rewards by position, so they must be found in the order in which
    // the rewards were passed.
    for (const auto& [card, reward] : {std::pair{cards[0], &given}, {cards[1], &sent}}) {
        const BuildItem* item = reward->Item();
        SCOPED_TRACE(item->ItemID());
        EXPECT_TRUE(Sees(Translate(item->ItemNameID())));
        const auto images = card->GetObject().GetAllInChildren<ImageBox>();
        // A card has several images, and a hidden one with the right picture does not count.
        EXPECT_TRUE(std::ranges::any_of(images, [&](const ImageBox* image) {
            return image->GetObject().IsActive() && image->GetSprite() == item->ItemSprite();
        }));
    }
    EXPECT_TRUE(Sees("x2"));
}

}  // namespace
}  // namespace varuk
