#pragma once

#include "engine/base/Color.h"
#include "player/tools/ToolsManager.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class Animator;
class Bar;
class ImageBox;
class LanguageText;
class OpenClosePopUp;
class Sprite;
class Template;
class TextLabel;
class UIAppUpgradeTool;

/// A tool as the upgrade app lists it: its colours, texts, and the stat that each level shows.
struct UIToolEntryConfig {
    static void Describe(Type<UIToolEntryConfig>& type);

    /// Finds the tool's tiers.
    void InitConfig();
    /// The stat shown at that level, counted from 1.
    float StatAt(int level) const { return startingValue + progressValue * static_cast<float>(level); }

    ToolTypeEnum toolType = ToolTypeEnum::Brush;
    Color highlightColor = kWhite;
    Color backgroundColor = kWhite;
    const Sprite* statIcon = nullptr;
    std::string toolUsageStringID;
    std::string upgradeDescriptionStringID;
    float startingValue = 0;
    float progressValue = 0;
    ToolsContainerClass* toolContainer = nullptr;
};

/// One tool in the upgrade app: its level now and the next side by side, or its top level alone, and the
/// button that buys the next tier.
class UIUpgradeToolEntry : public Component {
public:
    static void Describe(Type<UIUpgradeToolEntry>& type);

    void InitializeEntry(const UIToolEntryConfig* config, UIAppUpgradeTool& appManager);
    /// All of it, tints and texts too.
    void RefreshEntry();
    /// What a purchase changes.
    void UpdateVisual();
    void CheckForUnlockStatus();
    void UpgradeButton();
    /// Tweens the two bars there.
    void UpdateProgressBar(float leftEndValue, float rightEndValue);

    const UIToolEntryConfig* Config() const { return entryConfig; }
    /// Null while the tool is not in the manager.
    const ToolsContainerClass* Container() const {
        return entryConfig ? entryConfig->toolContainer : nullptr;
    }
    /// The next tier's price; none at the top tier or while locked.
    const ItemPrice* NextPrice() const;

private:
    int Tier() const;
    bool IsMax() const;
    bool IsLocked() const { return Tier() < 0; }
    /// The item that names and shows the tool: its tier now, or its first while locked.
    const BuildItem* ShownItem() const;
    void ShowNameAndIcon();
    void ShowViews();
    void ShowStats(bool tweenBars);

    Handle<ImageBox> nametagBase, leftDot, rightDot;
    Handle<LanguageText> toolName, toolUsage;
    Handle<ImageBox> toolIcon, innerCircle;
    Handle<LanguageText> upgradeDescription;
    Handle<ImageBox> baseBackground, leftUpgradeIcon, rightUpgradeIcon, currentProgressBarFill,
        upgradeProgressBarFill;
    Handle<Bar> leftBarSlider, rightBarSlider;
    Handle<LanguageText> rightStatText, leftStatText;
    Handle<LanguageText> leftLevelText, rightLevelText;
    Handle<Bar> singularBarSlider;
    Handle<ImageBox> singleUpgradeIcon, singleProgressBarFill;
    Handle<LanguageText> singleStatText;
    Handle<LanguageText> singleBarLevelText;
    Handle<ImageBox> firstPointer, secondPointer;
    Handle<Object> lockIndicator;
    Handle<LanguageText> lockDescription;
    Handle<Object> upgradeLockIndicator;
    Handle<LanguageText> upgradeLockDescription;
    Handle<Object> statDetail, singularStatDetail, upgradeButton;
    Handle<LanguageText> upgradeText;
    Handle<Object> maxLevelLabel;
    std::string upgradeTextID;
    std::string unlockDescription;

    const UIToolEntryConfig* entryConfig = nullptr;
    std::vector<int> tweenIDs;
    UIAppUpgradeTool* _uiManager = nullptr;
};

/// The phone's tool app: every listed tool with its level, the stat that the next level brings and its price;
/// asks before it buys the next tier, and celebrates it.
class UIAppUpgradeTool : public PanelScreen {
public:
    static constexpr float kFanfareDelay = 0.5f;

    static void Describe(Type<UIAppUpgradeTool>& type);

    void InitializeToolList();
    void InitializeUI();
    void OpenConfirmUpgradePopup(UIUpgradeToolEntry& entry);
    void CloseConfirmUpgradePopup();
    void OpenNoMoneyPopup();
    void CloseNoMoneyPopup();
    /// The question's yes. A second press after the purchase has nothing left to buy.
    void Upgrade();
    void ShowFanfares(int currTier, int nextTier);
    void HideFanfares();

    const std::vector<Handle<UIUpgradeToolEntry>>& Entries() const { return _toolEntryList; }
    bool IsFanfareShown() const;

    Event<UIUpgradeToolEntry&> onToolUpgrade;

private:
    void OnStart() override { InitializeToolList(); }
    void OnOpen() override { InitializeUI(); }
    /// A fanfare still up ends with the app, or escape, and so every screen, would stay held off.
    void OnClose() override;
    void OnFrame() override;

    std::vector<UIToolEntryConfig> toolList;
    const Template* entryTemplate = nullptr;
    Handle<Object> toolEntryRoot;
    Handle<Animator> fanFaresAnimation;
    std::string confirmPurchaseStringID;
    Handle<LanguageText> confirmPurhcaseText;
    Handle<OpenClosePopUp> confirmUpgradePopup;
    Handle<OpenClosePopUp> noMoneyPopup;
    float fanfaresDuration = 2.5f;
    Handle<OpenClosePopUp> fanFaresPopup;
    Handle<LanguageText> currLevelText;
    Handle<LanguageText> nextLevelText;
    Handle<LanguageText> fanfaresToolName;
    Handle<ImageBox> fanfaresToolIcon;

    bool _isInitialize = false;
    bool toolListReady = false;
    Handle<UIUpgradeToolEntry> _currentSelectedTool;
    float _fanFaresDurationCounter = 0;
    std::vector<Handle<UIUpgradeToolEntry>> _toolEntryList;
};

}  // namespace varuk
