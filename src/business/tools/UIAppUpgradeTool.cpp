/*
 * Runs the tool upgrade app, from the list of tools to the fanfare after a purchase. An entry's
 * UpgradeButton compares price and balance and has the app open either the confirmation or the
 * no-money popup. The app remembers the entry that asked, and Upgrade buys through ToolsManager,
 * redraws that entry and starts the fanfare, which OnFrame ends. Entries hold pointers into
 * toolList, so that list must not be resized once InitializeUI has run. A level on screen is the
 * tier plus 1.
 */
#include "business/tools/UIAppUpgradeTool.h"

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/game/GameInputManager.h"
#include "core/game/GameManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/base/EnumNames.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Slider.h"
#include "progression/level/LevelXPManager.h"
#include "ui/text/LanguageText.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"

namespace varuk {
namespace {

constexpr float kTweeningDur = 0.25f;

void ShowLevel(LanguageText& label, int level) {
    label.SetStringIDText("tool-level", {{"{value}", level}});
}

// Uses the money type of the price itself, so tools may be sold in different currencies.
std::string PriceText(const ItemPrice& price) {
    return GameManager::Instance()->GetFormattedCurrency(
        price.moneyType, price.BuyPrice(), {.includeCurrencyName = true, .roundToNoDecimals = true});
}

// The g format drops trailing zeros: 30.0 becomes 30 and 12.5 stays 12.5. It keeps six significant
// digits, so very large values turn to exponent form.
std::string StatText(float stat) {
    return fmt::format("{:g}", stat);
}

// This and the two helpers below accept an empty handle, so widgets that are not marked Required
// can be left out.
void Show(const Handle<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void Tint(const Handle<ImageBox>& image, Color color) {
    if (image) image->SetColor(color);
}

void SetBar(const Handle<Bar>& bar, float fraction) {
    if (bar) bar->Set(fraction, Notify::Nobody);
}

// Both parameters are taken by value because the coroutine outlives the call: a reference to the
// caller's temporary function would dangle after the wait.
Routine CallAfterRealSeconds(float seconds, std::function<void()> callback) {
    co_await RealSeconds(seconds);
    callback();
}

}  // namespace

void UIToolEntryConfig::Describe(Type<UIToolEntryConfig>& type) {
    using Self = UIToolEntryConfig;
    type.Field("toolType", &Self::toolType);
    type.Field("highlightColor", &Self::highlightColor);
    type.Field("backgroundColor", &Self::backgroundColor);
    type.Field("statIcon", &Self::statIcon);
    type.Field("toolUsageStringID", &Self::toolUsageStringID).Names(TextIds());
    type.Field("upgradeDescriptionStringID", &Self::upgradeDescriptionStringID).Names(TextIds());
    type.Field("startingValue", &Self::startingValue);
    type.Field("progressValue", &Self::progressValue);
}

// Leaves toolContainer null when there is no ToolsManager, so users of the container have to test
// it.
void UIToolEntryConfig::InitConfig() {
    const auto tools = ToolsManager::Existing();
    toolContainer = tools ? tools->GetToolContainer(toolType) : nullptr;
}

// An entry

void UIUpgradeToolEntry::Describe(Type<UIUpgradeToolEntry>& type) {
    using Self = UIUpgradeToolEntry;
    type.Field("nametagBase", &Self::nametagBase);
    type.Field("leftDot", &Self::leftDot);
    type.Field("rightDot", &Self::rightDot);
    // The labels marked Required are dereferenced without a test, while the optional ones are
    // tested first. Dropping a Required here calls for a test wherever the field is used.
    type.Field("toolName", &Self::toolName).Required();
    type.Field("toolUsage", &Self::toolUsage);
    type.Field("toolIcon", &Self::toolIcon).Required();
    type.Field("innerCircle", &Self::innerCircle);
    type.Field("upgradeDescription", &Self::upgradeDescription);
    type.Field("baseBackground", &Self::baseBackground);
    type.Field("leftUpgradeIcon", &Self::leftUpgradeIcon);
    type.Field("rightUpgradeIcon", &Self::rightUpgradeIcon);
    type.Field("currentProgressBarFill", &Self::currentProgressBarFill);
    type.Field("upgradeProgressBarFill", &Self::upgradeProgressBarFill);
    type.Field("leftBarSlider", &Self::leftBarSlider).Required();
    type.Field("rightBarSlider", &Self::rightBarSlider).Required();
    type.Field("rightStatText", &Self::rightStatText).Required();
    type.Field("leftStatText", &Self::leftStatText).Required();
    type.Field("leftLevelText", &Self::leftLevelText).Required();
    type.Field("rightLevelText", &Self::rightLevelText).Required();
    type.Field("singularBarSlider", &Self::singularBarSlider).Required();
    type.Field("singleUpgradeIcon", &Self::singleUpgradeIcon);
    type.Field("singleProgressBarFill", &Self::singleProgressBarFill);
    type.Field("singleStatText", &Self::singleStatText).Required();
    type.Field("singleBarLevelText", &Self::singleBarLevelText).Required();
    type.Field("firstPointer", &Self::firstPointer);
    type.Field("secondPointer", &Self::secondPointer);
    type.Field("lockIndicator", &Self::lockIndicator).Required();
    type.Field("lockDescription", &Self::lockDescription);
    type.Field("upgradeLockIndicator", &Self::upgradeLockIndicator).Required();
    type.Field("upgradeLockDescription", &Self::upgradeLockDescription).Required();
    type.Field("statDetail", &Self::statDetail).Required();
    type.Field("singularStatDetail", &Self::singularStatDetail).Required();
    type.Field("upgradeButton", &Self::upgradeButton).Required();
    type.Field("upgradeText", &Self::upgradeText).Required();
    type.Field("maxLevelLabel", &Self::maxLevelLabel).Required();
    type.Field("upgradeTextID", &Self::upgradeTextID).Names(TextIds());
    type.Field("unlockDescription", &Self::unlockDescription).Names(TextIds());
    type.Operation("UpgradeButton", &Self::UpgradeButton);
}
VARUK_REGISTER(UIUpgradeToolEntry);

// Gives -1 when the manager or the config is absent, which ShowStats would turn into the levels 0
// and 1.
int UIUpgradeToolEntry::Tier() const {
    const auto tools = ToolsManager::Existing();
    return tools && entryConfig ? tools->GetToolCurrTier(entryConfig->toolType) : -1;
}

bool UIUpgradeToolEntry::IsMax() const {
    return Container() && Container()->isToolMaxTier();
}

// Null means that there is nothing to buy: the tool is locked, at its last tier or without a next
// tier. UpgradeButton and the confirmation popup both rely on this instead of testing those cases
// themselves.
const ItemPrice* UIUpgradeToolEntry::NextPrice() const {
    if (IsLocked() || IsMax()) return nullptr;
    const ToolsTiers* next = Container()->GetNextTierStats();
    return next ? &next->unlockPrice : nullptr;
}

const BuildItem* UIUpgradeToolEntry::ShownItem() const {
    const ToolsContainerClass* tool = Container();
    if (!tool) return nullptr;
    // A locked tool has no tier of its own yet: it shows the first, which it would start with.
    return IsLocked() ? tool->GetTier(-1) : tool->GetCurrTool();
}

// Keeps the config's address, not a copy. The app is set before the refresh, and a null config
// leaves the entry undrawn.
void UIUpgradeToolEntry::InitializeEntry(const UIToolEntryConfig* config, UIAppUpgradeTool& appManager) {
    entryConfig = config;
    _uiManager = &appManager;
    if (config) RefreshEntry();
}

// Without an item the icon is cleared, but the name keeps its last text.
void UIUpgradeToolEntry::ShowNameAndIcon() {
    const BuildItem* item = ShownItem();
    if (item) toolName->SetStringID(item->ItemNameID());
    toolIcon->SetSprite(item ? item->ItemSprite() : nullptr);
}

// Chooses one of three views: locked, upgradeable with two bars side by side, or at the last tier
// with a single bar. Locked is tested first, so a locked tool never shows the maximum label.
void UIUpgradeToolEntry::ShowViews() {
    const bool locked = IsLocked();
    const bool max = !locked && IsMax();
    Show(lockIndicator, locked);
    Show(statDetail, !locked && !max);
    Show(singularStatDetail, max);
    // The button would only be refused for the level.
    const bool upgradeable = Container() && Container()->isToolUpgradeable();
    Show(upgradeButton, !locked && !max && upgradeable);
    Show(maxLevelLabel, max);
}

// Fills both the two-bar and the single-bar view whichever is shown; ShowViews picks one. Callers
// must have tested entryConfig. At tier 0 the left side shows level 1 with StatAt(1), and the
// right side level 2 with StatAt(2).
void UIUpgradeToolEntry::ShowStats(bool tweenBars) {
    const int t = Tier();
    const bool max = IsMax();
    const float current = entryConfig->StatAt(t + 1);
    // Past the last tier there is no next stat to ask for; the 0 goes to the right side, which
    // ShowViews hides then.
    const float next = max ? 0 : entryConfig->StatAt(t + 2);
    // The conditional yields a temporary string, which this reference keeps alive to the end of
    // the method.
    const std::string& statID = Container() ? Container()->upgradeAttributeStringID : std::string();
    leftStatText->SetStringIDText(statID, {{"{stat}", StatText(current)}});
    rightStatText->SetStringIDText(statID, {{"{stat}", StatText(next)}});
    ShowLevel(*leftLevelText, t + 1);
    ShowLevel(*rightLevelText, t + 2);
    if (tweenBars) {
        // Stats are percentages of a full bar: 45 fills 0.45 of it.
        UpdateProgressBar(current / 100, next / 100);
    } else {
        SetBar(leftBarSlider, current / 100);
        SetBar(rightBarSlider, next / 100);
    }
    SetBar(singularBarSlider, current / 100);
    singleStatText->SetStringIDText(statID, {{"{stat}", StatText(current)}});
    ShowLevel(*singleBarLevelText, t + 1);
    // With nothing left to buy the old price text stays, as ShowViews hides the button in that
    // case.
    if (const ItemPrice* price = NextPrice())
        upgradeText->SetStringIDText(upgradeTextID, {{"{price}", PriceText(*price)}});
}

// Draws everything, including the colours and icons that depend only on the config, and sets the
// bars at once. After a purchase UpdateVisual redraws just the parts that a new tier changes, and
// lets the bars move.
void UIUpgradeToolEntry::RefreshEntry() {
    if (!entryConfig) return;
    for (const Handle<ImageBox>& image :
         {nametagBase, innerCircle, currentProgressBarFill, upgradeProgressBarFill, singleProgressBarFill,
          firstPointer, secondPointer})
        Tint(image, entryConfig->highlightColor);
    for (const Handle<ImageBox>& image : {leftDot, rightDot, baseBackground})
        Tint(image, entryConfig->backgroundColor);
    ShowNameAndIcon();
    if (toolUsage) toolUsage->SetStringID(entryConfig->toolUsageStringID);
    if (upgradeDescription) upgradeDescription->SetStringID(entryConfig->upgradeDescriptionStringID);
    for (const Handle<ImageBox>& image : {leftUpgradeIcon, rightUpgradeIcon, singleUpgradeIcon})
        if (image) image->SetSprite(entryConfig->statIcon);
    ShowStats(false);
    CheckForUnlockStatus();
    ShowViews();
}

// Expects ToolsManager to hold the new tier already, since name, icon, stats and price are all
// read from it again.
void UIUpgradeToolEntry::UpdateVisual() {
    if (!entryConfig) return;
    ShowNameAndIcon();
    ShowStats(true);
    ShowViews();
    CheckForUnlockStatus();
}

// Marks a tool that is owned but cannot be upgraded yet, and names the level that the next tier
// asks for. A locked tool is left out because lockIndicator covers it.
void UIUpgradeToolEntry::CheckForUnlockStatus() {
    const ToolsContainerClass* tool = Container();
    const bool blocked = tool && !IsLocked() && !tool->isToolUpgradeable();
    if (blocked) {
        upgradeLockDescription->SetStringIDText(
            unlockDescription, {{"{level}", tool->GetNextTierStats()->unlockPrice.levelRequiredToBuy}});
    }
    Show(upgradeLockIndicator, blocked);
}

// Only chooses a popup and takes no money; the purchase happens in UIAppUpgradeTool::Upgrade. With
// a price of 500, a balance of 500 opens the confirmation and 499 the no-money popup.
void UIUpgradeToolEntry::UpgradeButton() {
    const ItemPrice* price = NextPrice();
    if (!price || !_uiManager) return;
    // The balance of the price's own money; exactly the price is enough.
    if (GameManager::Instance()->GetCurrency(price->moneyType) >= price->BuyPrice()) {
        _uiManager->OpenConfirmUpgradePopup(*this);
    } else {
        _uiManager->OpenNoMoneyPopup();
    }
}

void UIUpgradeToolEntry::UpdateProgressBar(float leftEndValue, float rightEndValue) {
    for (const auto& [bar, end] :
         {std::pair{leftBarSlider, leftEndValue}, std::pair{rightBarSlider, rightEndValue}}) {
        // The pairs live only as long as this loop, while the tween runs on after it, so the
        // callback captures its own copy of the handle.
        const Handle<Bar> target = bar;
        tweenIDs.push_back(Tween::Value(this, target->Value(), end, kTweeningDur,
                                        [target](float value) {
                                            // The bar may be gone before the tween ends, so the
                                            // handle is tested at each step.
                                            if (target) target->Set(value, Notify::Nobody);
                                        })
                               .RealTime()
                               .Id());
    }
}

// The app

void UIAppUpgradeTool::Describe(Type<UIAppUpgradeTool>& type) {
    using Self = UIAppUpgradeTool;
    type.Base<PanelScreen>();
    type.Field("toolList", &Self::toolList);
    type.Field("entryTemplate", &Self::entryTemplate).Required();
    type.Field("toolEntryRoot", &Self::toolEntryRoot).Required();
    type.Field("fanFaresAnimation", &Self::fanFaresAnimation);
    type.Field("confirmPurchaseStringID", &Self::confirmPurchaseStringID).Names(TextIds());
    type.Field("confirmPurhcaseText", &Self::confirmPurhcaseText).Required();
    type.Field("confirmUpgradePopup", &Self::confirmUpgradePopup).Required();
    type.Field("noMoneyPopup", &Self::noMoneyPopup).Required();
    // Must be above 0: OnFrame ignores a counter that is not positive, and would then never close
    // the fanfare.
    type.Field("fanfaresDuration", &Self::fanfaresDuration);
    type.Field("fanFaresPopup", &Self::fanFaresPopup).Required();
    type.Field("currLevelText", &Self::currLevelText).Required();
    type.Field("nextLevelText", &Self::nextLevelText).Required();
    type.Field("fanfaresToolName", &Self::fanfaresToolName).Required();
    type.Field("fanfaresToolIcon", &Self::fanfaresToolIcon);
    type.Field("onToolUpgrade", &Self::onToolUpgrade);
    type.State("_fanFaresDurationCounter", &Self::_fanFaresDurationCounter);
    type.Operation("Upgrade", &Self::Upgrade);
    type.Operation("CloseConfirmUpgradePopup", &Self::CloseConfirmUpgradePopup);
    type.Operation("CloseNoMoneyPopup", &Self::CloseNoMoneyPopup);
}
VARUK_REGISTER(UIAppUpgradeTool);

// The flag is set before the loop, so later calls return at once and each config looks up its
// container a single time.
void UIAppUpgradeTool::InitializeToolList() {
    if (std::exchange(toolListReady, true)) return;
    for (UIToolEntryConfig& config : toolList) config.InitConfig();
}

void UIAppUpgradeTool::InitializeUI() {
    // The app may open before it has ever run a frame.
    InitializeToolList();
    // The first opening spawns the entries; every later one only redraws them, so tiers or levels
    // gained in between show up without duplicate entries.
    if (std::exchange(_isInitialize, true)) {
        for (const Handle<UIUpgradeToolEntry>& entry : _toolEntryList) entry->RefreshEntry();
        return;
    }
    for (const UIToolEntryConfig& config : toolList) {
        const Handle<UIUpgradeToolEntry> entry =
            entryTemplate->Spawn({.parent = toolEntryRoot.Get()}).Get<UIUpgradeToolEntry>();
        // EnumName also builds the tool's text ID in OpenConfirmUpgradePopup, so renaming an
        // enumerator changes both this object name and the text that is looked up.
        entry->GetObject().SetName(std::string(EnumName(config.toolType)));
        // The config is passed by address, which is why the loop variable has to be a reference
        // into toolList.
        entry->InitializeEntry(&config, *this);
        _toolEntryList.push_back(entry);
    }
}

// Asks for the price again instead of taking it from the entry's button, and opens nothing if
// there is none.
void UIAppUpgradeTool::OpenConfirmUpgradePopup(UIUpgradeToolEntry& entry) {
    const ItemPrice* price = entry.NextPrice();
    if (!price) return;
    confirmPurhcaseText->SetStringIDText(
        confirmPurchaseStringID,
        {{"{price}", PriceText(*price)},
         {"{tool}", Translate(fmt::format("tool-{}", EnumName(entry.Config()->toolType)))}});
    // Upgrade acts on this entry, so it has to be set before the player can confirm.
    _currentSelectedTool = Handle<UIUpgradeToolEntry>(&entry);
    confirmUpgradePopup->OpenMenu();
}

void UIAppUpgradeTool::CloseConfirmUpgradePopup() {
    // Cleared along with closing, so a press on the confirm button while the popup is still going
    // away finds no tool.
    _currentSelectedTool = {};
    confirmUpgradePopup->CloseMenu();
}

void UIAppUpgradeTool::OpenNoMoneyPopup() {
    PlaySFX("Duck Fail");
    noMoneyPopup->OpenMenu();
}

void UIAppUpgradeTool::CloseNoMoneyPopup() {
    noMoneyPopup->CloseMenu();
}

void UIAppUpgradeTool::Upgrade() {
    // The pop-up is on its way out after a purchase; a second press has nothing to buy.
    if (!_currentSelectedTool || !_currentSelectedTool->Container()) return;
    UIUpgradeToolEntry& entry = *_currentSelectedTool;
    const ToolsContainerClass& tool = *entry.Container();
    // Copied before the purchase, because the fanfare needs the old tier afterwards.
    const int t = tool.currTier;
    // Name and icon of the new tier are read before UpgradeTool runs; after it, the next tier
    // would be the one beyond the tier just bought.
    if (const BuildItem* coming = tool.GetTier(t)) fanfaresToolName->SetStringID(coming->ItemNameID());
    if (const ToolsTiers* next = tool.GetNextTierStats(); next && fanfaresToolIcon) {
        if (const BuildItem* item = DataManager::GetBuildItemData(next->itemData))
            fanfaresToolIcon->SetSprite(item->ItemSprite());
    }
    // On a refusal the popup stays open and the tool stays selected, with no redraw and no
    // fanfare.
    if (!ToolsManager::Instance()->UpgradeTool(entry.Config()->toolType)) return;
    entry.UpdateVisual();
    CloseConfirmUpgradePopup();
    // Takes levels, not tiers: an upgrade from tier 0 shows level 1 and level 2.
    ShowFanfares(t + 1, t + 2);
}

// Escape stays disabled until HideFanfares enables it again, so each way of ending the fanfare has
// to go through that method.
void UIAppUpgradeTool::ShowFanfares(int currTier, int nextTier) {
    GameInputManager::Instance()->SetIsEscapeDisabled(true);
    ShowLevel(*currLevelText, currTier);
    ShowLevel(*nextLevelText, nextTier);
    fanFaresPopup->OpenMenu();
    PlaySFX("Upgrade");
    StartRoutine(CallAfterRealSeconds(kFanfareDelay, [this] {
        if (fanFaresAnimation) fanFaresAnimation->SetBool("Animate", true);
        // The countdown starts only now, after the delay, so the popup stays open for
        // kFanfareDelay plus fanfaresDuration in all.
        _fanFaresDurationCounter = fanfaresDuration;
    }));
}

// Closes the popup and gives Escape back at once, but resets the animation only after the delay.
void UIAppUpgradeTool::HideFanfares() {
    fanFaresPopup->CloseMenu();
    GameInputManager::Instance()->SetIsEscapeDisabled(false);
    StartRoutine(CallAfterRealSeconds(kFanfareDelay, [this] {
        if (fanFaresAnimation) fanFaresAnimation->SetBool("Animate", false);
    }));
}

// Ends a fanfare that is still on screen when the app closes; otherwise Escape would stay disabled
// outside the app.
void UIAppUpgradeTool::OnClose() {
    if (!IsFanfareShown()) return;
    // Stops the countdown, so OnFrame does not hide the fanfare a second time.
    _fanFaresDurationCounter = 0;
    HideFanfares();
    // The app goes before the delayed reset would come.
    if (fanFaresAnimation) fanFaresAnimation->SetBool("Animate", false);
}

// The popup itself is the state here, since the counter is still 0 during the opening delay.
bool UIAppUpgradeTool::IsFanfareShown() const {
    return fanFaresPopup->IsOpen();
}

// Counts down in real time and closes the fanfare once, on the frame where the counter reaches 0
// or falls below it. With 0.01 left and a frame of 0.016 seconds, it closes on that frame.
void UIAppUpgradeTool::OnFrame() {
    if (_fanFaresDurationCounter <= 0) return;
    _fanFaresDurationCounter -= Time::RealDelta();
    if (_fanFaresDurationCounter > 0) return;
    _fanFaresDurationCounter = 0;
    HideFanfares();
}

}  // namespace varuk
