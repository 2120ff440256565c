#pragma once

#include <map>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace varuk {

class AnimationOpenClose;
class HandHints;
class PopupTextManager;
class Template;

/// The places of the HUD that take elements; content/ui/hud.yaml lays them out.
enum class HudSlot {
    Stats,       ///< a column in the upper left corner
    Objective,   ///< a column below that
    TopCenter,   ///< a column
    TopButtons,  ///< a row in the upper right corner
    Wallets,     ///< a column below that
    Hotbar,      ///< a row along the bottom
    Touch,       ///< the whole screen, on a touch device only
    Free,        ///< the whole screen
    Always,      ///< the whole screen, also while the HUD is hidden
};

/// Puts a copy of a template on the HUD: `{HudElement: money, template: hud/money, slot: Wallets}`.
class HudElement : public Asset {
public:
    static void Describe(Type<HudElement>& type);

    const Template* source = nullptr;
    HudSlot slot = HudSlot::Free;
    /// Within the slot, the lowest first.
    int order = 0;
};

/// Marks a HUD element as the panel of a held tool.
class ToolHUDContainer : public Component {
public:
    static void Describe(Type<ToolHUDContainer>& type);

    /// The name of the tool's kind.
    std::string toolType;
};

/// The HUD element that shows the tracked quest.
class IMarkedQuestBox {
public:
    virtual void SetQuestDisplay(const std::string& questID) = 0;

protected:
    virtual ~IMarkedQuestBox() = default;
};

enum class MarkedChallenges { BusinessRank, Daily };

/// The HUD element that shows the tracked challenges.
class IMarkedChallengeBox {
public:
    virtual void SetDisplay(MarkedChallenges which) = 0;

protected:
    virtual ~IMarkedChallengeBox() = default;
};

/// The frame of the HUD: makes its elements, and decides what of it shows.
class GameHud : public Component {
public:
    /// Tracked in place of a quest.
    static constexpr std::string_view kRankChallengeID = "---LAUNDRY_CHALLENGE---";
    static constexpr std::string_view kDailyChallengeID = "---DAILY_CHALLENGE---";

    static void Describe(Type<GameHud>& type);
    /// The screen manager's.
    static Handle<GameHud> Instance();

    /// For the screen manager to call, once.
    void MakeElements();
    Object& Slot(HudSlot slot) const { return *slots.at(slot); }
    HandHints& Hands() const { return *hands; }

    // Each shows while no source hides it. Showing frees every entry of that source.

    void SetHUD(bool hudEnabled, const std::string& sourceID);
    bool IsHudDisabled() const { return !hudDisabledSourceList.empty(); }
    void SetHotbar(bool hotbarEnabled, const std::string& sourceID);
    bool IsHotbarEnabled() const { return hotbarDisabledSourceList.empty(); }

    void SetStatDisplayHUD(bool active) { Slot(HudSlot::Stats).SetActive(active); }
    void CloseMotorHudPanel();

    /// Shows the panels of that tool alone.
    void ActivateToolHUD(std::string_view toolType);
    void DeactivateAllToolHUDs() { ActivateToolHUD({}); }

    void SetMarkedQuestHUD(const std::string& questID);
    void ClearMarkedQuestHUD();

private:
    void Validate(Validation& validation) const override;

    Handle<AnimationOpenClose> hudPanel;
    std::map<HudSlot, Handle<Object>> slots;
    Handle<HandHints> hands;
    std::vector<Handle<Object>> onFootHUD;
    std::vector<Handle<Object>> onMotorHUD;

    std::vector<Handle<ToolHUDContainer>> toolHUDPanels;
    Handle<IMarkedQuestBox> markedQuestHUD;
    Handle<IMarkedChallengeBox> markedChallengeHUD;
    Handle<PopupTextManager> stoppedNotices;
    std::vector<std::string> hudDisabledSourceList;
    std::vector<std::string> hotbarDisabledSourceList;
};

}  // namespace varuk
