#pragma once

#include <deque>

#include "core/foundation/SimpleFSM.h"
#include "engine/scene/Component.h"
#include "ui/notices/NoticeSlide.h"
#include "ui/notices/Notices.h"

namespace varuk {

class ImageBox;
class LanguageText;

enum class NotifyState { Idle, Displaying, TransitionIN, TransitionOUT };

struct NotifyData {
    std::string textID;
    NoticeOptions options;
};

/// The banner that slides down from the top of the screen, one notice at a time and in real time.
class TopPopupNotifier : public Component {
public:
    static void Describe(Type<TopPopupNotifier>& type);

    /// Dropped while notices are stopped, and while one with that ID is queued or shown.
    void AddNotify(std::string_view textID, NoticeOptions options = {});
    /// No notice starts until the release, which also starts a shown one afresh.
    void HoldNotif() { holdDisplay = true; }
    void ReleaseNotif();
    /// The shown notice slides out now.
    void SkipNotif();
    /// Drops it from the queue, or slides it out if it shows.
    void RemoveNotify(std::string_view textID);
    void ClearAllPopup();

    /// The ID of the notice on the banner; empty when there is none.
    std::string ShownID() const { return isHeadShown ? queue.front().textID : ""; }

private:
    void OnCreate() override;
    void OnFrame() override { fsm.Update(); }

    void ShowHead();
    void CountDown();
    void Finish();

    NoticeSlide slide;
    Handle<Object> leftGroup;
    Handle<ImageBox> messageIcon;
    Handle<LanguageText> nosubtexttext;
    Handle<LanguageText> text;
    Handle<LanguageText> subtext;

    std::deque<NotifyData> queue;
    /// False while the banner still carries a notice that was cleared from the queue.
    bool isHeadShown = false;
    bool holdDisplay = false;
    float displayDuration = 0;
    simpleFSM<NotifyState> fsm;
};

}  // namespace varuk
