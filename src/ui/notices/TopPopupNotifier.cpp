/*
 * Runs a queue of banners through a small state machine: slide in, display, slide out, idle. The
 * shown notice stays at the front of the queue until Finish removes it, and isHeadShown tells
 * whether the front is the one on the banner. ShowHead fills the labels and starts the slide; it
 * is called on creation, by AddNotify when idle, on release, and by Finish for the next in line.
 * Skipping, removing and clearing work by moving the machine to its slide-out state.
 */
#include "ui/notices/TopPopupNotifier.h"

#include <algorithm>

#include "engine/widgets/ImageBox.h"
#include "ui/notices/PopupTextManager.h"
#include "ui/text/LanguageText.h"

namespace varuk {
namespace {

/// An empty line hides the label.
void ShowLine(LanguageText& label, const std::string& line, const NoticeOptions& options) {
    if (options.useTextID) {
        label.SetStringIDText(line, options.substitutes);
    } else {
        label.SetPlainText(line);
    }
    // An inactive label, rather than a blank one, is what lets ShowHead switch between the
    // one-line and two-line layouts.
    label.GetObject().SetActive(!line.empty());
}

}  // namespace

void TopPopupNotifier::Describe(Type<TopPopupNotifier>& type) {
    type.Field("slide", &TopPopupNotifier::slide).Required();
    type.Field("leftGroup", &TopPopupNotifier::leftGroup).Required();
    type.Field("messageIcon", &TopPopupNotifier::messageIcon).Required();
    type.Field("nosubtexttext", &TopPopupNotifier::nosubtexttext).Required();
    type.Field("text", &TopPopupNotifier::text).Required();
    type.Field("subtext", &TopPopupNotifier::subtext).Required();
    type.Operation("HoldNotif", &TopPopupNotifier::HoldNotif);
    type.Operation("ReleaseNotif", &TopPopupNotifier::ReleaseNotif);
    type.Operation("SkipNotif", &TopPopupNotifier::SkipNotif);
}
VARUK_REGISTER(TopPopupNotifier);

void TopPopupNotifier::OnCreate() {
    const auto slideIn = [this] {
        if (slide.Advance()) fsm.ChangeState(NotifyState::Displaying);
    };
    const auto slideOut = [this] {
        if (slide.Advance()) Finish();
    };
    // In each entry the first function starts a phase and the second advances it; the slide
    // functions move on when Advance reports the end.
    fsm.Initialize({
        {NotifyState::TransitionIN, {[this] { slide.BeginIn(); }, slideIn, {}}},
        {NotifyState::Displaying, {{}, [this] { CountDown(); }, {}}},
        {NotifyState::TransitionOUT, {[this] { slide.BeginOut(); }, slideOut, {}}},
    });
    slide.PutAway();
    // Whatever was created before this may have had something to say.
    ShowHead();
}

void TopPopupNotifier::AddNotify(std::string_view textID, NoticeOptions options) {
    if (PopupTextManager::Instance()->StopNotify() && !options.bypassStopNotify) return;
    // The notice on the banner is still in the queue, so this also catches a repeat of what is
    // being shown.
    if (std::ranges::count(queue, textID, &NotifyData::textID) > 0) return;
    queue.push_back({std::string(textID), std::move(options)});
    // Before the component runs, a notice is only queued, and OnCreate shows it. In the other
    // states Finish will get to it.
    if (IsRunning() && fsm.CurrentState() == NotifyState::Idle) ShowHead();
}

void TopPopupNotifier::ReleaseNotif() {
    holdDisplay = false;
    ShowHead();
}

void TopPopupNotifier::SkipNotif() {
    if (!isHeadShown || fsm.CurrentState() == NotifyState::TransitionOUT) return;
    // ShowHead adds to what is left here, so the skipped notice's remaining time must not pass to
    // the next one.
    displayDuration = 0;
    fsm.ChangeState(NotifyState::TransitionOUT);
}

void TopPopupNotifier::RemoveNotify(std::string_view textID) {
    const bool shown = isHeadShown && queue.front().textID == textID;
    // A shown notice must keep its place at the front, because Finish pops the front when the
    // slide-out ends. With "a" shown and "b" waiting, removing "a" slides it out, and then "b"
    // follows.
    const auto from = shown ? std::next(queue.begin()) : queue.begin();
    queue.erase(
        std::remove_if(from, queue.end(), [&](const NotifyData& each) { return each.textID == textID; }),
        queue.end());
    if (shown) SkipNotif();
}

void TopPopupNotifier::ClearAllPopup() {
    queue.clear();
    // Keeps Finish from popping a notice that was added while the cleared banner was still
    // leaving.
    isHeadShown = false;
    if (fsm.CurrentState() == NotifyState::Displaying) fsm.ChangeState(NotifyState::TransitionOUT);
    slide.PutAway();
    displayDuration = 0;
}

void TopPopupNotifier::ShowHead() {
    if (holdDisplay || queue.empty()) return;
    const auto& [textID, options] = queue.front();
    leftGroup->SetActive(options.icon != nullptr);
    messageIcon->SetSprite(options.icon);
    // A notice without a subtext uses its own single label; otherwise the text and subtext labels
    // share the banner. The labels not in use get an empty line.
    const bool hasTwoLines = !options.subtextID.empty();
    ShowLine(*nosubtexttext, hasTwoLines ? "" : textID, options);
    ShowLine(*text, hasTwoLines ? textID : "", options);
    ShowLine(*subtext, options.subtextID, options);

    isHeadShown = true;
    // Added, not set, so a countdown that overran counts against the next notice: -0.02 plus 3
    // gives 2.98 seconds.
    displayDuration += options.duration;
    fsm.ChangeState(NotifyState::TransitionIN);
}

void TopPopupNotifier::CountDown() {
    displayDuration -= Time::RealDelta();
    if (displayDuration <= 0) fsm.ChangeState(NotifyState::TransitionOUT);
}

void TopPopupNotifier::Finish() {
    // Idle comes first because ShowHead may start the next slide at once. If the queue is empty or
    // held, the machine rests here, and AddNotify can start a notice again.
    fsm.ChangeState(NotifyState::Idle);
    if (std::exchange(isHeadShown, false)) queue.pop_front();
    slide.PutAway();
    ShowHead();
}

}  // namespace varuk
