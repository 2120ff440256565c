/*
 * Lays out the tool wheel and turns a press on it into a change of the held item. RefreshWheel
 * pairs the wheel's grids with the manager's tools by index, hides a grid whose tool is locked or
 * absent, and spaces the others evenly round the centre. A press on a grid switches the hand
 * first, then closes the open screen and shows that tool's HUD.
 */
#include "player/tools/ToolsWheel.h"

#include "core/roles/PlayerRole.h"
#include "engine/Engine.h"
#include "engine/base/EnumNames.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Widget.h"
#include "player/hands/PickupPlaceScript.h"
#include "ui/hud/GameHud.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/items/BuildItem.h"

namespace varuk {

void ToolsWheelUIGrid::Describe(Type<ToolsWheelUIGrid>& type) {
    using Self = ToolsWheelUIGrid;
    type.Field("rectTransform", &Self::rectTransform).Required();
    type.Field("btn", &Self::btn).Required();
    type.Field("toolIconImg", &Self::toolIconImg).Required();
    type.Field("selectedIndicator", &Self::selectedIndicator);
    type.State("slotIdx", &Self::slotIdx);
    type.State("toolType", &Self::toolType);
}
VARUK_REGISTER(ToolsWheelUIGrid);

void ToolsWheelUIGrid::RefreshUI(const Sprite* icon, int slot, ToolTypeEnum tool) {
    slotIdx = slot;
    toolType = tool;
    toolIconImg->SetSprite(icon);
    // The same grid is refreshed each time the wheel opens. Without this, listeners would pile up
    // and one press would run OnClick several times.
    btn->onClick.RemoveAll();
    btn->onClick.Add(this, &ToolsWheelUIGrid::OnClick);
}

void ToolsWheelUIGrid::SetSelectedIndicator(bool active) {
    if (selectedIndicator) selectedIndicator->SetActive(active);
}

void ToolsWheelUIGrid::OnClick() {
    if (const auto hands = PickupPlaceScript::Current())
        hands->TrySwitchItem(slotIdx, {.bypassHotbarInactive = true, .playHandAnimIfEmptyToEmpty = false});
    const auto screens = GameUIScreensManager::Existing();
    if (!screens) return;
    screens->CloseCurrOpenedScreen();
    screens->Hud().ActivateToolHUD(EnumName(toolType));
}

void ToolsWheelUIScreen::Describe(Type<ToolsWheelUIScreen>& type) {
    using Self = ToolsWheelUIScreen;
    type.Base<PanelScreen>();
    type.Field("wheelGrids", &Self::wheelGrids).Required();
    type.Field("wheelCenter", &Self::wheelCenter).Required();
    type.Field("gridDistanceFromCenter", &Self::gridDistanceFromCenter);
    type.Operation("OnClickHand", &Self::OnClickHand);
}
VARUK_REGISTER(ToolsWheelUIScreen);

Handle<ToolsWheelUIScreen> ToolsWheelUIScreen::Instance() {
    return GameUIScreensManager::Find<ToolsWheelUIScreen>();
}

void ToolsWheelUIScreen::RefreshWheel() {
    activeGrids.clear();
    const auto tools = ToolsManager::Existing();
    const auto hands = PickupPlaceScript::Current();
    for (std::size_t index = 0; index < wheelGrids.size(); ++index) {
        ToolsWheelUIGrid& grid = *wheelGrids[index];
        const ToolsContainerClass* tool =
            tools && index < tools->Tools().size() ? &tools->Tools()[index] : nullptr;
        const BuildItem* item = tool ? tool->GetCurrTool() : nullptr;
        grid.GetObject().SetActive(item != nullptr);
        // Covers a locked tool as well as a grid beyond the end of the tool list.
        if (!item) continue;
        grid.RefreshUI(item->ItemSprite(), tool->slotIdx, tool->typeEnum);
        grid.SetSelectedIndicator(hands && hands->CurrSelectedItemIdx() == tool->slotIdx);
        // Only the shown grids are gathered, because their count sets the spacing and a hidden one
        // would leave a gap.
        activeGrids.push_back(wheelGrids[index]);
    }
    const Vec2 center = wheelCenter->AnchoredPosition();
    const float count = static_cast<float>(activeGrids.size());
    for (std::size_t k = 0; k < activeGrids.size(); ++k) {
        // Sine goes to x and cosine to y, so angle 0 points straight up. Four tools at a distance
        // of 200 sit at (0, 200), (200, 0), (0, -200) and (-200, 0) from the centre. With no tools
        // the loop doesn't run, so the count is never a zero divisor.
        const float angle = 2 * kPi * static_cast<float>(k) / count;
        activeGrids[k]->rectTransform->SetAnchoredPosition(center + Vec2(std::sin(angle), std::cos(angle)) *
                                                                        gridDistanceFromCenter);
    }
}

void ToolsWheelUIScreen::OnClickHand() {
    // Slot 0 stands for the empty hand here. Unlike a press on a grid, this closes no screen
    // itself.
    if (const auto hands = PickupPlaceScript::Current())
        hands->TrySwitchItem(0, {.bypassHotbarInactive = true, .playHandAnimIfEmptyToEmpty = true});
    const auto screens = GameUIScreensManager::Existing();
    if (!screens) return;
    GameHud& hud = screens->Hud();
    hud.SetHotbar(true, kDefaultLockSource);
    hud.DeactivateAllToolHUDs();
}

}  // namespace varuk
