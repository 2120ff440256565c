/*
 * Puts a configurable tool into the player's hand and counts its strikes on two targets of
 * different kinds. HoldTool builds the stage and the item, Do plays the player's input, and Hits
 * and IsLit read the outcome from the targets. The tests cover a plain ray tool, one that strikes
 * at an animation event and one with two actions.
 */
#include "engine/render/Outline.h"
#include "player/HandsTest.h"
#include "player/hub/PlayerScript.h"
#include "player/tools/RayTools.h"

namespace varuk {
namespace {

// Counts strikes and ignores the argument that comes with them.
class TestTarget : public TargetInteractablePickableBaseClass {
public:
    void Interacted(std::optional<int>) override { ++hits; }

    int hits = 0;
};
// Registration is what lets the stage text below create the component by its name.
VARUK_REGISTER(TestTarget);

/// The player holds a tool, with a stain for brushes on the left and a bolt for wrenches on the right.
class ToolsTest : public HandsTest {
protected:
    // The entries go through fmt, so their literal braces are doubled, while the objects are
    // passed as they stand. The text in `more` lands before the closing event of the First clip
    // and must therefore end in a comma when it isn't empty.
    void HoldTool(const std::string& component, const std::string& fields, const std::string& more = {}) {
        Stage({.objects = R"(
      {name: Stain, at: [-1, 1.7, 2], SphereCollider: {radius: 0.3}, Outline: {}, TestTarget: {typeEnum: Brush}},
      {name: Bolt, at: [1, 1.7, 2], SphereCollider: {radius: 0.3}, Outline: {}, TestTarget: {typeEnum: Wrench}})",
               .entries = fmt::format(R"(
- {{BuildItem: tool, itemNameID: hint-place, cantBePlaced: true}}
- Template: items/tool
  from: items/box
  PickablesScript: {{itemToPlace: tool}}
  {}: {{interactionPCHintStringID: hint-throw, {}}}
  Animator:
    graph:
      triggers: [interact, secondInteract]
      layers:
        - states:
            - {{name: Idle}}
            - name: First
              clip: {{length: 1, events: [{} {{time: 1, call: AnimEventDoneInteract}}]}}
            - name: Second
              clip: {{length: 1, events: [{{time: 1, call: AnimEventDoneSecondaryInteract}}]}}
          transitions:
            - {{from: Idle, to: First, when: interact}}
            - {{from: Idle, to: Second, when: secondInteract}}
            - {{from: First, to: Idle, exit: 1}}
            - {{from: Second, to: Idle, exit: 1}}
)",
                                      component, fields, more)});
        Give("tool");
    }
    int Hits(std::string_view target) { return Find<TestTarget>(target).hits; }
    bool IsLit(std::string_view target) { return Find<Outline>(target).IsOn(); }
};

TEST_F(ToolsTest, ARayToolActsOnItsOwnKindWithinReachAndHighlightsIt) {
    HoldTool("InteractablePickableWithRaycastBaseClass",
             "typeEnum: Brush, highlightTargetWhenLookedAt: true");
    // The stain comes last, so the player still faces it, lit, when the slot and HUD checks below
    // begin.
    for (const std::string target : {"Bolt", "Stain"}) {
        Do("face " + target);
        Do("key mouse/left");
        EXPECT_EQ(IsLit(target), target == "Stain");
        EXPECT_EQ(Hits(target), target == "Stain" ? 1 : 0);
    }
    Do("key 2");
    EXPECT_FALSE(IsLit("Stain"));
    Do("key 1");
    EXPECT_TRUE(IsLit("Stain"));
    PlayerScript::Existing()->ToggleF1();
    EXPECT_FALSE(IsLit("Stain"));

    // Each limit is tried alone on a new stage, with the right kind of target in view, so a miss
    // can come from that limit only.
    for (const std::string limit : {"customRaycastDist: 1", "customRaycastLayerMask: NPC"}) {
        HoldTool("InteractablePickableWithRaycastBaseClass", "typeEnum: Brush, " + limit);
        Do("face Stain");
        Do("key mouse/left");
        EXPECT_EQ(Hits("Stain"), 0) << limit;
    }
}

TEST_F(ToolsTest, AnAnimatedToolStrikesAtItsEventAndKeepsTheHandsUntilItIsUsedUp) {
    HoldTool(
        "InteractablePickableWithAnimRaycastBaseClass",
        "typeEnum: Brush, anim: ., canOnlyStartInteractWhenLookingAtTarget: true, destroyAfterInteract: true",
        "{time: 0.5, call: AnimEventCheckRaycastAndInteract},");
    // The player hasn't been turned to the stain yet, so this press must not start the animation.
    Do("key mouse/left");
    EXPECT_FALSE(Hands().IsHeldInteractInteracting());

    Do("face Stain");
    Do("key mouse/left");
    // The press has started the clip, but the strike waits for the event at 0.5 seconds.
    EXPECT_EQ(Hits("Stain"), 0);
    // This asks for the other slot in mid-swing. The tool must stay in hand, and the request must
    // not be carried out later either: slot 0 is still selected once the clip has ended and the
    // tool has been destroyed.
    Do("key 2");
    EXPECT_EQ(Hits("Stain"), 1);
    EXPECT_EQ(HeldId(), "tool");
    RunSeconds(0.5f);
    EXPECT_EQ(Hands().CurrSelectedItemIdx(), 0);
    EXPECT_EQ(HandList().GetItemRuntime(0)->ItemData, nullptr);
}

TEST_F(ToolsTest, ATwoActionToolStrikesAsEachEndsAndComesOutIdle) {
    HoldTool("MultiInteractablePickableWithAnimRaycastBaseClass",
             "typeEnum: Wrench, anim: ., secondaryInteractPCHintStringID: hint-place");
    Do("face Bolt");
    int hits = 0;
    for (const std::string button : {"left", "right"}) {
        Do("key mouse/" + button);
        EXPECT_EQ(Hands().IsHeldInteractSecondaryInteracting(), button == "right");
        // No strike event was passed in, so nothing may hit before the clip ends after one second.
        // The expected count then rises by one for each button, to 1 and then 2.
        EXPECT_EQ(Hits("Bolt"), hits);
        RunSeconds(1);
        EXPECT_EQ(Hits("Bolt"), ++hits);
    }

    Do("key mouse/left");
    // Refreshing the held item in mid-swing must not leave the hands marked as busy.
    Hands().RefreshHeldItem();
    Settle();
    EXPECT_FALSE(Hands().IsHeldInteractInteracting());
}

}  // namespace
}  // namespace varuk
