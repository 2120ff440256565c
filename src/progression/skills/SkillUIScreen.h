#pragma once

#include "progression/skills/SkillManager.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class ImageBox;
class LanguageText;
class SkillUIScreen;
class ToggleGroup;

/// One skill of the tree: its icon, and whether it is locked, for sale or bought. A tap selects it.
class SkillUIGrid : public Component {
public:
    static void Describe(Type<SkillUIGrid>& type);

    void Init(SkillUIScreen& owner);
    void RefreshUI();
    void SetSelected(bool selected);
    /// For its button.
    void Select();
    SkillIDEnum Skill() const { return skill; }

private:
    SkillIDEnum skill = SkillIDEnum::MovementSpeed1;
    Handle<ImageBox> icon;
    Handle<LanguageText> levelText;
    Handle<Object> pricePanel;
    Handle<LanguageText> priceText;
    Handle<Object> levelLockedPanel;
    Handle<LanguageText> minLevelText;
    Handle<Object> prevSkillLockedPanel;
    Handle<Object> boughtPanel;
    Handle<Object> selectionBorder;
    /// The text of the level that it asks for, with "{value}".
    std::string minLevelTextID = "skill-node-min-level";

    Handle<SkillUIScreen> screen;
};

/// The skill tree: tabs of skills, and beside them the one selected, which can be bought after a question.
class SkillUIScreen : public PanelScreen {
public:
    static void Describe(Type<SkillUIScreen>& type);

    void SelectSkillGrid(SkillUIGrid& grid);
    /// For the tab row.
    void OnClickSwitchTab(int index);
    /// Asks first; without the money, says so.
    void OnClickUpgradeButton();
    void OnClickConfirmUpgrade();
    void OnClickCancelUpgrade();
    Handle<SkillUIGrid> CurrSelected() const { return currSelected; }

private:
    void OnOpen() override;
    void Initialize();
    void RefreshSkillDetailPanel(const SkillData& data);

    std::vector<Handle<SkillUIGrid>> skillGridList;
    Handle<ToggleGroup> tabs;
    /// One for each tab, in order.
    std::vector<Handle<SkillUIGrid>> defaultSelected;

    Handle<ImageBox> detailIcon;
    Handle<LanguageText> detailTitle;
    Handle<LanguageText> detailLevel;
    Handle<LanguageText> detailDesc;
    Handle<LanguageText> detailRequirement;
    Handle<LanguageText> detailPrice;
    Handle<Object> upgradeButton;
    Handle<Object> boughtMarker;
    Handle<PanelScreen> confirmPopup;
    Handle<LanguageText> confirmText;

    Handle<SkillUIGrid> currSelected;
    bool isInitialized = false;
};

}  // namespace varuk
