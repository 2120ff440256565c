/*
 * Tries the playground and the kiosk in the running game, each test once by touch and once by
 * keyboard and mouse. Motion is judged by reading positions between short waits, and the snack is
 * followed from the shop to the bag, into the hand and until it is eaten, in that order.
 */
#include "combat/health/PlayerHealthSystem.h"
#include "core/save/LiveData.h"
#include "engine/scene/Object.h"
#include "player/hub/PlayerScript.h"
#include "player/rig/Player.h"
#include "support/Playthrough.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/DataManager.h"

namespace varuk {
namespace {

/// The playground's toys and the kiosk's snacks, by touch or by keyboard and mouse.
class PlaygroundPlaythrough : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    PlaygroundPlaythrough() { options.touch = GetParam(); }

    static Vec3 Where() { return Player::Instance()->Position(); }
    bool Shown(std::string_view path) { return GetDriver().Find(path).IsActive(); }
    static float Health() { return PlayerScript::Instance()->playerHealth->SaveHealth(); }
};

TEST_P(PlaygroundPlaythrough, TheSwitchLightsTheBulbsTheMatThrowsThePlayerUpAndAHoopPassesThemOn) {
    StartInTown();
    EXPECT_FALSE(Shown("Playground Bulbs")) << "they start off";
    Do("walk Lamp Switch");
    Do("face Lamp Switch");
    Do("wait 0.4");
    ASSERT_TRUE(Sees("Switch the lights"));
    Press("e", "Switch the lights");
    EXPECT_TRUE(Shown("Playground Bulbs"));
    Do("wait 0.6");
    Press("e", "Switch the lights");
    EXPECT_FALSE(Shown("Playground Bulbs")) << "and off again";

    // Taken before the player goes to the mat, which gives the raft time to move before it is
    // compared.
    const float raftX = GetDriver().Find("Raft").Position().x;
    Do("walk -23.5 0 17.6");
    Do("face -23.5 0.9 19.5");
    // The player may be down again when the sampling ends, so the peak is kept from 60 samples
    // 0.02 s apart, about 1.2 s in all.
    float highest = 0;
    Do("key w 0.8");
    for (int frame = 0; frame < 60; ++frame) {
        Do("wait 0.02");
        highest = std::max(highest, Where().y);
    }
    EXPECT_GT(highest, 2) << "the mat throws the player up";
    EXPECT_NE(GetDriver().Find("Raft").Position().x, raftX) << "the raft slides";

    Do("walk -25.5 0 17.5");
    Do("face -28 0.9 17.5");
    Do("key w 1.2");
    Do("wait 0.5");
    // The player set out at x -25.5 heading west, so an x above -16 cannot come from walking.
    EXPECT_GT(Where().x, -16) << "walking west through the purple hoop, out of the teal one far to the east";
    EXPECT_NEAR(Where().z, 19.5f, 1);
}

TEST_P(PlaygroundPlaythrough, AFriedBananaFromTheKioskIsEatenFromTheHandAndHeals) {
    StartInTown([](LiveData& save) {
        save.money = 20;
        // Half health leaves room for the whole gain: 50 + 20 = 70 stays under the maximum of 100.
        save.currHealth = 50;
        save.currMaxHealth = 100;
    });
    Do("walk Kiosk Front");
    Do("face Kiosk Trade/Fried Bananas");
    Do("wait 0.4");
    ASSERT_TRUE(Sees("Fried Banana"));
    Press("e", "Fried Banana");
    // A purchase lands in the bag, so the next steps move it to the second hand slot and select
    // that slot before it can be eaten.
    EXPECT_EQ(InventoryManager::Instance()->ListGlobalBagItem.GetItemStock(
                  DataManager::GetBuildItemData("pisang-goreng")),
              1);
    Press("i", "Bag Button");
    Tap("Bag Slots/Slot 1");
    Tap("Held Slots/Slot 2");
    Press("escape", "Inventory Screen/Close");
    Press("2", "Hand Slots/Slot 2");
    EXPECT_TRUE(Sees(GetParam() ? "Fried Banana" : "Eat"));
    // Read just before eating, so that the gain is measured from there.
    const float before = Health();
    Press("mouse/left", "Buttons/Use");
    Do("wait 1.5");
    EXPECT_FLOAT_EQ(Health(), before + 20);
    EXPECT_EQ(InventoryManager::Instance()->ListHandItem.GetItemStock(
                  DataManager::GetBuildItemData("pisang-goreng")),
              0)
        << "eaten up";
}

INSTANTIATE_TEST_SUITE_P(, PlaygroundPlaythrough, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace varuk
