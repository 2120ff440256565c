/*
 * Shows gains as icons that move and fade, in entries that are used again. `AddNotify` queues a
 * gain and `OnFrame` launches one a frame; from then on the entry goes by its own age and switches
 * its object off at the end. That inactive object is the mark by which `FreeEntry` finds it.
 */
#include "ui/notices/ObtainNotifier.h"

#include "core/game/Currency.h"
#include "engine/Engine.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/TextLabel.h"

namespace varuk {

void ObtainNotifyEntry::Describe(Type<ObtainNotifyEntry>& type) {
    type.Field("itemIcon", &ObtainNotifyEntry::itemIcon).Required();
    type.Field("canvasGroup", &ObtainNotifyEntry::canvasGroup).Required();
    type.Field("amountText", &ObtainNotifyEntry::amountText).Required();
    type.Field("startingPos", &ObtainNotifyEntry::startingPos);
    type.Field("endingPos", &ObtainNotifyEntry::endingPos);
}
VARUK_REGISTER(ObtainNotifyEntry);

void ObtainNotifyEntry::Launch(const ObtainNotifyData& gain, float lifetime) {
    itemIcon->SetSprite(gain.icon);
    amountText->GetObject().SetActive(gain.amount != kNoAmount);
    // Gives up to seven significant digits without trailing zeros: 2.5 reads "2.5", and 1500 reads
    // "1500".
    amountText->SetText(fmt::format("{:.7g}", gain.amount));
    lifetimeDuration = lifetime;
    age = 0;
    fadeOutAt = lifetime / 2;
    GetObject().SetActive(true);
    // Puts the entry at its start, transparent, since a reused one still has the position and
    // alpha of its last run.
    Place();
}

void ObtainNotifyEntry::OnFrame() {
    age += Time::RealDelta();
    // Returning here keeps `age / lifetimeDuration` below 1 for `Place`, which doesn't clamp it.
    if (age >= lifetimeDuration) return GetObject().SetActive(false);
    Place();
}

void ObtainNotifyEntry::Place() {
    const auto faded = [this](float seconds) {
        return Eased(Ease::OutCubic, std::min(seconds / (lifetimeDuration / 4), 1.0f));
    };
    // With a life of 2 seconds it fades in until 0.5, is full until 1, and is gone by 1.5. The
    // entry stays taken, unseen, for the rest.
    canvasGroup->SetAlpha(age < fadeOutAt ? faded(age) : 1 - faded(age - fadeOutAt));
    const float way = Eased(Ease::OutCubic, age / lifetimeDuration);
    Widget::Of(GetObject()).SetAnchoredPosition(Lerp(startingPos, endingPos, way));
}

void ObtainNotifier::Describe(Type<ObtainNotifier>& type) {
    type.Field("kpIcon", &ObtainNotifier::kpIcon);
    type.Field("crystalIcon", &ObtainNotifier::crystalIcon);
    type.Field("root", &ObtainNotifier::root).Required();
    type.Field("notifyEntry", &ObtainNotifier::notifyEntry).Required();
    type.Field("entryLifetime", &ObtainNotifier::entryLifetime);
    type.Field("entrySpamLifetime", &ObtainNotifier::entrySpamLifetime);
}
VARUK_REGISTER(ObtainNotifier);

void ObtainNotifier::AddNotify(const Sprite* itemIcon, float amount) {
    queue.push_back({itemIcon, amount});
    // The fourth gain waiting turns this on, for those already in the queue as well.
    if (queue.size() > kMaxQueue) isNotifSpammed = true;
}

void ObtainNotifier::AddNotify(MoneyType currency, float amount) {
    if (currency == MoneyType::Kp) AddNotify(kpIcon, amount);
    if (currency == MoneyType::Crystal) AddNotify(crystalIcon, amount);
}

void ObtainNotifier::OnFrame() {
    if (queue.empty()) return;
    FreeEntry().Launch(queue.front(), isNotifSpammed ? entrySpamLifetime : entryLifetime);
    queue.pop_front();
    // Cleared after the launch, so the last gain of a rush still gets the short life.
    if (queue.empty()) isNotifSpammed = false;
}

ObtainNotifyEntry& ObtainNotifier::FreeEntry() {
    for (Object* child : root->Children()) {
        if (!child->IsActiveSelf()) return *child->Get<ObtainNotifyEntry>();
    }
    // The pool grows only when every entry is in use, so it ends up as large as the greatest
    // number alive at once.
    return notifyEntry.Spawn({.parent = root});
}

}  // namespace varuk
