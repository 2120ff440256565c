/*
 * Fills one interaction button from a trigger: picture, name, key, and the badges for price,
 * balance, level and business rank. Show sets the parts that stay fixed and leaves the badges to
 * ShowTerms. For a priced trigger it also subscribes to the wallet's change event for that
 * currency, and each change runs ShowTerms again. LeaveWallet ends the subscription, both before a
 * new one is made and when the component is disabled.
 */
#include "player/interaction/InteractionButtonScript.h"

#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/OnScreenControls.h"
#include "player/interaction/TriggerEventBaseClass.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void InteractionButtonScript::Badge::Describe(Type<Badge>& type) {
    type.Field("panel", &Badge::panel).Required();
    type.Field("label", &Badge::label).Required();
}

void InteractionButtonScript::Describe(Type<InteractionButtonScript>& type) {
    using Self = InteractionButtonScript;
    type.Field("icon", &Self::icon).Required();
    type.Field("defaultIcon", &Self::defaultIcon).Required();
    type.Field("interactionNameText", &Self::interactionNameText).Required();
    type.Field("key", &Self::key).Required();
    type.Field("price", &Self::price).Required();
    type.Field("playerMoney", &Self::playerMoney).Required();
    type.Field("isShowMoney", &Self::isShowMoney);
    type.Field("levelRequirement", &Self::levelRequirement).Required();
    type.Field("businessRankRequirement", &Self::businessRankRequirement).Required();
    type.Field("levelPrefix", &Self::levelPrefix);
    type.Field("rankPrefix", &Self::rankPrefix);
}
VARUK_REGISTER(InteractionButtonScript);

void InteractionButtonScript::Badge::Show(bool visible, const std::string& text, const Sprite* icon) const {
    panel->SetActive(visible);
    label->SetPlainText(text);
    // Without a sprite the label's icon is left as it was, which is what the level and rank badges
    // rely on.
    if (icon) label->SetIcon(icon);
}

void InteractionButtonScript::Show(TriggerEventBaseClass& trigger, std::string_view action) {
    icon->SetSprite(trigger.icon ? trigger.icon : defaultIcon);
    interactionNameText->SetPlainText({});
    interactionNameText->SetStringID(trigger.interactionNameStringID);
    // Read once, before the first SetColor: the label is reused, so after a trigger with a colour
    // of its own GetColor would return that one.
    if (!nameColor) nameColor = interactionNameText->GetColor();
    interactionNameText->SetColor(trigger.interactionNameTextColor.value_or(*nameColor));
    key->SetAction(action);

    const InteractionTerms terms = trigger.Terms();
    ShowTerms(terms);
    // Must come before the new subscription, or a reused button would go on redrawing the terms of
    // the trigger it showed before.
    LeaveWallet();
    if (!terms.price) return;
    followedWallets = GameManager::Instance();
    // The trigger may be gone when the wallet changes, so its handle is tested. Its terms are
    // asked anew because a price can depend on the balance.
    followedWallets->OnCurrencyChange(terms.moneyType).Add(this, [this, shown = Handle(trigger)] {
        if (shown) ShowTerms(shown->Terms());
    });
}

void InteractionButtonScript::ShowTerms(const InteractionTerms& terms) {
    const GameManager& game = *GameManager::Instance();
    const auto showMoney = [&](const Badge& badge, bool visible, float amount) {
        badge.Show(visible, game.GetFormattedCurrency(terms.moneyType, amount, {.roundToNoDecimals = true}),
                   game.GetSpriteCurrency(terms.moneyType));
    };
    showMoney(price, terms.price.has_value(), terms.price.value_or(0));
    showMoney(playerMoney, terms.price && isShowMoney, GameManager::kBalance);

    levelRequirement.Show(terms.level > 0, levelPrefix + std::to_string(terms.level));
    // An item on sale words its rank with the level's prefix. At rank 0 the text is still written,
    // but the panel is hidden.
    businessRankRequirement.Show(terms.businessRank > 0, (terms.isItemPrice ? levelPrefix : rankPrefix) +
                                                             std::to_string(terms.businessRank));
}

void InteractionButtonScript::LeaveWallet() {
    if (!followedWallets) return;
    // Which currency was followed is not stored, so the listener is removed from each one; a new
    // MoneyType that can be a price has to be added here.
    for (const MoneyType type : {MoneyType::Kp, MoneyType::Crystal, MoneyType::Ticket, MoneyType::Coin}) {
        followedWallets->OnCurrencyChange(type).Remove(this);
    }
    followedWallets = nullptr;
}

}  // namespace varuk
