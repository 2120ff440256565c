/*
 * Fills the claim screen with one card per reward and reveals the cards one after another while
 * game time stands still. `OpenRewardScreen` stores the lists, notes whether another panel was
 * open, and leads through `SetReward` to the `PopIn` routine, which opens the claim button last.
 * `Claim` takes back what opening changed: it empties the lists, returns input and time unless a
 * panel lay underneath, and lets the next call in.
 */
#include "progression/rewards/ClaimRewardScript.h"

#include "core/audio/AudioManager.h"
#include "core/game/GameInputManager.h"
#include "core/game/GameManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "core/texts/TextFormat.h"
#include "engine/Engine.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/ScrollView.h"
#include "ui/animation/AnimationOpenClose.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

// Seconds of real time: the wait before the first card, the growth of a card, and the wait after
// each card. The gap is shorter than the growth, so a card starts while the one before it still
// grows: three cards start at about 0.7, 1.0 and 1.3 s, and the button opens at about 1.6 s.
constexpr float kFirstDelay = 0.7f;
constexpr float kCardSeconds = 0.5f;
constexpr float kCardGap = 0.3f;

}  // namespace

void UIClaimRewardCard::Describe(Type<UIClaimRewardCard>& type) {
    using Self = UIClaimRewardCard;
    type.Field("itemImage", &Self::itemImage).Required();
    type.Field("itemText", &Self::itemText).Required();
    type.Field("valueText", &Self::valueText).Required();
    type.Field("background", &Self::background).Required();
    type.Field("xpIcon", &Self::xpIcon).Required();
    type.Field("particleItem", &Self::particleItem);
    type.Field("particleKP", &Self::particleKP);
    type.Field("particleCrystal", &Self::particleCrystal);
    type.Field("particleXP", &Self::particleXP);
    type.Field("kpBgColor", &Self::kpBgColor);
    type.Field("crystalBgColor", &Self::crystalBgColor);
    type.Field("xpBgColor", &Self::xpBgColor);
    type.Field("itemBgColor", &Self::itemBgColor);
}
VARUK_REGISTER(UIClaimRewardCard);

void UIClaimRewardCard::SetParticles(const std::vector<Handle<Object>>& objects, bool state) {
    for (const Handle<Object>& object : objects) object->SetActive(state);
}

void UIClaimRewardCard::SetRewardType(RewardTypeEnum type) {
    // A pooled card may still carry another reward's look, so all four groups go off before the
    // type's own group goes on, and the amount is shown again before the item case may hide it.
    for (const auto* group : {&particleItem, &particleKP, &particleCrystal, &particleXP})
        SetParticles(*group, false);
    // Without a game manager a currency card still gets its text, colour and particles; only the
    // picture stays as it was.
    const auto game = GameManager::Existing();
    valueText->GetObject().SetActive(true);
    switch (type) {
        case RewardTypeEnum::Kp:
            itemText->SetStringIDText("money");
            if (game) itemImage->SetSprite(game->GetSpriteCurrency(MoneyType::Kp));
            background->SetColor(kpBgColor);
            return SetParticles(particleKP, true);
        case RewardTypeEnum::Crystal:
            itemText->SetStringIDText("diamond");
            if (game) itemImage->SetSprite(game->GetSpriteCurrency(MoneyType::Crystal));
            background->SetColor(crystalBgColor);
            return SetParticles(particleCrystal, true);
        case RewardTypeEnum::XP:
            itemText->SetStringID("xp-short");
            itemImage->SetSprite(xpIcon);
            background->SetColor(xpBgColor);
            return SetParticles(particleXP, true);
        default:
            // Items, whether given or sent, and what the payer gives itself: a picture and a name.
            valueText->GetObject().SetActive(false);
            background->SetColor(itemBgColor);
            return SetParticles(particleItem, true);
    }
}

void UIClaimRewardCard::Show(const RewardData& reward) {
    SetRewardType(reward.RewardType);
    // Written for every kind, though `SetRewardType` has just hidden it for items. An item count
    // above one brings it back with an "x" before the digits; a count of one shows picture and
    // name alone, and so does `Other` at any amount.
    SetText(TextFormat::CurrencyDigit(reward.RewardAmount));
    if (reward.IsShownAsItem()) {
        itemImage->SetSprite(reward.spriteImg());
        itemText->SetPlainText(reward.nameFinal());
        if (reward.RewardAmount > 1 && reward.RewardType != RewardTypeEnum::Other) {
            SetText("x" + TextFormat::CurrencyDigit(reward.RewardAmount));
            valueText->GetObject().SetActive(true);
        }
    }
}

void UIClaimRewardCard::SetText(const std::string& value) {
    if (!value.empty()) valueText->SetPlainText(value);
}

void UIClaimRewardCard::SetNameText(const std::string& text) {
    if (!text.empty()) itemText->SetPlainText(text);
}

void ClaimRewardScript::Describe(Type<ClaimRewardScript>& type) {
    using Self = ClaimRewardScript;
    type.Base<PanelScreen>();
    type.Field("_container", &Self::_container).Required();
    type.Field("_spawnList", &Self::_spawnList).Required();
    type.Field("_itemTemplate", &Self::_itemTemplate).Required();
    type.Field("_buttonClaim", &Self::_buttonClaim).Required();
    type.Field("_rect", &Self::_rect).Required();
    type.State("isRewardScreenCalled", &Self::isRewardScreenCalled);
    type.Operation("Claim", &Self::Claim);
}
VARUK_REGISTER(ClaimRewardScript);

void ClaimRewardScript::OpenRewardScreen(std::vector<RewardData> data, std::vector<RewardData> dataAds) {
    const auto screen = GameUIScreensManager::Find<ClaimRewardScript>();
    if (!screen || screen->isRewardScreenCalled) return;
    screen->rewardData = std::move(data);
    screen->rewardAdsData = std::move(dataAds);
    screen->isRewardScreenCalled = true;
    // Read before `SetReward` opens the menu and before the flag is set below. Afterwards it could
    // no longer tell whether another panel had been open, and `Claim` decides by it.
    const auto input = GameInputManager::Existing();
    screen->isPrevInUIPanel = input && input->IsInUIPanel();
    screen->SetReward();
    if (input) {
        input->SetIsInUIPanel(true);
        input->SetIsInClaimRewardPanel(true);
    }
    // At scale zero only what runs on real time goes on, which is why `PopIn` waits with
    // `RealSeconds` and its tweens are set to `RealTime`.
    Time::SetScale(0);
}

void ClaimRewardScript::OnCreate() {
    Reset();
    _container->GetObject().SetActive(false);
}

void ClaimRewardScript::Reset() {
    _buttonClaim->GetObject().SetActive(false);
    // Must be false again for each showing, or `Claim` would return at once and the screen would
    // stay open.
    _isClaimed = false;
    _pooledClaimRewardCards.InitializePooled(0, _itemTemplate, _spawnList.Get());
}

// Null takes the list that `OpenRewardScreen` stored. Either list is copied, so the caller may
// drop its own afterwards. Called directly, this neither pauses time nor sets the input flags.
void ClaimRewardScript::SetReward(const std::vector<RewardData>* data) {
    _totalRewardData = data ? *data : rewardData;
    OpenMenu();
    Reset();
    _container->ButtonAnimationOpen();
    _pooledClaimRewardCards.InitializePooled(std::ssize(_totalRewardData), _itemTemplate, _spawnList.Get(),
                                             [this](int index, UIClaimRewardCard& card) {
                                                 card.Show(_totalRewardData[index]);
                                                 // Active but without size: the card is in the list
                                                 // from the start and becomes visible when `PopIn`
                                                 // scales it to one.
                                                 card.GetObject().SetLocalScale(Vec3(0));
                                                 card.GetObject().SetActive(true);
                                             });
    // A routine left from an earlier showing would run on beside the new one, over the same pool
    // and with its own sounds.
    StopAllRoutines();
    StartRoutine(PopIn());
}

Routine ClaimRewardScript::PopIn() {
    co_await RealSeconds(kFirstDelay);
    AudioManager::Instance()->PlaySFX("Claim Reward");
    _rect->ScrollToStart();
    for (int index = 0; index < _pooledClaimRewardCards.Count(); ++index) {
        Object& card = _pooledClaimRewardCards[index]->GetObject();
        Tween::Scale(card, Vec3(1), kCardSeconds).Easing(Ease::OutQuad).RealTime();
        _rect->Reveal(Widget::Of(card));
        AudioManager::Instance()->PlaySFX("Drama");
        co_await RealSeconds(kCardGap);
    }
    // `Reset` hid the button, so it cannot be pressed before the last card has started. An empty
    // list comes here right after the first delay.
    _buttonClaim->ButtonAnimationOpen();
}

void ClaimRewardScript::Claim() {
    // `exchange` sets the flag and returns its old value, so a second press does nothing.
    if (std::exchange(_isClaimed, true)) return;
    StopAllRoutines();
    rewardData.clear();
    rewardAdsData.clear();
    if (const auto input = GameInputManager::Existing()) {
        // Over another panel, the UI flag and the stopped time are both left in place for that
        // panel.
        if (!isPrevInUIPanel) {
            input->SetIsInUIPanel(false);
            Time::SetScale(1);
        }
        input->SetIsInClaimRewardPanel(false);
    } else {
        // There is no flag to give back here, but `OpenRewardScreen` has stopped time all the
        // same.
        Time::SetScale(1);
    }
    // From here on `OpenRewardScreen` accepts a new list.
    isRewardScreenCalled = false;
    CloseMenu();
}

}  // namespace varuk
