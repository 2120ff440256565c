#pragma once

#include "core/game/Currency.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class BasicUpgradeUIGrid;
class Button;
class ImageBox;
class LanguageText;
class LaundryItemUpgradeUiScreen;
class OpenClosePopUp;
enum class BusinessFeatureIDEnum;

/// One station of the upgrade app; a locked one is not listed.
class LaundryItemUpgradeUiGrid : public Component {
public:
    static void Describe(Type<LaundryItemUpgradeUiGrid>& type);

    void RefreshUI(LaundryItemUpgradeUiScreen& screen);

private:
    BusinessFeatureIDEnum featureID{};
    Handle<LanguageText> featureName;
    Handle<LanguageText> featureDesc;
    Handle<LanguageText> featureTier;
    std::vector<Handle<ImageBox>> featureImg;
    Handle<Button> upgradeBtn;
    Handle<Object> lockedPanel;
};

/// The phone's upgrade app: the bought stations, each with its tier now and the next side by side.
class LaundryItemUpgradeUiScreen : public PanelScreen {
public:
    static void Describe(Type<LaundryItemUpgradeUiScreen>& type);

    void ClickSelectFeature(BusinessFeatureIDEnum featureID);
    void ClickUpgradeFeature(BusinessFeatureIDEnum featureID);
    /// The question's yes.
    void OnClickBuy();

    /// Whether the selected station is a cooker or a pan, which wait for the kitchen to be idle.
    bool IsUpgradeAreUtensil() const;

private:
    void OnOpen() override;
    void RefreshAll();

    std::vector<Handle<LaundryItemUpgradeUiGrid>> upgradeGridEntries;
    Handle<OpenClosePopUp> upgradeDetailPopup;
    Handle<Button> upgradeBtn;
    Handle<LanguageText> upgradeBtnText;
    Handle<Object> maxUpgradeIndicator;
    Handle<Object> upgradeBtnLockedPanel;
    Handle<LanguageText> upgradeBtnReqDescText;
    Handle<LanguageText> detailTitle;
    Handle<BasicUpgradeUIGrid> basicUpgradeGridLeft;
    Handle<Object> basicUpgradeArrow;
    Handle<BasicUpgradeUIGrid> basicUpgradeGridRight;
    Handle<Object> riceCookerBonusBadge;
    Handle<Object> fryingPanBonusBadge;
    Handle<OpenClosePopUp> _confirmPopup;
    Handle<LanguageText> _confirmPopupText;
    Handle<OpenClosePopUp> _noMoneyPopup;

    std::optional<BusinessFeatureIDEnum> currFeature;
};

/// Shows one station's tier now, wherever the scene puts it.
class HoverableLaundryFeatureStat : public Component {
public:
    static void Describe(Type<HoverableLaundryFeatureStat>& type);

    void SetDisplay();

private:
    BusinessFeatureIDEnum featureID{};
    Handle<BasicUpgradeUIGrid> featureStat;
};

}  // namespace varuk
