#pragma once

#include "core/foundation/SimpleFSM.h"
#include "engine/scene/Component.h"
#include "ui/notices/NoticeSlide.h"
#include "ui/notices/Notices.h"

namespace varuk {

class ImageBox;
class LanguageText;

struct LeftNotifyData {
    std::string textID;
    PopUpType type = PopUpType::Default;
    bool useStringID = true;
    const Sprite* icon = nullptr;
    /// What stands for "{{item}}": the text of that ID, else the plain text.
    std::string subTextID = {};
    std::string subTextString = {};
    /// 0 keeps it until it is taken down.
    float lifetime = 0;
};

/// One place in the stack of lasting notices. Its object is hidden while it is free.
class LeftNotifierEntry : public Component {
public:
    static void Describe(Type<LeftNotifierEntry>& type);

    void Show(const LeftNotifyData& data);
    void SetType(PopUpType popupType);
    /// Slides it out for good.
    void DeactivateNotif();
    /// Slides it out and keeps it, or brings it back.
    void SetHidden(bool hide);
    /// Eases its place in the stack to that height.
    void MoveSlot(float y);

    const std::string& EntryID() const { return entryID; }
    bool IsActive() const { return fsm.CurrentState() != EntryState::Idle; }
    bool IsTransitioningIn() const { return fsm.CurrentState() == EntryState::TransitionIN; }
    bool IsTransitioningOut() const { return fsm.CurrentState() == EntryState::TransitionOUT; }
    /// Whether it is in the stack, hidden or not, and not on its way out for good.
    bool IsStaying() const { return IsActive() && (isHiding || !IsTransitioningOut()); }

private:
    enum class EntryState { Idle, TransitionIN, TransitionOUT, Hide, Displaying };

    void OnCreate() override;
    void OnFrame() override { fsm.Update(); }

    void CountDown();
    void Reset();

    NoticeSlide slide;
    Handle<LanguageText> obtainText;
    Handle<ImageBox> popupIcon;
    Handle<ImageBox> popupBody;
    Handle<ImageBox> popupOutline;
    Color normalColor;
    Color warningColor;
    const Sprite* normalOutline = nullptr;
    const Sprite* warningOutline = nullptr;

    std::string entryID;
    float lifetimeCounter = 0;
    bool isHiding = false;
    Tween slotMove;
    simpleFSM<EntryState> fsm;
};

}  // namespace varuk
