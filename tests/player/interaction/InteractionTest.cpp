/*
 * Looks at, presses and walks away from interactive objects, and checks what is offered and what a
 * press does. Most tests enter a small scene, turn the player towards a target and use a key.
 * Offered reads the current list from the player, while Watch and single handlers write what ran
 * into one string. Turning away and back is the usual way to have a used or refused interaction
 * offered again.
 */
#include "engine/platform/Display.h"
#include "engine/render/Outline.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/Widget.h"
#include "player/PlayerTest.h"
#include "player/interaction/GenericHoverableScript.h"
#include "player/interaction/GenericInteractEventScript.h"
#include "player/interaction/GenericInteractOnlyOneTimeScript.h"
#include "player/interaction/OnTriggerGiveItem.h"
#include "player/interaction/PlayerInteractScript.h"
#include "progression/rewards/ClaimRewardScript.h"

namespace varuk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Interaction : public PlayerTest {
protected:
    /// The names of the objects whose interactions are on offer.
    static std::vector<std::string> Offered() {
        // The order is that of the player's own list, which also decides the button each
        // interaction gets.
        std::vector<std::string> names;
        for (const auto& trigger : Hub().playerInteractScript->TriggerEventsList()) {
            names.push_back(trigger->GetObject().Name());
        }
        return names;
    }
    /// From now on notes in `used` which of the generic interactions run.
    void Watch() {
        // Inactive objects are included so that one switched on later is noted too. The search
        // covers what exists now, so this has to come after Enter.
        for (const auto& trigger : world->FindAll<GenericInteractEventScript>(Search::IncludeInactive)) {
            trigger->onInteract.Add(trigger, [this, trigger] { used += trigger->GetObject().Name(); });
        }
    }

    // Nothing clears this between steps, so each expectation spells out the whole history since
    // the test began.
    std::string used;
};

TEST_F(Interaction, OnlyTheVeryObjectInPlainSightAndReachIsOffered) {
    // Each target but the first two fails for one reason: Far is out of reach, Parent has its
    // trigger on a different object from the one that is seen, and Walled In has a wall halfway
    // along the line of sight.
    Enter(R"(
    - {name: Ahead, from: target, OnTriggerTesting: {}}
    - {name: Right, from: target, at: [2, 1.7, 0], OnTriggerTesting: {}}
    - {name: Far, from: target, at: [-4.5, 1.7, 0], OnTriggerTesting: {}}
    - name: Parent
      OnTriggerTesting:
      children: {from: target, at: [0, 1.7, -2]}
    - {name: Walled In, from: target, at: [2, 1.7, 2], OnTriggerTesting: {}}
    - {name: Wall, at: [1, 1.7, 1], BoxCollider: {size: 0.3}}
)");
    EXPECT_THAT(Offered(), ElementsAre("Ahead"));
    Turn(90);
    EXPECT_THAT(Offered(), ElementsAre("Right"));
    EXPECT_TRUE(Find<Outline>("Right").IsOn());
    EXPECT_FALSE(Find<Outline>("Ahead").IsOn());
    // These headings face Walled In, the child of Parent and Far, in that order.
    for (const float heading : {45, 180, 270}) {
        Turn(heading);
        EXPECT_THAT(Offered(), IsEmpty()) << heading;
    }

    Turn(0);
    // The target vanishes while it is being looked at, and both the offer and its button must go
    // with it.
    Find("Ahead").Destroy();
    Settle();
    EXPECT_THAT(Offered(), IsEmpty());
    EXPECT_FALSE(Sees("E"));
}

TEST_F(Interaction, EachPlaceInTheColumnHasItsKeyAndAFingerWorksThemToo) {
    Enter(R"(
    - name: Group
      from: target
      MultipleInteractionTriggerScript:
      children:
        - {name: a, GenericInteractEventScript: {interactionNameStringID: door-open}}
        - {name: b, GenericInteractEventScript: {interactionNameStringID: door-close, clearInteractionOnInteract: false}}
        - {name: c, active: false, GenericInteractEventScript: {interactionNameStringID: radio-on}}
)");
    Watch();
    // The inactive c gets no place, so the third key isn't shown.
    EXPECT_TRUE(Sees("E") && Sees("T") && !Sees("Y"));
    Press("key/t");
    Press("key/t");
    Settle();
    EXPECT_EQ(used, "b") << "the second press falls in the cooldown";

    Key("e");
    // Using a removes it, as clearing is what happens unless the field says otherwise. Only b is
    // left, so the second place is empty and the button for the first place now runs b.
    EXPECT_FALSE(Sees("T"));
    EXPECT_TRUE(Find<Outline>("Group").IsOn());
    Press("pad/west");
    EXPECT_EQ(used, "bab") << "a is used up, and b has moved to the top";

    // Switching c on makes the group offer its members anew, and a comes back although it was used
    // up.
    Find("c").SetActive(true);
    The<Display>().SetMobile(true);
    Settle();
    EXPECT_THAT(Offered(), ElementsAre("a", "b", "c"));
    Click("Interaction 3");
    EXPECT_EQ(used, "babc");

    // A change and a look away in the same frame must leave nothing behind.
    Find("c").SetActive(false);
    Find("Group").SetPosition({9, 0, 0});
    Settle();
    EXPECT_THAT(Offered(), IsEmpty());
}

TEST_F(Interaction, ALabelIsReadOnItsButtonUnlessItsTriggerPicksAColour) {
    Enter(R"(
    - name: Group
      from: target
      MultipleInteractionTriggerScript:
      children:
        - {name: a, GenericInteractEventScript: {interactionNameStringID: door-open}}
        - name: b
          GenericInteractEventScript: {interactionNameStringID: door-close, interactionNameTextColor: [1, 0, 0, 1]}
)");
    const auto luminance = [](Color color) {
        // These are the Rec. 709 weights, which add up to 1, so black gives 0 and white 1. A gap
        // above 0.5 keeps the label readable on either a light or a dark card.
        return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
    };
    const Color card = Find<ImageBox>("Interaction 1/Face").GetColor();
    const Color plain = Find<TextLabel>("Interaction 1/Name").GetColor();
    EXPECT_GT(std::abs(luminance(plain) - luminance(card)), 0.5f);
    EXPECT_EQ(plain.a, 1);
    EXPECT_EQ(Find<TextLabel>("Interaction 2/Name").GetColor(), Color(1, 0, 0, 1));
}

TEST_F(Interaction, APressIsRefusedForLevelThugsBusyHandsAndWindows) {
    Enter("    - {name: a, from: target, GenericInteractEventScript: {levelRequirement: 3}}");
    Watch();
    roles.TakeRoles();
    EXPECT_TRUE(Sees("Lv. 3"));
    Key("e");
    EXPECT_TRUE(Sees("Come back at level 3."));
    EXPECT_THAT(Offered(), IsEmpty()) << "until the player looks away and back";

    // The refused press has taken the offer away, so the level is raised first and the look away
    // and back then brings the offer up again.
    roles.level = 3;
    Turn(90);
    Turn(0);
    const std::function<void(bool)> hindrances[] = {
        [](bool on) { Wallets().isPremanWild = on; },
        [](bool on) { Hands().SetCanPickupThrowSwitch(!on); },
        [](bool on) { Hub().SetPlayerActions(!on, "test"); },
        [](bool on) { on ? Windows().ShowMessage({}, "door-open") : Windows().ClosePopUpWindow(); },
    };
    // Unlike the refusal for level, these must leave the offer in place. After the last one the
    // key works at once, without another turn.
    for (const auto& hinder : hindrances) {
        hinder(true);
        Key("e");
        hinder(false);
        Settle();
    }
    EXPECT_EQ(used, "");
    Key("e");
    EXPECT_EQ(used, "a");
}

TEST_F(Interaction, FullHandsGetANoticeButDoNotStopTheSubclass) {
    Enter("    - {name: a, from: target, GenericInteractEventScript: {needEmptyHandToInteract: true}}");
    Watch();
    HoldPebble();
    Key("e");
    EXPECT_TRUE(SeesText("popup-need-empty-hand"));
    // The notice doesn't stop the press: the event still runs with the pebble in hand.
    EXPECT_EQ(used, "a");
}

TEST_F(Interaction, APaymentShowsWhatItWillTakeAndTakesNoMoreThanThereIs) {
    Enter(R"(
    - from: target
      OnTriggerPayMoney: {isPercentage: true, payPercentage: 0.5, payNeeded: 10, clearInteractionOnInteract: false}
)");
    const auto price = [&] { return Find<TextLabel>("Interaction 1/Price/Label").Text(); };
    Wallets().SetCurrency(MoneyType::Kp, 100);
    // The price is half the balance plus 10. From 100 that is 60, leaving 40, then 30, leaving 10.
    // The next would be 15, more than the 10 left, so it is refused and the balance stays.
    for (const auto& [shown, left] : {std::pair{"60", 40}, {"30", 10}, {"15", 10}}) {
        EXPECT_THAT(price(), testing::EndsWith(shown));
        Key("e");
        EXPECT_EQ(Wallets().GetCurrency(MoneyType::Kp), left);
    }
    EXPECT_TRUE(SeesText("pay-interaction-not-enough-money"));
    // Half of 20 plus 10 is exactly 20, and a price equal to the balance must still be accepted.
    Wallets().SetCurrency(MoneyType::Kp, 20);
    Key("e");
    EXPECT_EQ(Wallets().GetCurrency(MoneyType::Kp), 0);
}

TEST_F(Interaction, GivingFollowsTheHeldItem) {
    Enter("    - {name: Bowl, from: target, OnTriggerGiveItem: {requiredItems: test-pebble}}");
    auto& bowl = Find<OnTriggerGiveItem>("Bowl");
    bowl.OnObjectGiven.Add(&bowl, [&](Object& given) { used += given.Name(); });
    // With empty hands there is nothing to give, so the bowl isn't offered even though the player
    // faces it.
    EXPECT_THAT(Offered(), IsEmpty());
    HoldPebble();
    EXPECT_THAT(Offered(), ElementsAre("Bowl"));
    Key("2");
    EXPECT_THAT(Offered(), IsEmpty());

    // The requirement changes while the other slot is selected, so that picking the pebble again
    // has it checked against the new rule.
    bowl.requiredItemProperties = {"polished"};
    Key("1");
    EXPECT_THAT(Offered(), IsEmpty()) << "a pebble has no state";
    bowl.requiredItemProperties.clear();

    // Both rounds report the gift, which is why the name is noted twice, but the pebble leaves the
    // hand only in the second.
    for (const bool takesIt : {false, true}) {
        bowl.immediateDestroyGivenItem = takesIt;
        Turn(90);
        Turn(0);
        Key("e");
        EXPECT_EQ(Hands().GetCurrHeldItem() == nullptr, takesIt);
    }
    EXPECT_EQ(used, "PebblePebble");
}

TEST_F(Interaction, AOneTimeGiftWaitsForRoomInTheBagAndIsGivenOnce) {
    Enter(R"(
    - name: Gift
      from: target
      GenericInteractOnlyOneTimeScript:
        easterEggID: gift
        rewardData: [{RewardType: Item, RewardAmount: 3, RewardID: test-pebble}, {RewardType: Kp, RewardAmount: 50}]
    - name: Thanks
      from: target
      at: [0, 1.7, -2]
      GenericInteractOnlyOneTimeScript:
        {easterEggID: thanks, _useRewardClaimScreen: true, rewardData: {RewardType: Kp, RewardAmount: 5}}
)");
    const BuildItem* pebble = world->GetContent().Find<BuildItem>("test-pebble");
    ItemSlots& bag = InventoryManager::Existing()->ListGlobalBagItem;
    // The stock of a null item is the number of empty places. Filling all but two leaves the bag
    // one short for the three pebbles of the gift.
    bag.AddItem(pebble, ItemSourceChangeEnum::System, {.amount = bag.GetItemStock(nullptr) - 2});
    const int pebbles = bag.GetItemStock(pebble);
    Wallets().SetCurrency(MoneyType::Kp, 0);
    Key("e");
    EXPECT_TRUE(SeesText("popup-inventory-not-enough"));
    EXPECT_EQ(Wallets().GetCurrency(MoneyType::Kp), 0) << "none of it is given";
    // A refused gift must not be recorded as found, or it could never be collected later.
    EXPECT_THAT(OfflineDataManager::Instance()->easterEggList, IsEmpty());

    // Taking one pebble out makes room for exactly three, so the count ends two above where it
    // was.
    bag.DestroyItem(pebble, ItemSourceChangeEnum::System);
    Turn(90);
    Turn(0);
    Key("e");
    EXPECT_EQ(bag.GetItemStock(pebble), pebbles - 1 + 3);
    EXPECT_EQ(Wallets().GetCurrency(MoneyType::Kp), 50);
    EXPECT_FALSE(Find("Gift").IsActive());
    // The object is hidden by now, so it is run directly. The saved record alone has to stop a
    // second payment.
    Find<GenericInteractOnlyOneTimeScript>("Gift").Execute();
    EXPECT_EQ(Wallets().GetCurrency(MoneyType::Kp), 50) << "once a save";

    // Only Thanks asks for the claim screen, so the screen must not have been called before the
    // player turns to it. Its 5 then comes on top of the 50 from the gift.
    const auto& claim = *GameUIScreensManager::Find<ClaimRewardScript>();
    EXPECT_FALSE(claim.IsRewardScreenCalled()) << "the first shows its gifts as gains";
    Turn(180);
    Key("e");
    EXPECT_TRUE(claim.IsRewardScreenCalled());
    EXPECT_EQ(Wallets().GetCurrency(MoneyType::Kp), 55);
    EXPECT_THAT(OfflineDataManager::Instance()->easterEggList, ElementsAre("gift", "thanks"));
}

TEST_F(Interaction, AShopCounterOpensItsStoreOnceItsOneTimeWordHasBeenRead) {
    Enter(R"(
    - from: popups
    - {name: Counter, from: target, OnTriggerShopScript: {storeData: warung-crates, oneTimePopupTypeEnum: TutorialRestock}}
)",
          R"(
- Template: popups
  from: Managers/OneTimePopUpManagers
  OneTimePopUpManagers:
    popupsList:
      - type: TutorialRestock
        popupContent: {mobilePopUpContent: {contentStringID: hint-throw}, pcPopUpContent: {contentStringID: hint-throw}}
)");
    const auto shopIsOpen = [] { return GameUIScreensManager::Instance()->IsOpen("lootbox-shop"); };
    // The first use shows the one-time word, and the store has to wait until the word is closed.
    Key("e");
    EXPECT_TRUE(SeesText("hint-throw"));
    EXPECT_FALSE(shopIsOpen()) << "not before the word is read";
    Click("Pop-up/OK");
    EXPECT_TRUE(shopIsOpen());

    // The counter is used again after closing the store, this time with the word already read.
    GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
    Settle();
    Turn(90);
    Turn(0);
    Key("e");
    EXPECT_TRUE(shopIsOpen()) << "at once the next time";
}

TEST_F(Interaction, ThePcIsOfferedAgainAsSoonAsItsDesktopCloses) {
    Enter("    - {name: PC, from: target, PcOpScript: {}}");
    Key("e");
    ASSERT_TRUE(Screens().IsOpen("pc"));
    // The offer is withdrawn while the desktop is open, so its return afterwards really is a new
    // offer.
    EXPECT_THAT(Offered(), IsEmpty());
    Screens().CloseCurrOpenedScreen();
    Settle();
    EXPECT_THAT(Offered(), ElementsAre("PC")) << "without looking away first";
}

TEST_F(Interaction, AGlanceAwayDoesNotEndAHoverButClearingDoesNotProlongIt) {
    Enter(
        "    - {name: Bird, from: target, layer: Default, GenericHoverableScript: {unhoveredExecuteDelay: "
        "1}}");
    auto& bird = Find<GenericHoverableScript>("Bird");
    // The handlers are added when the bird is already being looked at, so its first hover isn't
    // noted and the string starts empty.
    bird.OnHovered.Add(&bird, [&] { used += "on"; });
    bird.OnUnhovered.Add(&bird, [&] { used += "off"; });
    // The look back comes within the one second of delay, so neither an end nor a new start may be
    // reported, even two seconds later.
    Turn(90);
    Turn(0);
    RunSeconds(2);
    EXPECT_EQ(used, "");

    // Clearing the list while the bird moves out of sight must still end the hover, and end it
    // once.
    Hub().playerInteractScript->ClearAllTriggerEvents();
    Find("Bird").SetPosition({9, 0, 0});
    RunSeconds(2);
    EXPECT_EQ(used, "off");
}

TEST_F(Interaction, TeleportersLeadToEachOtherUnlessAReturnPointWaits) {
    Enter(R"(
    - name: Ways
      from: Managers/ChangeSceneTeleportManager
      children:
        - {name: To Isle, from: way, with: {to: Isle, x: 1}}
        - {name: To Cove, from: way, with: {to: Cove, x: 2}, OnTriggerChangeSceneTeleport: {forcedHereWhenReturn: true}}
)",
          R"(
- Template: way
  params: {to: "", x: 0}
  active: false
  OnTriggerChangeSceneTeleport: {sceneName: $to, spawnAbisTeleportPos: Arrival}
  children: {name: Arrival, at: [$x, 0.9, 0]}
- Scene: Isle
  objects:
    - {from: range}
    - from: Managers/ChangeSceneTeleportManager
      children:
        - {name: To Cove, from: way, with: {to: Cove, x: 3}}
        - {name: To Range, from: way, with: {to: Range, x: 4}}
- Scene: Cove
  objects:
    - {from: range}
    - {from: Managers/ChangeSceneTeleportManager, children: {name: To Isle, from: way, with: {to: Isle, x: 5}}}
)");
    HoldPebble();
    // A traveller arrives at the way that leads back to where they came from: from Range to Isle
    // that is To Range at 4. Cove has no way to Range, so its one way, at 5, is used. Leaving
    // Range by To Cove set a return point, so the next arrival there is at 2 instead of 1. The
    // point is then spent, and the last arrival is at 1 again.
    const std::pair<std::string, float> journey[] = {{"Isle", 4},  {"Range", 1}, {"Cove", 5}, {"Isle", 3},
                                                     {"Range", 2}, {"Isle", 4},  {"Range", 1}};
    for (const auto& [scene, x] : journey) {
        Find<TriggerEventBaseClass>("To " + scene).Execute();
        // Four seconds cover the change of scene before its name and the player's place are read.
        RunSeconds(4);
        ASSERT_EQ(The<Scenes>().ActiveName(), scene);
        EXPECT_NEAR(Hub().Position().x, x, 0.01f) << scene;
    }
    EXPECT_TRUE(Hands().GetCurrHeldItem());
    EXPECT_TRUE(PlayerScript::IsInWorld());
}

TEST_F(Interaction, WhatTheHandsCanDoIsListedClearOfTheMinimap) {
    Enter();
    HoldPebble();
    Find("Hints/Holding/Throw Hint").SetActive(true);
    // Also checks that the object is visible, since a hidden one could pass the overlap check
    // without proving anything.
    const auto shows = [this](const char* path) {
        Object& object = Find(path);
        EXPECT_TRUE(object.IsActive()) << path;
        return Widget::Of(object).ScreenRect();
    };
    for (const Language language : {Language::Melayu, Language::Indonesia, Language::English}) {
        OfflineDataManager::Instance()->SetLanguageUsed(language);
        // With a height of 720 these widths give 4:3, 21:9 and 16:9. Each is tried in each
        // language, because the length of the hints changes with the words.
        for (const int width : {960, 1680, 1280}) {
            The<Display>().SetSize({width, 720});
            Settle();
            EXPECT_TRUE(shows("Hints/Holding").Intersection(shows("Minimap")).IsEmpty())
                << width << " in " << EnumName(language);
        }
    }
}

TEST_F(Interaction, TheFullestButtonsFitTheScreen) {
    // Each of the five carries a name, a price, a level and a rank at once, to fill its button as
    // far as possible on the narrow 4:3 screen set below.
    Enter(R"(
    - from: target
      MultipleInteractionTriggerScript:
      children: [{from: full}, {from: full}, {from: full}, {from: full}, {from: full}]
)",
          R"(
- Template: full
  OnTriggerPayMoney:
    {interactionNameStringID: diary-write, payNeeded: 25000, levelRequirement: 12, businessRankRequirement: 4}
)");
    OfflineDataManager::Instance()->SetLanguageUsed(Language::Indonesia);
    The<Display>().SetSize({960, 720});
    Settle();
    EXPECT_EQ(Offered().size(), 5u) << "one more than there are buttons";
    // The audit returns the layout problems it finds, so an empty list is the pass.
    EXPECT_THAT(AuditLayout(), IsEmpty());
}

}  // namespace
}  // namespace varuk
