#pragma once

#include <string>
#include <vector>

#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "engine/base/Color.h"
#include "engine/scene/Template.h"
#include "restaurant/staff/StaffManager.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class BasicUpgradeUIGrid;
class Button;
class ImageBox;
class LanguageText;
class Slider;
class StaffUIScreen;
class UISelectionSwitch;

/// One staff member in the app's list: portrait, name, wage and paid days, coloured by how overdue the wage
/// is.
class StaffUIGrid : public Component {
public:
    static void Describe(Type<StaffUIGrid>& type);

    void RefreshUI(StaffUIScreen& screen, bool isUnlocked, StaffBaseClass* staff, const std::string& staffID);
    void OnClickBtn();
    void SetSelected(const std::string& id);
    const std::string& StaffID() const { return staffID; }

private:
    Handle<ImageBox> iconImage;
    Handle<LanguageText> nameText;
    Handle<LanguageText> descText;
    Handle<LanguageText> durText;
    Handle<LanguageText> priceText;
    Handle<ImageBox> durFill;
    Handle<ImageBox> bg;
    Color normalBgColor;
    Color overdueLowBgColor;
    Color overdueMidBgColor;
    Color overdueHighBgColor;
    /// The first list while the wage is overdue, the second otherwise.
    ObjectsToActivateDeactivate activeWhenOverdue;
    ObjectsToActivateDeactivate activeOnLocked;
    Handle<Object> selectedIndicator;
    std::string staffID;
    Handle<StaffBaseClass> staff;
    bool isUnlocked = false;
    Handle<StaffUIScreen> uiOfficeStaff;
};

/// The phone's staff app: the roster, and for the one selected its hire, levels, wage and automatic payment.
/// Every purchase asks first, and a shortfall says so instead.
class StaffUIScreen : public PanelScreen {
public:
    /// A requirement's row: its text, and a tick when it is met.
    struct SpecialUpgradeReqGrid {
        static void Describe(Type<SpecialUpgradeReqGrid>& type);

        Handle<Object> gridPanel;
        Handle<Object> checkmark;
        Handle<LanguageText> reqDescText;
    };

    static void Describe(Type<StaffUIScreen>& type);

    void Init();
    void RefreshUI();
    void SelectStaff(const std::string& id, bool animation);
    void OnPaySliderValueChanged(float val);
    void OnClickUnlock();
    void OnClickBasicUpgrade();
    void OnClickSpecialUpgrade();
    void OnClickStaffBuffBtn();

    const std::string& SelectedStaffId() const { return currSelectedStaffId; }

private:
    void OnStart() override;
    void OnOpen() override;
    /// Forgets the roster of a scene that has gone.
    void ClearRoster();

    /// The selected one's entry in this scene's roster, looked up each time: each scene has a roster of its
    /// own.
    const StaffManager::StaffContainer* SelectedEntry() const;
    StaffBaseClass* Selected() const;
    /// Opens the question with that text, and binds its yes to the purchase.
    void Ask(std::string_view textId, float price, std::function<void()> purchase);
    void FillRequirements(std::vector<SpecialUpgradeReqGrid>& rows, const std::vector<bool>& met,
                          const std::vector<std::string>& texts, float value);

    Handle<Object> scrollViewParent;
    TemplateOf<StaffUIGrid> staffGridTemplate;
    Handle<LanguageText> nameText;
    Handle<LanguageText> descText;
    Handle<ImageBox> portraitImage;
    Handle<LanguageText> basicUpgradeDescText;
    Handle<BasicUpgradeUIGrid> basicUpgradeGridLeft;
    Handle<BasicUpgradeUIGrid> basicUpgradeGridRight;
    Handle<Object> basicUpgradeArrow;
    Handle<Button> basicUpgradeBtn;
    Handle<LanguageText> basicUpgradeBtnText;
    Handle<LanguageText> specialUpgradeDescText;
    std::vector<SpecialUpgradeReqGrid> specialUpgradeReqGridList;
    Handle<Button> specialUpgradeBtn;
    Handle<LanguageText> specialUpgradeBtnText;
    std::vector<Handle<Object>> specialUpgradeAcquiredIndicator;
    Handle<Object> payMaxedOutPanel;
    Handle<Object> payPanel;
    Handle<Button> payBtn;
    Handle<Slider> paySlider;
    Handle<LanguageText> paySliderText;
    Handle<LanguageText> autoPayPriceText;
    Handle<UISelectionSwitch> autoPayToggle;
    Handle<Object> lockedPanel;
    std::vector<SpecialUpgradeReqGrid> unlockReqGridList;
    Handle<Object> unlockReqPanel;
    Handle<Button> unlockBtn;
    Handle<LanguageText> unlockBtnText;
    ObjectsToActivateDeactivate activeOnLocked;
    Handle<Object> statBuffActiveIndicator;
    Handle<PanelScreen> _confirmPopup;
    Handle<LanguageText> _confirmPopupText;
    Handle<Button> _confirmPopupBtn;
    Handle<PanelScreen> _noMoneyPopup;
    Handle<PanelScreen> _detailedPanel;

    bool hasInit = false;
    std::vector<Handle<StaffUIGrid>> activeGrids;
    std::string currSelectedStaffId;
};

}  // namespace varuk
