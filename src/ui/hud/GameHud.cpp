/*
 * Builds the HUD from the HudElement assets and decides which parts of it show. MakeElements has
 * to run first, because it spawns the elements into their slots and then gathers the tool panels
 * and marked boxes that the later calls switch. The HUD and the hotbar each keep a list of the
 * sources hiding them and show only while that list is empty. Hiding or showing the whole HUD also
 * hides and stops, or resumes, the popup notices.
 */
#include "ui/hud/GameHud.h"

#include <algorithm>

#include "engine/platform/Display.h"
#include "engine/scene/Template.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/hud/HandHints.h"
#include "ui/notices/PopupTextManager.h"
#include "ui/screens/GameUIScreensManager.h"

namespace varuk {

namespace {

// Hiding appends without looking for duplicates, while showing erases every entry of the source.
// With "shop", "shop", "quest" listed, one enabling call for "shop" leaves "quest", so the thing
// stays hidden.
void ListSource(std::vector<std::string>& hiders, bool enabled, const std::string& sourceID) {
    if (enabled) {
        std::erase(hiders, sourceID);
    } else {
        hiders.push_back(sourceID);
    }
}

// The marked boxes are plain interfaces, not components, so the object is reached by a cast across
// to Component. A box that is null is skipped, which lets a HUD go without one.
template <class Box>
void SetShown(Handle<Box> box, bool shown) {
    if (box) dynamic_cast<Component&>(*box).GetObject().SetActive(shown);
}

}  // namespace

void HudElement::Describe(Type<HudElement>& type) {
    type.Field("template", &HudElement::source).Required();
    type.Field("slot", &HudElement::slot);
    type.Field("order", &HudElement::order);
}
VARUK_REGISTER(HudElement);

void ToolHUDContainer::Describe(Type<ToolHUDContainer>& type) {
    type.Field("toolType", &ToolHUDContainer::toolType).Required();
}
VARUK_REGISTER(ToolHUDContainer);

void GameHud::Describe(Type<GameHud>& type) {
    type.Field("hudPanel", &GameHud::hudPanel).Required();
    type.Field("slots", &GameHud::slots).Required();
    type.Field("hands", &GameHud::hands).Required();
    type.Field("onFootHUD", &GameHud::onFootHUD);
    type.Field("onMotorHUD", &GameHud::onMotorHUD);
    type.State("hudDisabledSourceList", &GameHud::hudDisabledSourceList);
    type.Operation("SetHUD", &GameHud::SetHUD);
    type.Operation("SetHotbar", &GameHud::SetHotbar);
    type.Operation("SetStatDisplayHUD", &GameHud::SetStatDisplayHUD);
    type.Operation("CloseMotorHudPanel", &GameHud::CloseMotorHudPanel);
}
VARUK_REGISTER(GameHud);

Handle<GameHud> GameHud::Instance() {
    return GameUIScreensManager::Instance()->Hud();
}

// Slot looks places up with at(), which throws for a missing key, so an element whose slot is not
// laid out is reported here before MakeElements would spawn it.
void GameHud::Validate(Validation& validation) const {
    for (const HudElement* element : validation.GetContent().All<HudElement>()) {
        validation.Require(slots.contains(element->slot), "has no slot for " + element->Id());
    }
}

void GameHud::MakeElements() {
    auto elements = GetWorld().GetContent().All<HudElement>();
    // A stable sort keeps elements of equal order in the sequence the content gives them.
    std::ranges::stable_sort(elements, {}, &HudElement::order);
    for (const HudElement* element : elements) element->source->Spawn({.parent = &Slot(element->slot)});

    // The searches come after the spawning, since the panels and boxes may be part of the spawned
    // elements. Inactive ones are included so that those starting hidden are found too.
    toolHUDPanels = GetAllInChildren<ToolHUDContainer>(Search::IncludeInactive);
    markedQuestHUD = GetInChildren<IMarkedQuestBox>(Search::IncludeInactive);
    markedChallengeHUD = GetInChildren<IMarkedChallengeBox>(Search::IncludeInactive);
    Slot(HudSlot::Touch).SetActive(The<Display>().IsMobile());
    ClearMarkedQuestHUD();
    DeactivateAllToolHUDs();
}

void GameHud::SetHUD(bool hudEnabled, const std::string& sourceID) {
    const bool wasDisabled = IsHudDisabled();
    ListSource(hudDisabledSourceList, hudEnabled, sourceID);
    // Only the first source to hide and the last to leave change anything visible. A second source
    // hiding an already hidden HUD is just recorded, so neither the animation nor the flip below
    // happens twice.
    if (IsHudDisabled() == wasDisabled) return;

    if (wasDisabled) {
        hudPanel->ButtonAnimationOpen();
    } else {
        hudPanel->ButtonAnimationClose();
    }
    const auto notices = PopupTextManager::Instance();
    notices->HideAllActivePopup(!wasDisabled);
    // Flipped and not set, because the player's HUD key flips it too. After a change of scene the notices are
    // new, and there is nothing to flip back.
    if (!wasDisabled || notices == stoppedNotices) notices->SetStopNotify(!notices->StopNotify());
    // Remembered so that the next showing can tell whether these are the same notices that were
    // flipped on hiding.
    stoppedNotices = notices;
}

void GameHud::SetHotbar(bool hotbarEnabled, const std::string& sourceID) {
    ListSource(hotbarDisabledSourceList, hotbarEnabled, sourceID);
    Slot(HudSlot::Hotbar).SetActive(IsHotbarEnabled());
}

void GameHud::CloseMotorHudPanel() {
    for (const auto& object : onFootHUD) object->SetActive(true);
    for (const auto& object : onMotorHUD) object->SetActive(false);
}

// Several panels may share a tool type and then show together. A name that matches none hides them
// all.
void GameHud::ActivateToolHUD(std::string_view toolType) {
    for (const auto& panel : toolHUDPanels) panel->GetObject().SetActive(panel->toolType == toolType);
}

// The two boxes exclude each other: kDailyChallengeID and kRankChallengeID bring up the challenge
// box, and any other ID is handed to the quest box as a quest.
void GameHud::SetMarkedQuestHUD(const std::string& questID) {
    const bool isDaily = questID == kDailyChallengeID;
    const bool isChallenge = isDaily || questID == kRankChallengeID;
    SetShown(markedChallengeHUD, isChallenge);
    if (isChallenge && markedChallengeHUD) {
        markedChallengeHUD->SetDisplay(isDaily ? MarkedChallenges::Daily : MarkedChallenges::BusinessRank);
    }
    if (!isChallenge && markedQuestHUD) markedQuestHUD->SetQuestDisplay(questID);
    SetShown(markedQuestHUD, !isChallenge);
}

void GameHud::ClearMarkedQuestHUD() {
    SetShown(markedQuestHUD, false);
    SetShown(markedChallengeHUD, false);
}

}  // namespace varuk
