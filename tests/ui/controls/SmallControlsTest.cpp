/*
 * Small interface controls are exercised the way a player meets them: a widget tree is built from
 * inline content text, input or a direct call goes in, and sounds, events, colours or poses are
 * read back. Tests that need templates start with the real content instead and spawn theirs by
 * name. Objects are looked up by the names in that text, so renaming one there breaks the lookups
 * below it. Where a result needs time, seconds or frames are run before the check.
 */
#include "core/save/OfflineDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/WidgetTest.h"
#include "ui/controls/ButtonToggle.h"
#include "ui/controls/ButtonWithSound.h"
#include "ui/controls/LookAtCamScript.h"
#include "ui/controls/NewUpdatePopupManager.h"
#include "ui/controls/Selectors.h"
#include "ui/controls/SmallControls.h"
#include "ui/controls/UIWitchCraftingCanvas.h"
#include "ui/screens/GameUIScreensManager.h"

namespace varuk {
namespace {

using testing::ElementsAre;
using testing::Pair;
using SmallControlsTest = WidgetTest;

TEST_F(SmallControlsTest, EveryButtonSoundsButOnlyWhenItIsUsable) {
    Show("\n  - {name: Go, from: ui/button}");
    Find<ButtonWithSound>("Go").SetIsInteractableAndAnimated(false);
    Tap("Go");
    EXPECT_FALSE(The<Audio>().IsPlaying("click"));
    Find<ButtonWithSound>("Go").SetIsInteractableAndAnimated(true);
    // Press names a button but no place, so the pointer must be over Go first. The right button
    // has to stay silent there, which leaves the left one as the cause of the sound.
    Send(MouseMoveEvent{At("Go")});
    Press("mouse/right");
    EXPECT_FALSE(The<Audio>().IsPlaying("click"));
    Press("mouse/left");
    EXPECT_TRUE(The<Audio>().IsPlaying("click"));
}

TEST_F(SmallControlsTest, AGroupKeepsOneToggleOnWithoutOffEvents) {
    Show(R"(
      - SelectionToggleHandler: {toggleButtons: [A, B]}
        children:
          - name: A
            ButtonToggle: {alwaysToggle: true, onToggleON: {call: SelectionToggleHandler.UntoggleOtherButton, with: A}}
          - name: B
            ButtonToggle: {onToggleON: {call: SelectionToggleHandler.UntoggleOtherButton, with: B}})");
    auto& a = Find<ButtonToggle>("A");
    auto& b = Find<ButtonToggle>("B");
    int offEvents = 0;
    for (auto* toggle : {&a, &b}) toggle->onToggleOFF.Add(toggle, [&] { ++offEvents; });
    // B goes on, then A goes on and its handler call switches B off. The second press on A changes
    // nothing because A has alwaysToggle. B was switched off by the group, not by a press, so no
    // OFF event may be counted.
    for (auto* toggle : {&b, &a, &a}) toggle->OnToggle();
    EXPECT_TRUE(a.IsToggle() && !b.IsToggle());
    EXPECT_EQ(offEvents, 0);
    // B has no alwaysToggle: its first press turns it on and A off, its second turns it off again.
    // That last press is the single OFF event, and the group is left with no toggle on.
    for (auto* toggle : {&b, &b}) toggle->OnToggle();
    EXPECT_FALSE(a.IsToggle() || b.IsToggle());
    EXPECT_EQ(offEvents, 1);
}

TEST_F(SmallControlsTest, ASelectorStopsAtItsEndsAndTellsWhoChose) {
    Show("\n  - {name: Pick, from: ui/selector}");
    auto& selector = Find<UISelectionOption>("Pick");
    std::vector<std::pair<int, bool>> heard;
    selector.OnValueChanged.Add(&selector,
                                [&](int index, bool byUser) { heard.emplace_back(index, byUser); });
    selector.Setup({"a", "b", "c"}, 2);
    // The second Setup replaces the three options, so two bars must remain and not five. Neither
    // Setup reports a change: the list further down holds one entry for each of the three taps and
    // the one direct call.
    selector.Setup({"x", "y"}, 0);
    // Starting at 0, Previous stays at 0, Next goes to 1 and the second Next stays at 1. A tap at
    // an end is still reported, with true for the player's choice.
    for (const char* arrow : {"Previous", "Next", "Next"}) Tap(arrow);
    // 9 lies beyond the last index, so it is held to 1, and the false tells listeners that code
    // made the choice.
    selector.SetCustomValue(9);
    EXPECT_THAT(heard, ElementsAre(Pair(0, true), Pair(1, true), Pair(1, true), Pair(1, false)));
    EXPECT_EQ(Find<TextLabel>("Choice").Text(), "y");
    EXPECT_EQ(Find("Bars").GetAllInChildren<UISelectionOptionBar>().size(), 2u);
}

TEST_F(SmallControlsTest, ADragTurnsThePreviewAndOnlyColourCodesTint) {
    Show(R"(
      - {name: Area, UIRotateOnDrag: {target: Model, speed: 0.1}, ImageBox: {}, ImageChangeColor: {}}
      - {name: Model})");
    // The pointer moves 900 to the right, and 900 * 0.1 is a turn of 90 degrees. It goes the
    // negative way, so the angle reads 270.
    Drag({100, 300}, {1000, 400});
    EXPECT_NEAR(Find("Model").LocalEuler().y, 270, 0.1f);
    // The second code is no colour and must leave the tint of the first one in place.
    for (const char* code : {"FF000080", "fish"}) Find<ImageChangeColor>("Area").SetColor(code);
    EXPECT_EQ(Find<ImageBox>("Area").GetColor().ToHex(), "#FF000080");
}

TEST_F(SmallControlsTest, TheUpdateDotShowsUntilThisVersionsNotesAreOpened) {
    Show("\n  - {name: Notes, NewUpdatePopupManager: {redIndicator: Dot}, children: [{name: Dot}]}");
    auto& notes = Find<NewUpdatePopupManager>("Notes");
    // This is a reference to the live list, so what the popup adds later is visible through it.
    auto& seen = OfflineDataManager::Instance()->newUpdatePopupList;
    seen = {"0.0"};
    EXPECT_TRUE(notes.Initialize());
    // Opening the notes twice must record the version once, hence two entries in the list at the
    // end.
    for (int i = 0; i < 2; ++i) notes.OnClickOpenPatchNotes();
    EXPECT_FALSE(Find("Dot").IsActive());
    EXPECT_FALSE(notes.Initialize());
    // The version is matched by its shape, so the test need not change with each release.
    EXPECT_THAT(seen, ElementsAre("0.0", testing::MatchesRegex("[0-9]+\\.[0-9]+")));
}

TEST_F(SmallControlsTest, ACarouselTurnsThroughItsEligibleBannersWhilePaused) {
    Show(R"(
      - PromoCarouselScript:
          itemsList: [{panel: A}, {panel: B, isEligible: false}, {panel: C}, {panel: D}]
          selectorBtnList: [First, Second, Third]
        children:
          - {name: A}
          - {name: B}
          - {name: C}
          - {name: D}
          - {name: First, PromoCarouselSelectorBtn: {idx: 0, carouselScript: ..}}
          - {name: Second, PromoCarouselSelectorBtn: {idx: 1, carouselScript: ..}}
          - {name: Third, PromoCarouselSelectorBtn: {idx: 2, carouselScript: ..}})");
    // Joins the names of whatever is active after the wait, so one comparison proves both what is
    // shown and that nothing else on the list is.
    const auto shownAfter = [&](float seconds) {
        RunSeconds(seconds);
        std::string shown;
        for (const char* name : {"A", "B", "C", "D", "Third"}) shown += Find(name).IsActive() ? name : "";
        return shown;
    };
    EXPECT_EQ(shownAfter(4.5f), "A");
    EXPECT_EQ(shownAfter(4), "C");
    // Picking the first banner by its button brings A back, and it is still there 4.5 seconds
    // later, as long as it was checked for at the start.
    Find("First").Send("OnClickBtn");
    EXPECT_EQ(shownAfter(4.5f), "A");
    EXPECT_EQ(shownAfter(6), "A");
}

TEST_F(SmallControlsTest, ACraftingCanvasFacesTheViewerAndFillsItsFirstFreeSlot) {
    StartWithRealContent(R"(
- Template: test
  children:
    - {at: [5, 0, 0], Camera: {}}
    - name: Pot
      AnimationOpenClose: {motion: pop}
      UIWitchCraftingCanvas: {anim: ., ingredientSlot: [A, B]}
      children:
        - {name: A, ImageBox: {}, UIWitchCraftingSlot: {itemImage: .}}
        - {name: B, ImageBox: {}, UIWitchCraftingSlot: {itemImage: .}})");
    Spawn("test");
    RunFrames();
    // The camera stands at x = 5 and the pot at the origin, so the pot's forward axis points away
    // from the viewer.
    EXPECT_THAT(Find("Pot").Forward(), IsNear(Vec3(-1, 0, 0), 1e-4f));
    auto& pot = Find<UIWitchCraftingCanvas>("Pot");
    // The two chilies fill A and B, and the lime finds no free slot and is dropped. Removing chili
    // then empties A alone, the first match, so the salt lands there while B keeps its chili.
    for (const char* item : {"chili", "chili", "lime"}) pot.SetItemSlotContent(item, nullptr);
    pot.RemoveItemSlotContent("chili");
    pot.SetItemSlotContent("salt", nullptr);
    EXPECT_EQ(Find<UIWitchCraftingSlot>("A").Item(), "salt");
    EXPECT_EQ(Find<UIWitchCraftingSlot>("B").Item(), "chili");
}

TEST_F(SmallControlsTest, AWorldCanvasShrinksNearTheViewerSoThatItKeepsItsSizeOnScreen) {
    StartWithRealContent(R"(
- Template: test
  children:
    - {name: Eye, at: [10, 0, 0], Camera: {}}
    - {name: Sign, scale: 0.01, LookAtCamScript: {fullSizeDistance: 4, nearestScale: 0.25}})");
    Spawn("test");
    // The share is distance / 4, held between 0.25 and 1, times the authored 0.01. At 2 it is 0.5,
    // giving 0.005; at 0.5 it would be 0.125, so 0.25 applies and gives 0.0025. The last check,
    // from 6, shows that the shrunken scale is not taken as the new base.
    const auto scaleFrom = [&](float distance) {
        Find("Eye").SetPosition({distance, 0, 0});
        RunFrames();
        return Find("Sign").LocalScale().x;
    };
    EXPECT_FLOAT_EQ(scaleFrom(10), 0.01f) << "full size from afar";
    EXPECT_NEAR(scaleFrom(2), 0.005f, 1e-6f) << "half as far, half as large";
    EXPECT_NEAR(scaleFrom(0.5f), 0.0025f, 1e-6f) << "never below its smallest share";
    EXPECT_FLOAT_EQ(scaleFrom(6), 0.01f) << "full size again";
}

TEST_F(SmallControlsTest, ASourceRestsThroughThePauseAndTheSettingsOverIt) {
    Show(
        "\n  - {name: Radio, AudioSource: {clip: Duck Fail, loop: true}, AudioSourcePauseListener: {}, "
        "active: false}");
    const auto screens = GameUIScreensManager::Instance();
    auto& radio = Find<AudioSource>("Radio");
    radio.GetObject().SetActive(true);
    radio.Play();
    RunFrames();
    screens->OpenScreen("settings");
    EXPECT_FALSE(radio.IsPlaying());
    screens->CloseAllScreens();
    // Play is not called again, so the source has to resume by itself. The clip loops and cannot
    // simply have run out in the meantime.
    RunSeconds(1);
    EXPECT_TRUE(radio.IsPlaying());
}

}  // namespace
}  // namespace varuk
