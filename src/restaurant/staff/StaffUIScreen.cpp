/*
 * Builds a scrolling list with one cell per roster entry and, for the selected entry, fills a
 * detail panel for hiring, upgrades and wages. The roster and its members hold the data, and the
 * widgets are rewritten from them after a purchase or payment. Opening the screen builds or
 * refreshes the cells, a click on a cell leads to SelectStaff, and that fills the panel and
 * rebinds the pay button and the automatic payment toggle. Hires and upgrades go through Ask,
 * which compares price and balance and waits for a yes, while paying days ahead acts on the click.
 * The selection is kept as an id, so it has to be set before Selected() can find the member.
 */
#include "restaurant/staff/StaffUIScreen.h"

#include <cmath>

#include "business/screens/BasicUpgradeUIGrid.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "progression/ads/BrevantAdsManager.h"
#include "ui/controls/Selectors.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

// Without a game manager the amount is cut to a whole number with no currency mark, so 12.9 gives
// "12".
std::string Money(float amount, bool withMark = true) {
    const auto game = GameManager::Existing();
    if (!game) return std::to_string(static_cast<int>(amount));
    return game->GetFormattedCurrency(MoneyType::Kp, amount,
                                      {.includeCurrencyName = withMark, .roundToNoDecimals = true});
}

// Without a game manager the balance counts as 0, so Ask turns down any price above 0.
float Balance() {
    const auto game = GameManager::Existing();
    return game ? game->GetCurrency(MoneyType::Kp) : 0;
}

// A null handle is skipped, which lets optional fields be passed without a check at the call.
void Show(const Handle<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

// Switches the whole object that carries the component, so a hidden button takes its child objects
// with it.
template <class T>
void Show(const Handle<T>& component, bool active) {
    if (component) component->GetObject().SetActive(active);
}

}  // namespace

// A cell

void StaffUIGrid::Describe(Type<StaffUIGrid>& type) {
    using Self = StaffUIGrid;
    type.Field("iconImage", &Self::iconImage);
    // The required fields are used below without a null check, while the optional ones are tested
    // first. Dropping Required() from one means adding a test wherever it is used.
    type.Field("nameText", &Self::nameText).Required();
    type.Field("descText", &Self::descText);
    type.Field("durText", &Self::durText).Required();
    type.Field("priceText", &Self::priceText);
    type.Field("durFill", &Self::durFill);
    type.Field("bg", &Self::bg);
    type.Field("normalBgColor", &Self::normalBgColor);
    type.Field("overdueLowBgColor", &Self::overdueLowBgColor);
    type.Field("overdueMidBgColor", &Self::overdueMidBgColor);
    type.Field("overdueHighBgColor", &Self::overdueHighBgColor);
    type.Field("activeWhenOverdue", &Self::activeWhenOverdue);
    type.Field("activeOnLocked", &Self::activeOnLocked);
    type.Field("selectedIndicator", &Self::selectedIndicator);
    type.State("staffID", &Self::staffID);
    type.State("isUnlocked", &Self::isUnlocked);
    type.Operation("OnClickBtn", &Self::OnClickBtn);
}
VARUK_REGISTER(StaffUIGrid);

// Rewrites the whole cell from the member's present state, so it serves both a new cell and a
// later refresh. The days decide the look: below 0 the wage is overdue, while 0 still counts as
// paid and shows the normal colour.
void StaffUIGrid::RefreshUI(StaffUIScreen& screen, bool unlocked, StaffBaseClass* member,
                            const std::string& id) {
    // Kept so that OnClickBtn can pass the click on to the screen that owns this cell.
    uiOfficeStaff = &screen;
    isUnlocked = unlocked;
    staff = member;
    staffID = id;
    activeOnLocked.ActivateDeactivateObjects(!unlocked);
    // Starts from not overdue, so the early returns below can't leave the mark of an earlier
    // refresh; the overdue branch turns it on again.
    activeWhenOverdue.ActivateDeactivateObjects(false);
    // A roster entry may have no character. The cell then keeps its id and locked look, and its
    // texts stay as they were.
    if (!member) return;
    if (iconImage) iconImage->SetSprite(member->NpcIcon().portrait);
    nameText->SetStringID(member->NpcIcon().nameStringId);
    if (descText) descText->SetStringID(member->staffDescStringID);
    if (priceText)
        priceText->SetStringIDText("staff-ui-auto-pay-price", {{"{price}", Money(member->DailyWage())}});
    const int days = member->staffRemainingDur;
    // Someone not hired has no paid days to show, so the text and bar are emptied whatever the day
    // count says.
    if (!unlocked) {
        durText->SetPlainText("");
        if (durFill) durFill->SetFill(0);
        if (bg) bg->SetColor(normalBgColor);
        return;
    }
    if (days < 0) {
        // The count is negated for display: -3 reads as 3 days overdue. One day overdue takes the
        // low colour, two the middle one, and three or more the high one.
        durText->SetStringIDText("staff-ui-remaining-text-overdue", {{"{day}", -days}});
        if (bg)
            bg->SetColor(days < -2 ? overdueHighBgColor : days == -2 ? overdueMidBgColor : overdueLowBgColor);
        activeWhenOverdue.ActivateDeactivateObjects(true);
    } else {
        durText->SetStringIDText("staff-ui-remaining-text", {{"{day}", days}});
        if (bg) bg->SetColor(normalBgColor);
    }
    // Overdue days are raised to 0 first, so -2 gives an empty bar and not a negative fill.
    if (durFill)
        durFill->SetFill(std::max(static_cast<float>(days), 0.0f) / StaffBaseClass::STAFF_MAXIMUM_DURATION);
}

void StaffUIGrid::OnClickBtn() {
    if (uiOfficeStaff) uiOfficeStaff->SelectStaff(staffID, true);
}

// Called on every cell with the same id, so choosing one also clears the mark on the one chosen
// before.
void StaffUIGrid::SetSelected(const std::string& id) {
    Show(selectedIndicator, id == staffID);
}

// The screen

void StaffUIScreen::SpecialUpgradeReqGrid::Describe(Type<SpecialUpgradeReqGrid>& type) {
    type.Field("gridPanel", &SpecialUpgradeReqGrid::gridPanel).Required();
    type.Field("checkmark", &SpecialUpgradeReqGrid::checkmark);
    type.Field("reqDescText", &SpecialUpgradeReqGrid::reqDescText).Required();
}

void StaffUIScreen::Describe(Type<StaffUIScreen>& type) {
    using Self = StaffUIScreen;
    type.Base<PanelScreen>();
    type.Field("scrollViewParent", &Self::scrollViewParent).Required();
    type.Field("staffGridTemplate", &Self::staffGridTemplate).Required();
    type.Field("nameText", &Self::nameText).Required();
    type.Field("descText", &Self::descText).Required();
    type.Field("portraitImage", &Self::portraitImage);
    type.Field("basicUpgradeDescText", &Self::basicUpgradeDescText);
    type.Field("basicUpgradeGridLeft", &Self::basicUpgradeGridLeft).Required();
    type.Field("basicUpgradeGridRight", &Self::basicUpgradeGridRight).Required();
    type.Field("basicUpgradeArrow", &Self::basicUpgradeArrow);
    type.Field("basicUpgradeBtn", &Self::basicUpgradeBtn).Required();
    type.Field("basicUpgradeBtnText", &Self::basicUpgradeBtnText).Required();
    type.Field("specialUpgradeDescText", &Self::specialUpgradeDescText);
    type.Field("specialUpgradeReqGridList", &Self::specialUpgradeReqGridList);
    type.Field("specialUpgradeBtn", &Self::specialUpgradeBtn).Required();
    type.Field("specialUpgradeBtnText", &Self::specialUpgradeBtnText).Required();
    type.Field("specialUpgradeAcquiredIndicator", &Self::specialUpgradeAcquiredIndicator);
    type.Field("payMaxedOutPanel", &Self::payMaxedOutPanel).Required();
    type.Field("payPanel", &Self::payPanel).Required();
    type.Field("payBtn", &Self::payBtn).Required();
    type.Field("paySlider", &Self::paySlider).Required();
    type.Field("paySliderText", &Self::paySliderText).Required();
    type.Field("autoPayPriceText", &Self::autoPayPriceText);
    type.Field("autoPayToggle", &Self::autoPayToggle).Required();
    type.Field("lockedPanel", &Self::lockedPanel).Required();
    type.Field("unlockReqGridList", &Self::unlockReqGridList);
    type.Field("unlockReqPanel", &Self::unlockReqPanel);
    type.Field("unlockBtn", &Self::unlockBtn).Required();
    type.Field("unlockBtnText", &Self::unlockBtnText).Required();
    type.Field("activeOnLocked", &Self::activeOnLocked);
    type.Field("statBuffActiveIndicator", &Self::statBuffActiveIndicator);
    type.Field("_confirmPopup", &Self::_confirmPopup).Required();
    type.Field("_confirmPopupText", &Self::_confirmPopupText).Required();
    type.Field("_confirmPopupBtn", &Self::_confirmPopupBtn).Required();
    type.Field("_noMoneyPopup", &Self::_noMoneyPopup).Required();
    type.Field("_detailedPanel", &Self::_detailedPanel).Required();
    type.State("currSelectedStaffId", &Self::currSelectedStaffId);
    type.Operation("OnClickUnlock", &Self::OnClickUnlock);
    type.Operation("OnClickBasicUpgrade", &Self::OnClickBasicUpgrade);
    type.Operation("OnClickSpecialUpgrade", &Self::OnClickSpecialUpgrade);
    type.Operation("OnClickStaffBuffBtn", &Self::OnClickStaffBuffBtn);
}
VARUK_REGISTER(StaffUIScreen);

void StaffUIScreen::OnStart() {
    // Added once for the life of the screen, since the handler looks up the selected member
    // itself. The pay button and the toggle are instead bound anew by SelectStaff.
    paySlider->onChanged.Add(this, &StaffUIScreen::OnPaySliderValueChanged);
    // The phone is kept from the town to the old town and back, but the roster belongs to the scene.
    The<Scenes>().onLoaded.Add(this, [this](const std::string&, LoadMode mode) {
        // Only a load in Single mode drops the cells; after a load in another mode the list stays
        // as it is.
        if (mode == LoadMode::Single) ClearRoster();
    });
}

// Cells, selection and hasInit are reset together. With hasInit left true, Init would only refresh
// an empty list and no cells would be built for the next roster.
void StaffUIScreen::ClearRoster() {
    for (const Handle<StaffUIGrid>& cell : activeGrids)
        if (cell) cell->GetObject().Destroy();
    activeGrids.clear();
    currSelectedStaffId.clear();
    hasInit = false;
}

void StaffUIScreen::OnOpen() {
    Init();
    const auto manager = StaffManager::Existing();
    // Read again at each opening, because the buff is state of the roster and can change while the
    // screen is closed.
    Show(statBuffActiveIndicator, manager && manager->isStaffBuffActive);
}

// Builds the cells the first time and only refreshes them after that, until ClearRoster resets
// hasInit.
void StaffUIScreen::Init() {
    if (hasInit) return RefreshUI();
    const auto manager = StaffManager::Existing();
    if (!manager) return;
    // Set only once a roster has been found, so opening the screen without one leaves the building
    // to a later opening.
    hasInit = true;
    for (const StaffManager::StaffContainer& entry : manager->StaffList()) {
        StaffUIGrid& cell = staffGridTemplate.Spawn({.parent = scrollViewParent.Get()});
        cell.RefreshUI(*this, entry.isUnlocked, entry.staffNPC.Get(), entry.staffID);
        // Entries hidden from the list get a cell too, switched off. This keeps cell i matched to
        // roster entry i, which RefreshUI relies on.
        cell.GetObject().SetActive(entry.showInUi);
        activeGrids.push_back(&cell);
    }
}

// Updates the list only. Code that changes the selected member calls SelectStaff afterwards to
// bring the detail panel up to date.
void StaffUIScreen::RefreshUI() {
    const auto manager = StaffManager::Existing();
    if (!manager) return;
    const auto& roster = manager->StaffList();
    // Pairs cells with entries by position and stops at the shorter list. Reordering the roster is
    // harmless, since each cell takes over the id of the entry at its position.
    for (std::size_t i = 0; i < roster.size() && i < activeGrids.size(); ++i) {
        if (!activeGrids[i]) continue;
        activeGrids[i]->GetObject().SetActive(roster[i].showInUi);
        activeGrids[i]->RefreshUI(*this, roster[i].isUnlocked, roster[i].staffNPC.Get(), roster[i].staffID);
    }
}

const StaffManager::StaffContainer* StaffUIScreen::SelectedEntry() const {
    const auto manager = StaffManager::Existing();
    return manager ? manager->GetStaffContainer(currSelectedStaffId) : nullptr;
}

// Null without a roster, without a matching entry, or when the entry has no character. A non-null
// result therefore means that SelectedEntry() is non-null too, which is why callers use it
// unchecked after this test.
StaffBaseClass* StaffUIScreen::Selected() const {
    const StaffManager::StaffContainer* entry = SelectedEntry();
    return entry ? entry->staffNPC.Get() : nullptr;
}

// Hides every row first, so rows left from a member with more requirements disappear. With three
// rows and two texts the third stays hidden; texts beyond the last row are not shown. The one
// value goes into every text.
void StaffUIScreen::FillRequirements(std::vector<SpecialUpgradeReqGrid>& rows, const std::vector<bool>& met,
                                     const std::vector<std::string>& texts, float value) {
    for (const SpecialUpgradeReqGrid& row : rows) Show(row.gridPanel, false);
    for (std::size_t i = 0; i < texts.size() && i < rows.size(); ++i) {
        Show(rows[i].gridPanel, true);
        // A requirement with no entry in `met` counts as not met.
        Show(rows[i].checkmark, i < met.size() && met[i]);
        rows[i].reqDescText->SetStringIDText(texts[i], {{"{value}", value}});
    }
}

// Fills the detail panel for `id`. A click on a cell passes true to open the panel as well; the
// calls after a purchase or payment pass false and rewrite it in place.
void StaffUIScreen::SelectStaff(const std::string& id, bool animation) {
    // Stored before the lookup, because Selected() reads it.
    currSelectedStaffId = id;
    if (animation) _detailedPanel->OpenMenu();
    StaffBaseClass* staff = Selected();
    if (!staff) return;

    nameText->SetStringID(staff->NpcIcon().nameStringId);
    descText->SetStringID(staff->staffDescStringID);
    if (portraitImage) portraitImage->SetSprite(staff->NpcIcon().portrait);
    if (basicUpgradeDescText) basicUpgradeDescText->SetStringID(staff->basicUpgradeDescStringId);

    // The level now, and the next beside it.
    const StaffBasicUpgradeContainer& current = staff->GetCurrUpgrade();
    basicUpgradeGridLeft->SetUI(staff->currBasicUpgradeLvl, current.descStringId, current.statValueMultiplier,
                                true, nullptr);
    // Null at the highest level; the arrow, the right-hand level and the button are then hidden
    // together.
    const StaffBasicUpgradeContainer* next = staff->GetNextUpgrade();
    Show(basicUpgradeArrow, next != nullptr);
    Show(basicUpgradeGridRight, next != nullptr);
    Show(basicUpgradeBtn, next != nullptr);
    if (next) {
        basicUpgradeGridRight->SetUI(staff->currBasicUpgradeLvl + 1, next->descStringId,
                                     next->statValueMultiplier, true, nullptr);
        basicUpgradeBtnText->SetStringIDText("staff-ui-upgrade-btn", {{"{price}", Money(next->price)}});
    }

    // The special skill, which nothing can buy yet.
    if (specialUpgradeDescText) specialUpgradeDescText->SetStringID(staff->upgradeDescStringId);
    std::vector<std::string> specialTexts;
    for (const StaffSpecialUpgradeReqContainer& requirement : staff->upgradeRequirements)
        specialTexts.push_back(requirement.descStringId);
    FillRequirements(specialUpgradeReqGridList, staff->SpecialUpgradeRequirementFulfilledList(), specialTexts,
                     0);
    Show(specialUpgradeBtn, !staff->isUpgraded);
    for (const Handle<Object>& owned : specialUpgradeAcquiredIndicator) Show(owned, staff->isUpgraded);
    if (!staff->isUpgraded) {
        // Until all requirements are met this button stays visible but can't be pressed, unlike
        // the hire button, which is hidden.
        specialUpgradeBtn->SetInteractable(staff->IsAllSpecialUpgradeRequirementFulfilled());
        // Only the first requirement is looked at, so a ComingSoon further down the list doesn't
        // replace the price.
        const bool comingSoon =
            !staff->upgradeRequirements.empty() &&
            staff->upgradeRequirements.front().type == StaffSpecialUpgradeRequirementTypeEnum::ComingSoon;
        if (comingSoon) {
            specialUpgradeBtnText->SetStringID("coming-soon");
        } else {
            specialUpgradeBtnText->SetStringIDText(
                "staff-ui-upgrade-btn", {{"{price}", Money(static_cast<float>(staff->upgradePrice), false)}});
        }
    }

    // Hiring.
    const bool hired = SelectedEntry()->isUnlocked;
    // The entry was read unchecked just above, which holds because `staff` is non-null by then.
    Show(lockedPanel, !hired);
    activeOnLocked.ActivateDeactivateObjects(!hired);
    if (!hired) {
        std::vector<std::string> texts;
        for (const StaffUnlockReqContainer& requirement : staff->unlockRequirements)
            texts.push_back(requirement.DescStringId());
        // Filled here and not through FillRequirements, because each hire requirement puts its own
        // valueNeeded into its text.
        for (const SpecialUpgradeReqGrid& row : unlockReqGridList) Show(row.gridPanel, false);
        const std::vector<bool> met = staff->UnlockRequirementFulfilledList();
        for (std::size_t i = 0; i < texts.size() && i < unlockReqGridList.size(); ++i) {
            Show(unlockReqGridList[i].gridPanel, true);
            Show(unlockReqGridList[i].checkmark, i < met.size() && met[i]);
            unlockReqGridList[i].reqDescText->SetStringIDText(
                texts[i], {{"{value}", staff->unlockRequirements[i].valueNeeded}});
        }
        Show(unlockBtn, staff->IsAllUnlockRequirementFulfilled());
        unlockBtnText->SetStringIDText("staff-ui-unlock-btn", {{"{price}", Money(staff->unlockPrice)}});
    }

    // Paying ahead.
    const int days = staff->staffRemainingDur;
    // This runs at every selection and after every payment. Without the removal the handlers would
    // pile up, and one click would pay several times.
    payBtn->onClick.RemoveAll();
    if (days >= StaffBaseClass::STAFF_MAXIMUM_DURATION) {
        Show(payMaxedOutPanel, true);
        Show(payPanel, false);
    } else {
        Show(payMaxedOutPanel, false);
        Show(payPanel, true);
        // The top of the slider is the gap up to the maximum, so overdue days are included: at -2
        // days it is the maximum plus 2. The check above keeps the gap at 1 or more, so the range
        // is never reversed.
        paySlider->SetRange(1, static_cast<float>(StaffBaseClass::STAFF_MAXIMUM_DURATION - days));
        // Moves the slider without telling its listeners; the text for one day is written directly
        // below instead.
        paySlider->Set(1, Notify::Nobody);
        paySliderText->SetStringIDText("staff-ui-pay-slider-text",
                                       {{"{dur}", 1}, {"{price}", Money(staff->DailyWage())}});
        payBtn->onClick.Add(this, [this] {
            // Member and slider are read at the moment of the click, so the handler doesn't hold
            // on to a pointer from when it was bound.
            StaffBaseClass* member = Selected();
            if (!member) return;
            // Rounds the same way as OnPaySliderValueChanged, so the days paid match the days
            // shown: 2.6 counts as 3 in both.
            member->PayStaffAddDuration(static_cast<int>(std::lrint(paySlider->Value())), true);
            RefreshUI();
            SelectStaff(currSelectedStaffId, false);
        });
    }

    // Paying each morning.
    if (autoPayPriceText)
        autoPayPriceText->SetStringIDText("staff-ui-auto-pay-price",
                                          {{"{price}", Money(staff->DailyWage())}});
    // Cleared before Setup, so that a handler from the previous selection can't run while the
    // toggle is being set for this one.
    autoPayToggle->OnValueChanged.RemoveAll();
    autoPayToggle->Setup(staff->isAutoPay, false);
    // Flips the member's flag and ignores the values passed in. It stays in step with the toggle
    // because Setup started the toggle from that same flag.
    autoPayToggle->OnValueChanged.Add(this, [this](int, bool) {
        if (StaffBaseClass* member = Selected()) member->isAutoPay = !member->isAutoPay;
    });

    for (const Handle<StaffUIGrid>& cell : activeGrids)
        if (cell) cell->SetSelected(currSelectedStaffId);
}

// Shows the rounded days and the wage times that number, so at 2.6 both the count and the price
// stand for 3 days.
void StaffUIScreen::OnPaySliderValueChanged(float val) {
    StaffBaseClass* staff = Selected();
    if (!staff) return;
    const long days = std::lrint(val);
    paySliderText->SetStringIDText(
        "staff-ui-pay-slider-text",
        {{"{dur}", static_cast<int>(days)},
         {"{price}", Money(staff->DailyWage() * static_cast<float>(days), false)}});
}

// Takes no money itself; that is left to `purchase`, which runs only on a yes. Without a selected
// member nothing opens.
void StaffUIScreen::Ask(std::string_view textId, float price, std::function<void()> purchase) {
    StaffBaseClass* staff = Selected();
    if (!staff) return;
    // A balance equal to the price is enough: 500 against a price of 500 goes on to the question.
    if (Balance() < price) {
        PlaySFX("Duck Fail");
        _noMoneyPopup->OpenMenu();
        return;
    }
    _confirmPopupText->SetStringIDText(
        textId, {{"{name}", Translate(staff->NpcIcon().nameStringId)}, {"{price}", Money(price)}});
    // A question closed without a yes leaves its handler on the button, so it is removed here;
    // otherwise the next yes would make that purchase as well.
    _confirmPopupBtn->onClick.RemoveAll();
    _confirmPopupBtn->onClick.Add(this, [this, purchase = std::move(purchase)] {
        purchase();
        // The list and the detail panel are rewritten after the purchase, so both show the new
        // state when the question closes.
        RefreshUI();
        SelectStaff(currSelectedStaffId, false);
        _confirmPopup->CloseMenu();
    });
    _confirmPopup->OpenMenu();
}

void StaffUIScreen::OnClickUnlock() {
    StaffBaseClass* staff = Selected();
    // Tests the conditions again on the click and doesn't depend on the button having been hidden.
    if (!staff || SelectedEntry()->isUnlocked || !staff->IsAllUnlockRequirementFulfilled()) return;
    // Copied, so the yes hires the one the question was about and not whoever is selected by then.
    const std::string id = currSelectedStaffId;
    Ask("ui-staff-confirm-popup-buy", staff->unlockPrice, [id] {
        // The arguments ask for the paid days to be reset and for the unlock requirements to be
        // checked, not bypassed.
        if (const auto manager = StaffManager::Existing()) manager->UnlockStaff(id, true, false);
    });
}

void StaffUIScreen::OnClickBasicUpgrade() {
    StaffBaseClass* staff = Selected();
    // The test for a next level also covers the price read below, which would otherwise go through
    // a null pointer at the highest level.
    if (!staff || !SelectedEntry()->isUnlocked || !staff->GetNextUpgrade()) return;
    // A handle and not the raw pointer is captured, and it is tested again on the yes, since the
    // question can stay open for some time.
    const Handle<StaffBaseClass> member = staff;
    Ask("ui-staff-confirm-popup-basic-upgrade", staff->GetNextUpgrade()->price, [member] {
        if (const auto manager = StaffManager::Existing(); manager && member)
            manager->BasicUpgradeStaff(member.Get());
    });
}

void StaffUIScreen::OnClickSpecialUpgrade() {
    StaffBaseClass* staff = Selected();
    // Needs someone hired, without the skill, and with every requirement met; otherwise the click
    // does nothing.
    if (!staff || !SelectedEntry()->isUnlocked || staff->isUpgraded ||
        !staff->IsAllSpecialUpgradeRequirementFulfilled())
        return;
    const Handle<StaffBaseClass> member = staff;
    Ask("ui-staff-confirm-popup-special-upgrade", static_cast<float>(staff->upgradePrice), [member] {
        if (const auto manager = StaffManager::Existing(); manager && member)
            manager->SpeicalUpgradeStaff(member.Get());
    });
}

void StaffUIScreen::OnClickStaffBuffBtn() {
    // The ad's callback runs later, so it tests a handle before touching the screen. The buff goes
    // to the roster whether or not the screen is still there.
    const Handle<StaffUIScreen> self = this;
    BrevantAdsManager::Instance()->ShowRewarded([self] {
        if (const auto manager = StaffManager::Existing()) manager->ActivateStafBuff();
        if (self) Show(self->statBuffActiveIndicator, true);
    });
}

}  // namespace varuk
