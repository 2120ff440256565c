/*
 * Runs the phone: a keypad for the player's own calls, and the ringing, talking and ending of
 * calls that come in. OnClickCallBtn looks up the number and starts dialing; OnFrame waits, then
 * TriggerCallEffect makes it a declined call, a sound or a dialogue. An incoming call sets
 * currCalling in IncomingCall and joins the same path at pickup. Both kinds end in OnClickHangup,
 * which clears the flags, the number and currCalling. One timer serves dialing, declined and
 * in-call, so it restarts at each change. CallRedDot only watches whether there is a call.
 */
#include "quests/calls/SmartphonePhoneScreen.h"

#include <cmath>

#include "core/audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/TextLabel.h"
#include "quests/dialogue/QuestDialogScript.h"
#include "quests/manager/QuestManager.h"
#include "ui/notices/Notices.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

constexpr float kDeclinedSeconds = 2;
constexpr float kSilentCallSeconds = 2;
/// A conversation lasts until it ends.
constexpr float kDialogueCallSeconds = 9999;

// Accepts an empty handle, which lets the screen do without the parts that Describe does not mark
// as required.
void SetShown(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void CallNumberEffectsContainer::Describe(Type<CallNumberEffectsContainer>& type) {
    using Self = CallNumberEffectsContainer;
    type.Field("number", &Self::number);
    type.Field("contactNameStringId", &Self::contactNameStringId);
    type.Field("contactIcon", &Self::contactIcon);
    type.Field("effectType", &Self::effectType);
    type.Field("effectId", &Self::effectId);
    type.Field("availableWhenThisQuestComplete", &Self::availableWhenThisQuestComplete);
    type.Field("completeQuestAfterCall", &Self::completeQuestAfterCall);
}

void SmartphonePhoneScreen::Describe(Type<SmartphonePhoneScreen>& type) {
    using Self = SmartphonePhoneScreen;
    type.Base<PanelScreen>();
    type.Field("keypadPanel", &Self::keypadPanel).Required();
    type.Field("callPanel", &Self::callPanel).Required();
    type.Field("playerCallingPanel", &Self::playerCallingPanel).Required();
    type.Field("receivingCallPanel", &Self::receivingCallPanel).Required();
    type.Field("enteredNumberText", &Self::enteredNumberText).Required();
    type.Field("eraseBtn", &Self::eraseBtn);
    type.Field("callingContactName", &Self::callingContactName).Required();
    type.Field("callingContactIcon", &Self::callingContactIcon);
    type.Field("callingUnknownIcon", &Self::callingUnknownIcon);
    type.Field("callingStatDialing", &Self::callingStatDialing);
    type.Field("callingStatDeclined", &Self::callingStatDeclined);
    type.Field("callingStatInCall", &Self::callingStatInCall).Required();
    type.Field("dialingSFX", &Self::dialingSFX);
    type.Field("dialingRandomDur", &Self::dialingRandomDur);
    type.Field("callSfxAudioSource", &Self::callSfxAudioSource).Required();
    type.Field("dialogScript", &Self::dialogScript).Required();
    type.Field("numberEffectsList", &Self::numberEffectsList);
    type.Field("incomingCallEffectsList", &Self::incomingCallEffectsList);
    type.State("enteredNumber", &Self::enteredNumber);
    type.State("isDialing", &Self::isDialing);
    type.State("isDeclined", &Self::isDeclined);
    type.State("isInCall", &Self::isInCall);
    type.State("isCallIncoming", &Self::isCallIncoming);
    type.State("timer", &Self::timer);
    type.State("callEffectDur", &Self::callEffectDur);
    type.Operation("OnClickNumberBtn", &Self::OnClickNumberBtn);
    type.Operation("OnClickEraseBtn", &Self::OnClickEraseBtn);
    type.Operation("OnClickCallBtn", &Self::OnClickCallBtn);
    type.Operation("OnClickHangup", &Self::OnClickHangup);
    type.Operation("IncomingCall", &Self::IncomingCall);
    type.Operation("RingIfFree", &Self::RingIfFree);
    type.Operation("OnClickIncomingPickupBtn", &Self::OnClickIncomingPickupBtn);
    type.Operation("OnClickIncomingDeclineBtn", &Self::OnClickIncomingDeclineBtn);
}
VARUK_REGISTER(SmartphonePhoneScreen);

Handle<SmartphonePhoneScreen> SmartphonePhoneScreen::Instance() {
    return GameUIScreensManager::Find<SmartphonePhoneScreen>();
}

void SmartphonePhoneScreen::OnOpen() {
    ShowKeypad();
    enteredNumber.clear();
    RefreshNumber();
    SetShown(dialingSFX, false);
    // The sound's object is kept switched off between calls; TriggerCallEffect switches it on for
    // a sound call and OnClickHangup off again.
    callSfxAudioSource->GetObject().SetActive(false);
    // A call that began ringing while the screen was closed is shown now, over the keypad that was
    // just set up.
    if (currCalling && !currCalling->number.empty() && isCallIncoming) ShowIncoming();
}

// Closing ends a call under way, but one that is still only ringing is left alone, so OnOpen can
// show it again.
void SmartphonePhoneScreen::CloseMenu() {
    PanelScreen::CloseMenu();
    if (isDialing || isDeclined || isInCall) OnClickHangup();
}

void SmartphonePhoneScreen::ShowKeypad() {
    SetShown(keypadPanel, true);
    SetShown(callPanel, false);
}

void SmartphonePhoneScreen::RefreshNumber() {
    enteredNumberText->SetText(enteredNumber);
    SetShown(eraseBtn, !enteredNumber.empty());
}

void SmartphonePhoneScreen::SetStatus(bool dialing, bool declined, bool inCall) {
    SetShown(callingStatDialing, dialing);
    SetShown(callingStatDeclined, declined);
    callingStatInCall->GetObject().SetActive(inCall);
}

void SmartphonePhoneScreen::OnClickNumberBtn(std::string num) {
    if (enteredNumber.size() >= kMaxDigits) return;
    enteredNumber += num;
    RefreshNumber();
}

void SmartphonePhoneScreen::OnClickEraseBtn() {
    if (enteredNumber.empty()) return;
    enteredNumber.pop_back();
    RefreshNumber();
}

// An entry answers only when the number is equal, the quest that opens it (if named) has been
// claimed, and the quest that it completes (if named) has not. Without a QuestManager no quest
// counts as claimed, so entries that wait for one stay out of reach.
bool SmartphonePhoneScreen::Matches(const CallNumberEffectsContainer& entry) const {
    if (entry.number != enteredNumber) return false;
    const auto quests = QuestManager::Existing();
    const auto claimed = [&](const std::string& id) { return quests && quests->IsCompletedQuestClaimed(id); };
    if (!entry.availableWhenThisQuestComplete.empty() && !claimed(entry.availableWhenThisQuestComplete))
        return false;
    return entry.completeQuestAfterCall.empty() || !claimed(entry.completeQuestAfterCall);
}

// With an entry, the contact's name and icon are shown and the number is not used. Without one,
// the number itself stands in for the name, beside the unknown icon.
void SmartphonePhoneScreen::ShowCaller(const CallNumberEffectsContainer* entry, std::string_view number) {
    SetShown(keypadPanel, false);
    SetShown(callPanel, true);
    if (entry) {
        callingContactName->SetStringID(entry->contactNameStringId);
        if (callingContactIcon) callingContactIcon->SetSprite(entry->contactIcon);
    } else {
        callingContactName->SetPlainText(number);
        if (callingContactIcon) callingContactIcon->SetSprite(callingUnknownIcon);
    }
}

void SmartphonePhoneScreen::OnClickCallBtn() {
    SetShown(playerCallingPanel, true);
    SetShown(receivingCallPanel, false);
    SetStatus(true, false, false);
    SetShown(dialingSFX, true);
    timer = 0;
    // Sorting the two bounds lets the range be entered in either order.
    dialingDur = Random::Range(std::min(dialingRandomDur.x, dialingRandomDur.y),
                               std::max(dialingRandomDur.x, dialingRandomDur.y));
    isDialing = true;
    currCalling.reset();
    // The first match wins, so of several entries with one number the earlier comes before the
    // later. With no match currCalling stays empty and the call still rings out before it is
    // declined.
    for (const CallNumberEffectsContainer& entry : numberEffectsList) {
        if (!Matches(entry)) continue;
        currCalling = entry;
        break;
    }
    ShowCaller(CurrCalling(), enteredNumber);
}

// Moves the call along by one state at a time. Dialing gives way to the effect after dialingDur,
// and a declined or running call hangs up when its time is over.
void SmartphonePhoneScreen::OnFrame() {
    if (isDialing) {
        timer += Time::Delta();
        if (timer < dialingDur) return;
        isDialing = false;
        SetShown(dialingSFX, false);
        TriggerCallEffect({}, {});
    } else if (isDeclined) {
        timer += Time::Delta();
        if (timer >= kDeclinedSeconds) OnClickHangup();
    } else if (isInCall) {
        timer += Time::Delta();
        // Whole seconds are split into minutes and seconds: at 75.4 the floor is 75, shown as
        // "01:15". Past 99 minutes the first part simply grows wider.
        const int seconds = static_cast<int>(std::floor(timer));
        callingStatInCall->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
        if (timer >= callEffectDur) OnClickHangup();
    }
}

// Turns the current call into its result, for dialed and picked-up calls alike. OnFinishDialogue
// is handed on only to a dialogue; the declined and sound paths return without it.
void SmartphonePhoneScreen::TriggerCallEffect(std::function<void()> OnFinishDialogue,
                                              const Substitutes& subTextList) {
    SetShown(playerCallingPanel, true);
    SetShown(receivingCallPanel, false);
    timer = 0;
    // An entry with an empty number counts as no entry, so it too is declined.
    if (!currCalling || currCalling->number.empty()) {
        SetStatus(false, true, false);
        isDeclined = true;
        return;
    }
    SetStatus(false, false, true);
    callingStatInCall->SetText("00:00");
    isInCall = true;
    if (currCalling->effectType == CallNumberEffectTypeEnum::PlaySfx) {
        const AudioData* sound = AudioManager::Instance()->GetSFXAudioData(currCalling->effectId);
        const Sound* clip = sound ? sound->GetSoundClip() : nullptr;
        callSfxAudioSource->SetClip(clip);
        if (clip) {
            callSfxAudioSource->SetVolume(sound->GetVolume());
            // The call lasts as long as its clip. With no clip to play, it still connects and
            // hangs up after kSilentCallSeconds.
            callEffectDur = clip->Length();
        } else {
            callEffectDur = kSilentCallSeconds;
        }
        callSfxAudioSource->GetObject().SetActive(true);
        if (clip) callSfxAudioSource->Play();
        return;
    }
    callEffectDur = kDialogueCallSeconds;
    // The entry is kept from now: hanging up forgets the current call before its quest is due.
    const CallNumberEffectsContainer call = *currCalling;
    const Handle<SmartphonePhoneScreen> self = this;
    // The dialogue can end after this screen is gone, so the callback holds a handle and tests it
    // before use.
    const auto finish = [self, call, OnFinishDialogue] {
        if (self) self->FinishDialogueCall(call, OnFinishDialogue);
    };
    dialogScript->StartStartingCutscene(call.effectId, {}, finish, finish, subTextList);
}

// Takes the entry by value because OnClickHangup resets currCalling, and the quest ID is still
// needed after that.
void SmartphonePhoneScreen::FinishDialogueCall(CallNumberEffectsContainer call,
                                               std::function<void()> onFinish) {
    OnClickHangup();
    if (!call.completeQuestAfterCall.empty()) {
        if (const auto quests = QuestManager::Existing()) {
            // The quest is started, moved on by 1 and claimed in one go. Once it counts as
            // claimed, Matches turns this entry down, so dialing the number again is declined
            // unless another entry fits.
            quests->StartQuest(call.completeQuestAfterCall);
            quests->AddQuestProgress(call.completeQuestAfterCall, 1);
            quests->ClaimCompletedQuest(call.completeQuestAfterCall);
        }
    }
    if (onFinish) onFinish();
}

void SmartphonePhoneScreen::OnClickHangup() {
    // With no call at all it returns early, so a number being typed is not wiped. This also makes
    // a second hangup harmless, as when a dialogue ends after the player has hung up.
    if (!isDialing && !isDeclined && !isInCall && !isCallIncoming) return;
    ShowKeypad();
    SetShown(dialingSFX, false);
    callSfxAudioSource->GetObject().SetActive(false);
    isDialing = isDeclined = isInCall = isCallIncoming = false;
    enteredNumber.clear();
    RefreshNumber();
    currCalling.reset();
}

bool SmartphonePhoneScreen::IsIncomingCallAvailable() const {
    return !isCallIncoming && !isDialing && !isDeclined && !isInCall;
}

// Drops the current call whatever its state; RingIfFree is the way in that checks first. Quest
// conditions are not tested here, unlike for dialed numbers.
void SmartphonePhoneScreen::IncomingCall(std::string callerId) {
    currCalling.reset();
    for (const CallNumberEffectsContainer& entry : incomingCallEffectsList) {
        // The loop runs to the end, so of several entries for one caller the last one is used.
        if (entry.contactNameStringId == callerId) currCalling = entry;
    }
    if (!currCalling || currCalling->number.empty()) return;
    isCallIncoming = true;
    ShowNotice("popup-incoming-call", {.duration = 3});
    // On a closed screen only the notice appears; OnOpen shows the caller later.
    if (GetObject().IsActive()) ShowIncoming();
}

void SmartphonePhoneScreen::RingIfFree(std::string callerId) {
    if (IsIncomingCallAvailable()) IncomingCall(std::move(callerId));
}

// Needs currCalling to be set, which both callers check before they come here.
void SmartphonePhoneScreen::ShowIncoming() {
    ShowCaller(CurrCalling(), currCalling->number);
    // The incoming layout says that it rings; the marks of a call of the player's own would mislead.
    SetStatus(false, false, false);
    SetShown(playerCallingPanel, false);
    SetShown(receivingCallPanel, true);
}

void SmartphonePhoneScreen::OnClickIncomingPickupBtn() {
    // From here a picked-up call runs like a dialed one that got through, without the dialing
    // wait.
    TriggerCallEffect({}, {});
}

void SmartphonePhoneScreen::OnClickIncomingDeclineBtn() {
    OnClickHangup();
}

void CallRedDot::Describe(Type<CallRedDot>& type) {
    type.Field("dot", &CallRedDot::dot).Required();
}
VARUK_REGISTER(CallRedDot);

void CallRedDot::OnLateFrame() {
    // Looked up again each frame until the phone is found, then kept.
    if (!phone) phone = SmartphonePhoneScreen::Instance();
    const bool shown = phone && phone->HasCall();
    // Compares first, so SetActive is called only when the dot has to change.
    if (dot->IsActiveSelf() != shown) dot->SetActive(shown);
}

}  // namespace varuk
