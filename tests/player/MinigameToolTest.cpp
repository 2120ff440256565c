/*
 * Checks that a click with a held tool starts the minigame of the matching kind and hands it the
 * tool's own speed and score. A recording minigame takes the real one's place, so the test reads
 * back what it was told instead of playing it. The fixture stages the minigame manager, two
 * targets of different kinds and the tool, and the test then faces one target after the other.
 */
#include "combat/minigames/MiniGameManager.h"
#include "engine/Engine.h"
#include "player/HandsTest.h"
#include "player/tools/MinigameTool.h"

namespace varuk {
namespace {

/// Keeps what a starter asked of it.
class RecordingMiniGame : public BaseMiniGame {
public:
    static void Describe(Type<RecordingMiniGame>& type) { type.Base<BaseMiniGame>(); }
    void Call() override {
        BaseMiniGame::Call();
        ++calls;
    }
    void SetMaxScore(int value) override { maxScore = value; }
    void SetSpeed(float value) override { speed = value; }
    void SetValueScore(float value) override { valueScore = value; }

    int calls = 0;
    // These start at 0, so the 100, 2 and 7 expected later can only have come through the setters.
    int maxScore = 0;
    float speed = 0;
    float valueScore = 0;
};
VARUK_REGISTER(RecordingMiniGame);

/// The player holds a repair wrench, in front of a bolt to repair and a stain.
class MinigameToolTest : public HandsTest {
protected:
    MinigameToolTest() {
        Stage({.objects = R"(
      {name: Games, MiniGameManager: {miniGameList: [Games/Game]}, children: [{name: Game, RecordingMiniGame: {miniGameType: Wrench}}]},
      {name: Bolt, at: [0.6, 1.7, 2], SphereCollider: {radius: 0.3}, Outline: {},
       TargetInteractPickableMinigame: {typeEnum: Wrench, minigameCamera: Camera, wrenchObject: Handle, OnSuccess: {on: Loose, call: SetActive, with: false}},
       children: [{name: Camera, active: false}, {name: Handle}, {name: Loose}]},
      {name: Stain, at: [-0.6, 1.7, 2], SphereCollider: {radius: 0.3}, Outline: {},
       TargetInteractPickableMinigame: {typeEnum: Brush, minigameCamera: Camera, wrenchObject: Handle},
       children: [{name: Camera, active: false}, {name: Handle}]})",
               .entries = R"(
- {BuildItem: repair-wrench, itemNameID: hint-place, cantBePlaced: true}
- Template: items/repair-wrench
  from: items/box
  PickablesScript: {itemToPlace: repair-wrench}
  InteractablePickableWithRaycastWrench: {typeEnum: Wrench, interactionPCHintStringID: hint-throw, speed: 2, score: 7}
)"});
        // Comes after Stage, because the item and its template are among the entries staged above.
        Give("repair-wrench");
    }
    RecordingMiniGame& Game() { return Find<RecordingMiniGame>("Games/Game"); }
};

TEST_F(MinigameToolTest, TheWrenchStartsTheRepairOfItsOwnKindWithItsSpeedAndScore) {
    // The stain goes first: its kind is Brush, so the count must still be 0, and the 1 that
    // follows is due to the bolt alone.
    Face({-0.6f, 1.7f, 2});
    Do("key mouse/left");
    EXPECT_EQ(Game().calls, 0) << "a target of another kind";

    Face({0.6f, 1.7f, 2});
    Do("key mouse/left");
    EXPECT_EQ(Game().calls, 1);
    EXPECT_EQ(Game().maxScore, 100) << "no maximum of its own";
    EXPECT_EQ(Game().speed, 2);
    EXPECT_EQ(Game().valueScore, 7);

    // The result is set before the exit, so that the exit has a success to report. OnSuccess then
    // switches Loose off.
    Game().miniGameResult = MiniGameResult::SUCCESS;
    Game().ExitMiniGame();
    EXPECT_FALSE(Find("Bolt/Loose").IsActiveSelf()) << "the target's own event";
}

}  // namespace
}  // namespace varuk
