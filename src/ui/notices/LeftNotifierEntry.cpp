/*
 * Runs one notice through a state machine: it slides in, stays in view, and slides out to be
 * hidden or freed. `Show` fills the entry and starts it, `slide` moves it, and each arrival sets
 * the next state. `isHiding` tells a slide out that keeps the notice from one that ends it. In
 * Idle the entry is reset and its object switched off until the next `Show`.
 */
#include "ui/notices/LeftNotifierEntry.h"

#include "engine/widgets/ImageBox.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

constexpr float kSlotMoveSeconds = 0.4f;

Substitutes ItemOf(const LeftNotifyData& data) {
    const std::string item = data.subTextID.empty() ? data.subTextString : Translate(data.subTextID);
    return item.empty() ? Substitutes() : Substitutes(SubstituteText("{{item}}", item));
}

}  // namespace

void LeftNotifierEntry::Describe(Type<LeftNotifierEntry>& type) {
    type.Field("slide", &LeftNotifierEntry::slide).Required();
    type.Field("obtainText", &LeftNotifierEntry::obtainText).Required();
    type.Field("popupIcon", &LeftNotifierEntry::popupIcon).Required();
    type.Field("popupBody", &LeftNotifierEntry::popupBody).Required();
    type.Field("popupOutline", &LeftNotifierEntry::popupOutline).Required();
    type.Field("normalColor", &LeftNotifierEntry::normalColor);
    type.Field("warningColor", &LeftNotifierEntry::warningColor);
    type.Field("normalOutline", &LeftNotifierEntry::normalOutline);
    type.Field("warningOutline", &LeftNotifierEntry::warningOutline);
}
VARUK_REGISTER(LeftNotifierEntry);

void LeftNotifierEntry::OnCreate() {
    const auto slideIn = [this] {
        if (slide.Advance()) fsm.ChangeState(EntryState::Displaying);
    };
    const auto slideOut = [this] {
        if (slide.Advance()) fsm.ChangeState(isHiding ? EntryState::Hide : EntryState::Idle);
    };
    fsm.Initialize({
        {EntryState::Idle, {[this] { Reset(); }, {}, {}}},
        {EntryState::TransitionIN, {[this] { slide.BeginIn(); }, slideIn, {}}},
        {EntryState::Displaying, {{}, [this] { CountDown(); }, {}}},
        {EntryState::TransitionOUT, {[this] { slide.BeginOut(); }, slideOut, {}}},
    });
}

void LeftNotifierEntry::Show(const LeftNotifyData& data) {
    if (data.useStringID) {
        obtainText->SetStringIDText(data.textID, ItemOf(data));
    } else {
        obtainText->SetPlainText(data.textID);
    }
    // Set for plain text too, which then serves as its own ID.
    entryID = data.textID;
    SetType(data.type);
    popupIcon->SetSprite(data.icon);
    lifetimeCounter = data.lifetime;
    GetObject().SetActive(true);
    fsm.ChangeState(EntryState::TransitionIN);
}

void LeftNotifierEntry::SetType(PopUpType popupType) {
    // This type leaves colour and outline as they are. Of the others, only PermanentWarning gets
    // the warning look.
    if (popupType == PopUpType::Warning) return;
    const bool warns = popupType == PopUpType::PermanentWarning;
    popupBody->SetColor(warns ? warningColor : normalColor);
    popupOutline->SetSprite(warns ? warningOutline : normalOutline);
}

void LeftNotifierEntry::DeactivateNotif() {
    // Cleared first: a notice already sliding out to be hidden needs no new movement, as
    // `slideOut` reads the flag on arrival and then goes to Idle. One that is fully hidden has
    // nothing left to slide and goes there at once.
    isHiding = false;
    if (fsm.CurrentState() == EntryState::Hide) return fsm.ChangeState(EntryState::Idle);
    if (IsStaying()) fsm.ChangeState(EntryState::TransitionOUT);
}

void LeftNotifierEntry::SetHidden(bool hide) {
    // An entry that is free or leaving for good can't be called back, and repeating the same wish
    // would restart the slide.
    if (!IsStaying() || hide == isHiding) return;
    isHiding = hide;
    fsm.ChangeState(hide ? EntryState::TransitionOUT : EntryState::TransitionIN);
}

void LeftNotifierEntry::MoveSlot(float y) {
    // Starting from the present place lets a move that interrupts another go on without a jump.
    const Vec2 from = Widget::Of(GetObject()).AnchoredPosition();
    const auto place = [this](Vec2 at) { Widget::Of(GetObject()).SetAnchoredPosition(at); };
    slotMove.Cancel();
    slotMove = Tween::Value(this, from, Vec2(from.x, y), kSlotMoveSeconds, place);
    slotMove.Easing(Ease::OutCubic).RealTime();
}

void LeftNotifierEntry::CountDown() {
    // A lifetime of 0 ends here every time. Other lifetimes run only in Displaying, so time spent
    // hidden or sliding doesn't count.
    if (lifetimeCounter <= 0) return;
    lifetimeCounter -= Time::RealDelta();
    if (lifetimeCounter <= 0) DeactivateNotif();
}

void LeftNotifierEntry::Reset() {
    // The tween has to end first, or it would go on changing the position set below, which is the
    // newest notice's place in the stack.
    slotMove.Cancel();
    Widget::Of(GetObject()).SetAnchoredPosition({0, 0});
    slide.PutAway();
    GetObject().SetActive(false);
}

}  // namespace varuk
