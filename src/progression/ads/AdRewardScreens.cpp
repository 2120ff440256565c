/*
 * Offers three rewards for a watched video: money, a quiet day and a free spin. Each button hands
 * a callback to BrevantAdsManager::ShowRewarded and gives its reward inside that callback, so
 * closing the video early gives nothing. The callbacks hold a Handle to their screen or component,
 * because the answer comes later and the object may be gone by then. The money offer keeps its
 * level and progress in OfflineDataManager and redraws from there, while the quiet day and the
 * spin are carried out by GameEventManager and the loot-box controller.
 */
#include "progression/ads/AdRewardScreens.h"

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/roles/ProgressRole.h"
#include "core/save/OfflineDataManager.h"
#include "core/texts/TextFormat.h"
#include "engine/Engine.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"
#include "progression/ads/BrevantAdsManager.h"
#include "progression/loot/LootboxController.h"
#include "progression/loot/LootboxShop.h"
#include "progression/rewards/ClaimRewardScript.h"
#include "quests/events/GameEventManager.h"
#include "ui/notices/Notices.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/text/LanguageText.h"
#include "world/clock/DayNightManager.h"

namespace varuk {

void AdsUIScreen::Describe(Type<AdsUIScreen>& type) {
    type.Base<PanelScreen>();
    type.Field("_textMoneyRewardAds", &AdsUIScreen::_textMoneyRewardAds).Required();
    type.Field("_sliderAd", &AdsUIScreen::_sliderAd).Required();
    type.Field("_textSlider", &AdsUIScreen::_textSlider).Required();
    type.Operation("ShowRewardedMoney", &AdsUIScreen::ShowRewardedMoney);
}
VARUK_REGISTER(AdsUIScreen);

void AdsUIScreen::OpenMenu() {
    // The refusal returns before the base method runs, so the panel does not open at all.
    if (ProgressRole::IsTutorialRunning()) return ShowRefusal("finish-tutorial-first");
    PanelScreen::OpenMenu();
}

void AdsUIScreen::OnStart() {
    // The level and progress live in the save, so the first drawing waits until the game is
    // initialized. A negative level is raised to 0.
    GameManager::WaitUntilInitialize(this, [this] {
        OfflineDataManager& save = *OfflineDataManager::Instance();
        if (save.adLevel <= 0) save.adLevel = 0;
        VisualSlider();
    });
}

void AdsUIScreen::OnOpen() {
    VisualSlider();
}

// Level 1 pays 156, level 10 pays 156 + 4 * 9 = 192, and level 100 pays 552, which is still below
// the cap of 1000.
float AdsUIScreen::GetRewardedMoney() const {
    const int level = OfflineDataManager::Instance()->adLevel;
    return std::min(BASE_REWARD + INCREASE_REWARD * static_cast<float>(level - 1), 1000.0f);
}

void AdsUIScreen::ShowRewardedMoney() {
    const Handle<AdsUIScreen> self = this;
    BrevantAdsManager::Instance()->ShowRewarded([self] {
        if (!self) return;
        // Read before CalculateAdLevel, so that the video pays what the screen offered. At level 3
        // with progress 5 it pays 164; the count then reaches 6, the level becomes 4, and the next
        // offer is 168.
        const float amount = self->GetRewardedMoney();
        GameManager::Instance()->AddCurrency(MoneyType::Kp, amount, {.usePopup = false});
        ClaimRewardScript::OpenRewardScreen(
            {RewardData({0, 0}, RewardTypeEnum::Kp, amount, RarityEnum::Common)});
        self->CalculateAdLevel();
        self->VisualSlider();
        // Saved last, once the new level and progress are in the data.
        OfflineDataManager::Instance()->SaveAllData({.getAllData = false});
    });
}

void AdsUIScreen::CalculateAdLevel() {
    OfflineDataManager& save = *OfflineDataManager::Instance();
    // At level 100 videos still pay, but they are no longer counted.
    if (save.adLevel >= MAX_LEVEL) return;
    if (++save.adProgress >= MAX_PROGRESS) {
        ++save.adLevel;
        save.adProgress = 0;
    }
    VisualSlider();
}

// Draws from the save alone, so it can be called at any time. Below level 100 it shows the level
// number and a bar with 0.2 for each video, so 3 videos give 0.6. At level 100 the bar is full and
// a text replaces the number.
void AdsUIScreen::VisualSlider() {
    const OfflineDataManager& save = *OfflineDataManager::Instance();
    if (save.adLevel < MAX_LEVEL) {
        // The fifth video leaves the bar where the fourth put it.
        if (save.adProgress < 5) _sliderAd->SetValue(0.2f * static_cast<float>(save.adProgress));
        _textSlider->SetPlainText(std::to_string(save.adLevel));
    } else {
        _sliderAd->SetValue(1);
        _textSlider->SetStringID("level-max");
    }
    _textMoneyRewardAds->SetText(TextFormat::CurrencyMoney(
        GetRewardedMoney(), MoneyType::Kp, {.shortened = false, .includeCurrencyName = true}));
}

// A quiet day

void ObstacleProtectionUIScreen::Describe(Type<ObstacleProtectionUIScreen>& type) {
    type.Base<PanelScreen>();
    type.Field("protectionActive", &ObstacleProtectionUIScreen::protectionActive);
    type.Field("protectionInactive", &ObstacleProtectionUIScreen::protectionInactive);
    type.Operation("OnClickWatchAdLaundryProtection",
                   &ObstacleProtectionUIScreen::OnClickWatchAdLaundryProtection);
}
VARUK_REGISTER(ObstacleProtectionUIScreen);

void ObstacleProtectionUIScreen::OnStart() {
    SetStateProtection(false);
    if (const auto clock = DayNightManager::Existing())
        clock->OnDayStartEvent.Add(this, [this] { SetStateProtection(false); });
}

void ObstacleProtectionUIScreen::OnEnable() {
    // The phone outlives the scene, whose clock told of the day's start, and the quiet may have ended with
    // it.
    const auto events = GameEventManager::Existing();
    SetStateProtection(events && events->IsEventCurrentlyDisable());
}

// The two lists are opposites: what one shows, the other hides, and empty entries are skipped.
// This sets only the indicator; the events themselves are stopped through GameEventManager.
void ObstacleProtectionUIScreen::SetStateProtection(bool state) {
    isActive = state;
    for (const auto& each : protectionActive)
        if (each) each->SetActive(state);
    for (const auto& each : protectionInactive)
        if (each) each->SetActive(!state);
}

void ObstacleProtectionUIScreen::OnClickWatchAdLaundryProtection() {
    const Handle<ObstacleProtectionUIScreen> self = this;
    BrevantAdsManager::Instance()->ShowRewarded([self] {
        // The quiet day is granted even if the screen has gone meanwhile; only the indicator needs
        // the screen.
        if (const auto events = GameEventManager::Existing()) events->DisableAllEventForTheDay(1);
        if (self) self->SetStateProtection(true);
        PlaySFX("Upgrade");
    });
}

// A free spin

void AdsLootboxScript::Describe(Type<AdsLootboxScript>& type) {
    type.Field("_lootbox", &AdsLootboxScript::_lootbox);
    type.Operation("ShowAds", &AdsLootboxScript::ShowAds);
    type.Operation("OpenLootbox", &AdsLootboxScript::OpenLootbox);
}
VARUK_REGISTER(AdsLootboxScript);

// A shop set in the scene data comes first, then the one OfScreen finds. The result can be null,
// so callers must test it.
GenericShopLootboxScript* AdsLootboxScript::Shop() const {
    if (_lootbox) return _lootbox.Get();
    return GenericShopLootboxScript::OfScreen().Get();
}

void AdsLootboxScript::ShowAds() {
    const Handle<AdsLootboxScript> self = this;
    BrevantAdsManager::Instance()->ShowRewarded([self] {
        // The case chosen when the video ends.
        GenericShopLootboxScript* shop = self ? self->Shop() : nullptr;
        if (shop && shop->Controller()) shop->Controller()->TrySpin(1, true);
    });
}

void AdsLootboxScript::OpenLootbox() {
    // Over the phone, also from an app of it, so that closing the shop goes back to the phone.
    if (const auto screens = GameUIScreensManager::Existing()) screens->CloseAbove("phone");
    // Must follow CloseAbove, which closes what lies over the phone and would take the shop with
    // it.
    GenericShopLootboxScript::OpenShopScreen(nullptr, GenericShopLootboxScript::kPhoneScreen);
}

}  // namespace varuk
