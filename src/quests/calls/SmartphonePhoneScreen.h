#pragma once

#include <optional>

#include "ui/screens/PanelScreen.h"

namespace varuk {

class AudioSource;
class ImageBox;
class LanguageText;
class QuestDialogScript;
class Sprite;
class Substitutes;
class TextLabel;

enum class CallNumberEffectTypeEnum { PlaySfx, ShowDialogue };

/// A number that can be dialled, or a call that can come in, and what the call does.
struct CallNumberEffectsContainer {
    static void Describe(Type<CallNumberEffectsContainer>& type);

    std::string number;
    /// Also the caller's ID of an incoming call.
    std::string contactNameStringId;
    const Sprite* contactIcon = nullptr;
    CallNumberEffectTypeEnum effectType = CallNumberEffectTypeEnum::PlaySfx;
    /// A sound's name, or a cutscene's ID.
    std::string effectId;
    /// Empty: always.
    std::string availableWhenThisQuestComplete;
    std::string completeQuestAfterCall;
};

/// The phone's keypad: dial a number, wait while it rings, and hear a recorded message or talk to whoever
/// answers. Calls raised by the story come in here too, and wait while the phone is away.
class SmartphonePhoneScreen : public PanelScreen {
public:
    static constexpr std::size_t kMaxDigits = 16;

    static void Describe(Type<SmartphonePhoneScreen>& type);
    /// The game scene's phone, open or not.
    static Handle<SmartphonePhoneScreen> Instance();

    void CloseMenu() override;
    void CloseUI() override { CloseMenu(); }
    void OnClickNumberBtn(std::string num);
    void OnClickEraseBtn();
    void OnClickCallBtn();
    void OnClickHangup();
    void IncomingCall(std::string callerId);
    bool IsIncomingCallAvailable() const;
    /// How the story rings: the call comes in unless the phone is busy with another.
    void RingIfFree(std::string callerId);
    /// Whether a call rings, is being dialled, was not answered or goes on.
    bool HasCall() const { return !IsIncomingCallAvailable(); }
    void OnClickIncomingPickupBtn();
    void OnClickIncomingDeclineBtn();
    void TriggerCallEffect(std::function<void()> OnFinishDialogue, const Substitutes& subTextList);

    const std::string& EnteredNumber() const { return enteredNumber; }
    bool IsDialing() const { return isDialing; }
    bool IsDeclined() const { return isDeclined; }
    bool IsInCall() const { return isInCall; }
    bool IsCallIncoming() const { return isCallIncoming; }
    /// The entry of the call now, if it has one.
    const CallNumberEffectsContainer* CurrCalling() const { return currCalling ? &*currCalling : nullptr; }
    float CallEffectDur() const { return callEffectDur; }

private:
    void OnOpen() override;
    void OnFrame() override;

    void ShowKeypad();
    void ShowCaller(const CallNumberEffectsContainer* entry, std::string_view number);
    void ShowIncoming();
    void SetStatus(bool dialing, bool declined, bool inCall);
    void RefreshNumber();
    bool Matches(const CallNumberEffectsContainer& entry) const;
    void FinishDialogueCall(CallNumberEffectsContainer call, std::function<void()> onFinish);

    Handle<Object> keypadPanel;
    Handle<Object> callPanel;
    Handle<Object> playerCallingPanel;
    Handle<Object> receivingCallPanel;
    Handle<TextLabel> enteredNumberText;
    Handle<Object> eraseBtn;
    Handle<LanguageText> callingContactName;
    Handle<ImageBox> callingContactIcon;
    const Sprite* callingUnknownIcon = nullptr;
    Handle<Object> callingStatDialing;
    Handle<Object> callingStatDeclined;
    Handle<TextLabel> callingStatInCall;
    Handle<Object> dialingSFX;
    Vec2 dialingRandomDur = {1.5f, 3};
    Handle<AudioSource> callSfxAudioSource;
    Handle<QuestDialogScript> dialogScript;
    std::vector<CallNumberEffectsContainer> numberEffectsList;
    std::vector<CallNumberEffectsContainer> incomingCallEffectsList;

    std::string enteredNumber;
    float dialingDur = 0;
    bool isDialing = false;
    bool isDeclined = false;
    bool isInCall = false;
    bool isCallIncoming = false;
    float timer = 0;
    std::optional<CallNumberEffectsContainer> currCalling;
    float callEffectDur = 0;
};

/// A red dot that shows while the phone has a call for the player: on the phone's button and its app.
class CallRedDot : public Component {
public:
    static void Describe(Type<CallRedDot>& type);

private:
    void OnLateFrame() override;

    Handle<Object> dot;
    Handle<SmartphonePhoneScreen> phone;
};

}  // namespace varuk
