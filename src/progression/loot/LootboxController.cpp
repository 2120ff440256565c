/*
 * Sells spins of a case and shows what they won. A purchase draws the whole batch, receives the
 * rewards and takes the price before the wins are shown on the stage of a LootboxSequenceScript,
 * if there is one. The drawn indexes, items and their newness stay in parallel lists, which the
 * reel can replay later without a new draw, stopping at each card and opening the claim panel. Two
 * flags, isRevealing and isReelRevealing, keep a purchase or a replay from starting while another
 * is being shown.
 */
#include "progression/loot/LootboxController.h"

#include "business/delivery/DeliverySystem.h"
#include "core/audio/AudioManager.h"
#include "core/game/GameInputManager.h"
#include "core/game/GameManager.h"
#include "core/roles/ProgressRole.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "core/texts/TextFormat.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/TextLabel.h"
#include "progression/loot/LootboxSequenceScript.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/controls/ConfirmationParts.h"
#include "ui/notices/Notices.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/text/LanguageText.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"

namespace varuk {
namespace {

/// What a second copy of a money reward pays instead.
constexpr float kDuplicateKp = 4;

// Holds from the claim of the first quest until the claim of the second. Without a progress role
// the answer is false, and the spin is charged.
bool IsTutorialFreeSpin() {
    const ProgressRole* progress = ProgressRole::Holder();
    return progress && progress->IsCompletedQuestClaimed("tutorial-gacha-1") &&
           !progress->IsCompletedQuestClaimed("tutorial-gacha-2");
}

void SetShown(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ClaimPanel::Describe(Type<ClaimPanel>& type) {
    type.Base<PanelScreen>();
    type.Field("iconImage", &ClaimPanel::iconImage);
    type.Field("itemNameText", &ClaimPanel::itemNameText);
    type.Field("duplicateText", &ClaimPanel::duplicateText);
    type.Field("_duplicateCurrency", &ClaimPanel::_duplicateCurrency);
    type.Field("duplicateAnime", &ClaimPanel::duplicateAnime);
    type.Field("additionalText", &ClaimPanel::additionalText);
    type.Field("animationEffect", &ClaimPanel::animationEffect);
    type.Field("_btn", &ClaimPanel::_btn);
    type.Operation("ClaimItem", &ClaimPanel::ClaimItem);
}
VARUK_REGISTER(ClaimPanel);

// A new reward shows its icon and name, while a copy shows an amount in place of the icon. Only
// the Kp branch changes the player's money; for other copies the sell price is just displayed.
void ClaimPanel::Setup(const RewardData& item, bool isNew, bool showBtn) {
    SetShown(_btn, showBtn);
    SetShown(additionalText, true);
    const auto showDuplicate = [&](bool shown) {
        if (duplicateText) duplicateText->GetObject().SetActive(shown);
        if (_duplicateCurrency) _duplicateCurrency->GetObject().SetActive(shown);
        if (duplicateAnime) duplicateAnime->GetObject().SetActive(shown);
    };
    if (isNew) {
        const std::string name = item.nameFinal();
        if (itemNameText) {
            itemNameText->GetObject().SetActive(!name.empty());
            itemNameText->SetPlainText("<b>" + name);
        }
        // Compares by the order of the enum, so a rarity inserted into RarityEnum can change which
        // rewards get the effect.
        SetShown(animationEffect, item.itemRarity > RarityEnum::Rare);
        showDuplicate(false);
    } else if (item.RewardType != RewardTypeEnum::Kp) {
        if (itemNameText) {
            itemNameText->GetObject().SetActive(true);
            itemNameText->SetStringIDText("lootbox_reward_duplicate", {{"{name}", item.nameFinal()}});
        }
        SetShown(animationEffect, false);
        const BuildItem* data = item.Item();
        showDuplicate(true);
        if (duplicateText)
            duplicateText->SetText(data ? TextFormat::CurrencyDigit(data->GetItemPrice().SellPrice()) : "0");
        if (_duplicateCurrency && data) {
            if (const auto game = GameManager::Existing())
                _duplicateCurrency->SetSprite(game->GetSpriteCurrency(data->GetItemPrice().moneyTypeSell));
        }
    } else {
        // This branch pays as well as shows: a call with a Kp copy adds the amount. The text set
        // below spells out the same 4, so it has to change together with kDuplicateKp.
        if (const auto game = GameManager::Existing()) game->AddCurrency(MoneyType::Kp, kDuplicateKp);
        if (itemNameText) itemNameText->GetObject().SetActive(false);
        SetShown(animationEffect, false);
        showDuplicate(true);
        if (duplicateText) duplicateText->SetText("4");
        if (_duplicateCurrency) {
            if (const auto game = GameManager::Existing())
                _duplicateCurrency->SetSprite(game->GetSpriteCurrency(MoneyType::Kp));
        }
    }
    if (!isNew && duplicateAnime) duplicateAnime->AnimationOpen();
    switch (item.itemRarity) {
        case RarityEnum::Common:
            PlaySFX("Lootbox Common");
            break;
        case RarityEnum::Legendary:
            PlaySFX("Lootbox Legendary");
            break;
        default:
            PlaySFX("Lootbox Rare");
            break;
    }
    if (iconImage) {
        iconImage->GetObject().SetActive(isNew);
        if (isNew) iconImage->SetSprite(item.spriteImg());
    }
}

// Lifts the escape lock that RevealOnReel sets; the end of the reel's last spin leaves it in
// place.
void ClaimPanel::ClaimItem() {
    if (const auto modes = GameInputManager::Existing()) modes->SetIsEscapeDisabled(false);
}

// The controller

void LootboxController::Describe(Type<LootboxController>& type) {
    using Self = LootboxController;
    type.Base<CaseController>();
    type.Field("openButton", &Self::openButton);
    type.Field("claimPanel", &Self::claimPanel);
    type.Field("buyPanel", &Self::buyPanel).Required();
    type.Field("buyPanel2", &Self::buyPanel2).Required();
    type.Field("delayShowWinDuration", &Self::delayShowWinDuration);
    type.Field("blackBG", &Self::blackBG);
    type.Field("spinBtn", &Self::spinBtn);
    type.Field("spinBtn2", &Self::spinBtn2);
    type.Field("contentBtn", &Self::contentBtn);
    type.Field("pointer", &Self::pointer);
    type.Field("blocker", &Self::blocker);
    type.Field("focusObj", &Self::focusObj);
    type.Field("infoTemplateCase", &Self::infoTemplateCase);
    type.Field("infoParent", &Self::infoParent);
    type.Field("canSpinAmount", &Self::canSpinAmount);
    type.Field("isEnterInventory", &Self::isEnterInventory);
    type.Field("tipsText", &Self::tipsText);
    type.Field("parentCanvas", &Self::parentCanvas);
    type.Operation("BuyOneOnClick", &Self::BuyOneOnClick);
    type.Operation("BuyTenOnClick", &Self::BuyTenOnClick);
    type.Operation("ConfirmOne", &Self::ConfirmOne);
    type.Operation("ConfirmTen", &Self::ConfirmTen);
    type.Operation("CreateInfoList", &Self::CreateInfoList);
    type.Operation("RevealOnReel", &Self::RevealOnReel);
    type.Operation("ShowPreview", &Self::ShowPreview);
}
VARUK_REGISTER(LootboxController);

// Only finds the reel and listens to it. The strip is filled later, by ShowPreview, by a replay or
// by one of the OpenCase calls.
void LootboxController::OnEnable() {
    Initialize();
    if (caseOpeningVisualController) {
        caseOpeningVisualController->OnAnimationStart.Add(this, [this] { OnAnimationStart(); });
        caseOpeningVisualController->OnAnimationComplete.Add(this, [this] { OnAnimationComplete(); });
    }
    ShowIdleLayout();
    EvaluateCaseAvailability();
}

void LootboxController::OnDisable() {
    if (caseOpeningVisualController) {
        caseOpeningVisualController->OnAnimationStart.Remove(this);
        caseOpeningVisualController->OnAnimationComplete.Remove(this);
    }
}

void LootboxController::ShowIdleLayout() {
    SetShown(blocker, false);
    SetShown(pointer, false);
    SetShown(blackBG, true);
    SetShown(spinBtn, true);
    SetShown(spinBtn2, canSpinAmount);
    SetShown(contentBtn, true);
}

// Inactive objects are searched too, so a stage that is switched off between shows is still found.
Handle<LootboxSequenceScript> LootboxController::Sequence() const {
    return GetWorld().FindFirst<LootboxSequenceScript>(Search::IncludeInactive);
}

// The caller must have checked caseConfig. The first reason found wins: a case that cannot be
// drawn, then a full bag, then too little money. An empty result lets the purchase go on.
std::string_view LootboxController::RefusalOf(int val) const {
    if (!caseConfig->HasPositiveWeight()) return "popup-error";
    const auto inventory = InventoryManager::Existing();
    if (isEnterInventory && inventory && inventory->ListGlobalBagItem.CheckInventoryIsFull(val))
        return "popup-inventory-full";
    const std::vector<float> balance{GameManager::Instance()->GetCurrency(caseConfig->ItemPrice.moneyType)};
    int code = 0;
    if (!caseConfig->CheckPurchase(code, static_cast<float>(val), &balance)) return "popup-no-money";
    return {};
}

void LootboxController::TryBuy(int val) {
    if (!caseConfig || isRevealing || isReelRevealing) return;
    const std::string_view refusal = RefusalOf(val);
    if (refusal.empty()) {
        PlaySFX("Buy Lootbox");
        return TrySpin(val);
    }
    if (refusal == "popup-no-money") {
        SetShown(spinBtn, true);
        SetShown(spinBtn2, canSpinAmount);
    }
    ShowRefusalInScreen(refusal);
}

// Looks at neither the balance nor the space in the bag; TryBuy does that before it calls. The
// tickets are credited spin by spin, free or not, so ten spins at a value of 1 give 10.
void LootboxController::TrySpin(int val, bool free) {
    // A case that cannot be drawn takes nothing.
    if (!caseConfig || !caseConfig->HasPositiveWeight() || val <= 0 || isRevealing || isReelRevealing) return;
    if (caseConfig->ItemPrice.moneyType == MoneyType::Crystal && caseConfig->isReceiveStarOnSpin) {
        for (int i = 0; i < val; ++i)
            GameManager::Instance()->AddCurrency(MoneyType::Ticket, caseConfig->receiveStarValue);
    }
    SetUpSpinLootboxAmount(val, free);
    // Comes after the rewards and the price are booked, so that one save holds both.
    OfflineDataManager::Instance()->SaveAllData({.getAllData = true,
                                                 .saveToCloud = true,
                                                 .showAutoSaveIcon = false,
                                                 .forceSaveEvenWhenLaundryOpen = true});
}

// The three lists share one index per spin. A draw of -1 would have no entry in the case's list,
// so callers first check for a positive weight, and Validate demands rewards in a group that has
// one.
void LootboxController::OpenCaseWithCutscene(int amount, float /*dur*/) {
    _selectedIndexes.assign(amount, -1);
    _isNewItems.assign(amount, false);
    _selectedItems.assign(amount, {});
    for (int i = 0; i < amount; ++i) {
        _selectedIndexes[i] = PickItem();
        _selectedItems[i] = caseConfig->ItemList()[_selectedIndexes[i]];
    }
    // The spins still to come after the first: 9 for a batch of ten.
    _maxAmount = amount - 1;
    _currentIndex = 0;
    // The indexes mean something only in this case's list, so the case is remembered for
    // CanRevealOnReel to compare.
    _picksCase = caseConfig;
}

void LootboxController::SetUpSpinLootboxAmount(int val, bool free) {
    if (const auto modes = GameInputManager::Existing()) modes->SetIsEscapeDisabled(true);
    OpenCaseWithCutscene(val, 0);
    for (int i = 0; i < val; ++i) {
        SelectedItem = _selectedItems[i];
        // Asked before ReceiveReward and one reward at a time, so a second copy within the batch
        // is judged after the first has been received.
        _isNewItems[i] = CheckItemNew(SelectedItem);
        SelectedItem.ReceiveReward(false);
    }
    if (!free && !IsTutorialFreeSpin()) {
        // On the video's path the balance may be short: the spin stands, and nothing is taken then.
        const float price = caseConfig->ItemPrice.BuyPrice() * static_cast<float>(val);
        GameManager::Instance()->ReduceCurrency(caseConfig->ItemPrice.moneyType, price,
                                                {.canGoNegative = false});
    }
    const Handle<LootboxSequenceScript> sequence = Sequence();
    if (!sequence) {
        // Without a stage the winnings are handed over at once.
        ReturnBack();
        for (const RewardData& reward : _selectedItems) DeliverySystem::HandOverLoot(reward.RewardID);
        return;
    }
    isRevealing = true;
    // A listener left from an earlier batch would run again and hand over its winnings a second
    // time.
    sequence->onSequenceDone.RemoveAll();
    // The listener gets its own copy, because the next draw overwrites _selectedItems.
    const std::vector<RewardData> won = _selectedItems;
    sequence->onSequenceDone.Add(this, [this] { ReturnBack(); });
    sequence->onSequenceDone.Add(this, [won] {
        for (const RewardData& reward : won) DeliverySystem::HandOverLoot(reward.RewardID);
    });
    sequence->SetSequenceReal(_selectedItems);
    SetShown(parentCanvas, false);
    // The phone or store that led here would stand over the stage.
    if (const auto screens = GameUIScreensManager::Existing()) screens->SetScreensShown(false);
    // The stage plays at normal speed; ReturnBack stops game time again for the screen.
    Time::SetScale(1);
}

void LootboxController::ReturnBack() {
    // Cleared before EvaluateCaseAvailability below, which asks CanRevealOnReel: with the flag
    // still set, the open button would stay off.
    isRevealing = false;
    PlaySFX("Claim Reward HP");
    if (const auto screens = GameUIScreensManager::Existing()) screens->SetScreensShown(true);
    SetShown(parentCanvas, true);
    // The screen stands over stopped game time, which is why the reel and the delays of the reveal
    // run on real time.
    Time::SetScale(0);
    // The end of the cutscene gave the HUD back; the screen takes it again.
    if (const auto modes = GameInputManager::Existing()) modes->SetIsInUIPanel(true);
    if (const auto modes = GameInputManager::Existing()) modes->SetIsEscapeDisabled(false);
    EvaluateCaseAvailability();
}

// TryBuy goes through the checks again, since the balance or the bag may have changed while the
// panel stood open.
void LootboxController::ConfirmOne() {
    buyPanel->CloseMenu();
    TryBuy(1);
}

void LootboxController::ConfirmTen() {
    buyPanel2->CloseMenu();
    TryBuy(10);
}

// Only asks; the purchase starts in ConfirmOne or ConfirmTen. For ten spins at a price of 50 the
// panel shows 500 and the case's name followed by 10x.
void LootboxController::BuySpinOnClick(bool onlyOne) {
    if (!caseConfig) return;
    const int count = onlyOne ? 1 : 10;
    // A purchase that would be refused is refused before the player is asked to pay.
    if (const std::string_view refusal = RefusalOf(count); !refusal.empty())
        return ShowRefusalInScreen(refusal);
    const Handle<OpenClosePopUp>& panel = onlyOne ? buyPanel : buyPanel2;
    if (const auto confirmation = panel->GetObject().GetInChildren<UISinglePopUpConfirmationWithoutTitle>(
            Search::IncludeInactive)) {
        const std::string name = Translate(caseConfig->caseNameID);
        if (confirmation->descText)
            confirmation->descText->SetListSubText({{"{itemName}", fmt::format("{} {}x", name, count)}});
        if (confirmation->priceText) {
            confirmation->priceText->SetText(TextFormat::CurrencyMoney(
                caseConfig->ItemPrice.BuyPrice() * static_cast<float>(count), caseConfig->ItemPrice.moneyType,
                {.shortened = true, .includeCurrencyName = false}));
        }
    }
    panel->OpenMenu();
}

void LootboxController::SetTipsInfo() {
    if (tipsText && caseConfig)
        tipsText->SetStringIDText("lootbox_tips_desc",
                                  {{"{value}", TextFormat::CurrencyDigit(caseConfig->receiveStarValue)}});
}

// Goes through the groups in order, so a reward listed twice gets two entries. The pointers lead
// into the case's own groups and hold only while those lists stay unchanged.
void LootboxController::CreateInfoList() {
    if (!caseConfig || !infoTemplateCase || !infoParent) return;
    std::vector<const RewardData*> rewards;
    for (const ProbabilityGroup& group : caseConfig->probabilityGroups)
        for (const RewardData& reward : group.items) rewards.push_back(&reward);
    _poolInfoTemplate.InitializePooled(static_cast<int>(rewards.size()), infoTemplateCase, infoParent.Get(),
                                       [&](int index, CaseItemBase& entry) {
                                           entry.Setup(rewards[index]->spriteImg(),
                                                       rewards[index]->nameFinal());
                                           if (auto* skin = dynamic_cast<CaseSkinItem*>(&entry))
                                               skin->Setup(false);
                                           entry.GetObject().SetActive(true);
                                       });
}

const BuildItem* LootboxController::GetItemData(const RewardData& reward) const {
    return DataManager::GetBuildItemData(reward.RewardID);
}

void LootboxController::OpenCase(bool skipRandomizing) {
    CaseController::OpenCase(skipRandomizing);
    PlaySFX("Spin Lootbox");
}

// Draws a new batch and spins it, but neither calls ReceiveReward nor takes the price. The given
// duration applies to the first spin; OnAnimationComplete runs the later ones at 2 seconds.
void LootboxController::OpenCase(int amount, float dur) {
    if (!caseConfig || !caseConfig->HasPositiveWeight() || amount <= 0) return;
    OpenCaseWithCutscene(amount, dur);
    SelectedItemIndex = _selectedIndexes[0];
    SelectedItem = _selectedItems[0];
    Populate();
    if (caseOpeningVisualController) caseOpeningVisualController->PlayCaseOpening(SelectedItemIndex, dur);
}

// A replay needs a batch already drawn, a reel, and nothing else being shown. The batch must also
// come from the case now selected, as its indexes would point at different rewards in another
// case's list.
bool LootboxController::CanRevealOnReel() const {
    return !isRevealing && !isReelRevealing && caseConfig && caseConfig == _picksCase &&
           !_selectedIndexes.empty() && caseOpeningVisualController;
}

void LootboxController::RevealOnReel() {
    if (!CanRevealOnReel()) return;
    // A fresh draw here would show a win that nobody gets: the reel only replays what was bought.
    isReelRevealing = true;
    if (const auto modes = GameInputManager::Existing()) modes->SetIsEscapeDisabled(true);
    if (claimPanel && claimPanel->IsOpen()) claimPanel->CloseMenu();
    // OnAnimationComplete uses up both counters, so they are set anew here and the same batch can
    // be replayed.
    _maxAmount = static_cast<int>(_selectedIndexes.size()) - 1;
    _currentIndex = 0;
    SelectedItemIndex = _selectedIndexes[0];
    // What the last spin shows with the claim button.
    SelectedItem = _selectedItems.back();
    SetShown(blocker, true);
    SetShown(pointer, true);
    SetShown(spinBtn, false);
    SetShown(spinBtn2, false);
    SetShown(contentBtn, false);
    // Init comes first, because Populate fills the strip from the case that the reel holds. The
    // cards are shuffled once for the whole batch, and later spins start again on the same strip.
    caseOpeningVisualController->Init(caseConfig, this);
    Populate();
    caseOpeningVisualController->PlayCaseOpening(SelectedItemIndex);
    PlaySFX("Spin Lootbox");
}

void LootboxController::ShowPreview() {
    SetUpCasePreview();
    EvaluateCaseAvailability();
}

void LootboxController::EvaluateCaseAvailability() {
    SetOpenButtonInteractable(CanRevealOnReel());
}

void LootboxController::SetOpenButtonInteractable(bool value) {
    if (openButton) openButton->SetInteractable(value);
}

void LootboxController::OnAnimationStart() {
    SetOpenButtonInteractable(false);
}

// For a batch of three, _maxAmount starts at 2. The first stop shows item 0 and leaves 1, the
// second shows item 1 and leaves 0, and the third falls through to the closing part, which shows
// SelectedItem, the last of the batch. A batch of one goes there at once.
void LootboxController::OnAnimationComplete() {
    // Read before _currentIndex moves on, so the flag belongs to the card that has just stopped.
    const bool isNew = _currentIndex < std::ssize(_isNewItems) && _isNewItems[_currentIndex];
    if (_maxAmount > 0 && _currentIndex + 1 < std::ssize(_selectedIndexes)) {
        --_maxAmount;
        if (claimPanel) {
            claimPanel->Setup(_selectedItems[_currentIndex], isNew, false);
            claimPanel->OpenMenu();
            const Handle<ClaimPanel> panel = claimPanel;
            // The panel closes after 1 second while the next spin takes 2, so it is gone before
            // the next card stops.
            After(1, [panel] { panel->CloseMenu(); }).RealTime();
        }
        ++_currentIndex;
        SelectedItemIndex = _selectedIndexes[_currentIndex];
        if (caseOpeningVisualController) caseOpeningVisualController->PlayCaseOpening(SelectedItemIndex, 2);
        return;
    }
    // Has to be cleared before the button is evaluated, or CanRevealOnReel would refuse.
    isReelRevealing = false;
    EvaluateCaseAvailability();
    // The winning card stays in view for the delay before the panel covers it. The newness is
    // captured by value, as the members may belong to another batch by then.
    After(delayShowWinDuration, [this, isNew] {
        if (focusObj) focusObj->AnimationClose();
        if (claimPanel) {
            claimPanel->Setup(SelectedItem, isNew, true);
            claimPanel->OpenMenu();
        }
        ShowIdleLayout();
    }).RealTime();
}

}  // namespace varuk
