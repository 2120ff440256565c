/*
 * Works through the jobs in front of the stall, once by touch and once by keyboard and mouse, and
 * checks the scene, the tools' tiers and what is saved. A job is done by choosing a hand slot with
 * Select() and then calling WorkOn(), which walks, faces and uses what is in the hand. The results
 * are read from the running game, through driver queries and the scripts' own state. The first
 * test builds up state as it goes, so its steps depend on their order.
 */
#include "core/save/LiveData.h"
#include "core/save/OfflineDataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "player/tools/ToolsManager.h"
#include "support/Playthrough.h"
#include "world/decor/PaintableSurfaces.h"
#include "world/pickables/PickablesScript.h"

namespace varuk {
namespace {

/// Each tool on its own job in front of the stall, by touch or by keyboard and mouse.
class ToolsPlaythrough : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    ToolsPlaythrough() { options.touch = GetParam(); }

    // Slots count from one, and the number is also the key. Slots 4 to 8 hold the brush, wrench,
    // watering can, shears and roller.
    void Select(int slot) {
        Do(GetParam() ? fmt::format("tap Hand Slots/Slot {}", slot) : fmt::format("key {}", slot));
        Do("wait 0.6");
    }
    /// Walks up to it, looks at it and works on it once.
    void WorkOn(std::string_view target, std::string_view action, std::string_view standAt = {}) {
        Do(fmt::format("walk {}", standAt.empty() ? target : standAt));
        Do(fmt::format("face {}", target));
        Do("wait 0.3");
        // The screen's button has an icon; the mouse's hint names the action.
        if (!GetParam()) {
            EXPECT_TRUE(Sees(action)) << action;
        }
        Do(GetParam() ? "tap Buttons/Use" : "key mouse/left");
        Do("wait 1.2");
    }
    // The material's id tells dry leaves from green ones. A missing slot or material gives an
    // empty string, so the comparison fails instead of reading through null.
    std::string Leaves() {
        const MeshRenderer::Slot* slot =
            GetDriver().Find("Thirsty Plant").Get<MeshRenderer>()->FindSlot("foliage");
        return slot && slot->material ? slot->material->Id() : "";
    }
    // Looks the wall up on each call, so a check after Restart() reads the wall of the new run and
    // not a stale reference.
    PaintableSurfaceScript& Wall() { return *GetDriver().Find("Tired Wall").Get<PaintableSurfaceScript>(); }
    bool Shown(std::string_view path) {
        return Do(fmt::format("find {}", path))["objects"].Items().front()["active"].Text() == "true";
    }
};

TEST_P(ToolsPlaythrough, TheToolboxHandsOutEachToolForItsJobInFrontOfTheStall) {
    StartInTown();
    Do("walk Toolbox");
    Do("face Toolbox");
    Do("wait 0.3");
    Do(GetParam() ? "tap Take the tools" : "key e");
    Do("wait 0.5");
    // Tier 0 means owned at the first level; the toolbox has to give all five.
    for (const ToolTypeEnum tool : {ToolTypeEnum::Brush, ToolTypeEnum::Wrench, ToolTypeEnum::WateringCan,
                                    ToolTypeEnum::Gunting, ToolTypeEnum::Roller})
        EXPECT_EQ(ToolsManager::Instance()->GetToolCurrTier(tool), 0);
    EXPECT_FALSE(Shown("Toolbox"));
    Select(4);
    EXPECT_TRUE(Sees("Scrubbing Brush"));
    WorkOn("Stain 1", "Scrub");
    EXPECT_FALSE(Shown("Stain 1"));
    // This stain must stay untouched, as the brush check at the wall further down relies on it.
    EXPECT_TRUE(Shown("Stain 2")) << "one stroke, one stain";

    Select(5);
    WorkOn("Leaky Tap", "Tighten");
    EXPECT_FALSE(Shown("Leaky Tap/Drip"));

    Select(6);
    EXPECT_EQ(Leaves(), "tools/leaves-dry");
    WorkOn("Thirsty Plant", "Water");
    EXPECT_EQ(Leaves(), "tools/leaves-green");
    EXPECT_TRUE(Shown("Thirsty Plant/Chillies"));

    Select(7);
    WorkOn("Overgrown Hedge", "Trim");
    EXPECT_FALSE(Shown("Overgrown Hedge/Overgrowth"));
    WorkOn("Wild Bougainvillea", "Trim");
    // Levels on screen count from one and tiers from zero, so level 2 is tier 1. The toolbox gave
    // tier 0, which is refused here.
    EXPECT_TRUE(Sees("Your Shears must be level 2 for this."))
        << "its shoots are too woody for the first shears";
    EXPECT_TRUE(Shown("Wild Bougainvillea/Shoots"));

    Select(8);
    WorkOn("Tired Wall", "Paint", "7.2 0 3.8");
    EXPECT_FALSE(Shown("Tired Wall/Peeling"));
    EXPECT_EQ(Wall().AppliedPaintID(), "mint");

    Select(1);
    Select(4);
    // Not done through WorkOn(), which with keys expects the name of an action on screen. The
    // player still stands at the wall, so there is no walk.
    Do("face Tired Wall");
    Do(GetParam() ? "tap Buttons/Use" : "key mouse/left");
    Do("wait 1");
    EXPECT_TRUE(Shown("Stain 2")) << "a brush does nothing to a wall";

    // Saves from the pause menu before the restart, so that the checks below read what was loaded
    // and not what was left in memory.
    Pause();
    Tap("Pause/Save");
    Restart();
    ReachTown();
    EXPECT_EQ(Wall().AppliedPaintID(), "mint") << "the roller's coat is saved as the home's walls are";
    EXPECT_FALSE(Shown("Tired Wall/Peeling"));
    EXPECT_EQ(ToolsManager::Instance()->GetToolCurrTier(ToolTypeEnum::Roller), 0);
}

TEST_P(ToolsPlaythrough, TheSharpShearsTrimTheWildBougainvillea) {
    // Only the shears are owned, at tier 1, yet they are still in slot 7: slots do not close up
    // when other tools are missing.
    StartInTown([](LiveData& save) { save.toolsDataList = {{static_cast<int>(ToolTypeEnum::Gunting), 1}}; });
    Select(7);
    EXPECT_TRUE(Sees("Sharp Shears"));
    WorkOn("Wild Bougainvillea", "Trim");
    EXPECT_FALSE(Shown("Wild Bougainvillea/Shoots"));
    EXPECT_FALSE(Sees("must be level"));
}

TEST_P(ToolsPlaythrough, ABottleThrownIntoTheBasketCompletesItAndTheCountIsKept) {
    StartInTown();
    EXPECT_FALSE(Shown("Litter Basket/Hint"));
    Do("walk Bottle 1");
    Do("face Bottle 1");
    Do("wait 0.5");
    Do(GetParam() ? "tap Pick Up" : "key f");
    Do("wait 0.6");
    EXPECT_TRUE(Shown("Litter Basket/Hint")) << "the basket points itself out while a bottle is carried";
    // Stands 0.9 short of the point it then faces, low down, so that the throw drops into the
    // basket.
    Do("walk -1.9 0 4.1");
    Do("face -1.9 0.2 5");
    Do("wait 0.3");
    Do(GetParam() ? "tap Buttons/Throw" : "key g");
    Do("wait 2");
    EXPECT_FALSE(Shown("Litter Basket/Hint"));
    // The saved list holds one count, now 1. An absent record would be an empty optional and fail
    // too.
    EXPECT_EQ(OfflineDataManager::Instance()->LoadGenericThrowableSystem("stall-litter-basket"),
              std::optional<std::vector<int>>(std::vector<int>{1}));
}

TEST_P(ToolsPlaythrough, AThrownBottleClinksAsItLands) {
    // The bottle begins in the hand, so the test needs no picking up.
    StartInTown([](LiveData& save) { save.handItemsList = {{"empty-bottle", 0, ""}}; });
    Do("walk 3 0 2");
    Do("wait 1");
    // Counts only playing sources on objects that are also pickables, so other sounds in the world
    // cannot satisfy it.
    const auto clinks = [] {
        return std::ranges::any_of(World::Current().FindAll<AudioSource>(), [](Handle<AudioSource> source) {
            return source->IsPlaying() && source->GetObject().Get<PickablesScript>();
        });
    };
    // Checked before the throw; otherwise a sound already playing would let the wait at the end
    // pass at once.
    EXPECT_FALSE(clinks()) << "one lying still makes no sound";
    Do("face 3 0.6 -1");
    Do(GetParam() ? "tap Buttons/Throw" : "key g");
    // Polls instead of waiting a fixed time, since a short clink could be over before a single
    // late check.
    WaitUntil(clinks, 3);
}

// The parameter is true for touch, and the lambda turns it into the readable end of the test's
// name.
INSTANTIATE_TEST_SUITE_P(, ToolsPlaythrough, testing::Bool(),
                         [](const auto& run) { return run.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace varuk
