#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "ui/notices/Notices.h"

namespace varuk {

class ImageBox;
class TextLabel;
class WidgetGroup;

struct ObtainNotifyData {
    const Sprite* icon = nullptr;
    float amount = kNoAmount;
};

/// One gain on its way up: it fades in over the first quarter of its life, and out over the third.
class ObtainNotifyEntry : public Component {
public:
    static void Describe(Type<ObtainNotifyEntry>& type);

    void Launch(const ObtainNotifyData& gain, float lifetime);
    /// Starts fading out now.
    void DeactivateNotif() { fadeOutAt = std::min(fadeOutAt, age); }

private:
    void OnFrame() override;
    void Place();

    Handle<ImageBox> itemIcon;
    Handle<WidgetGroup> canvasGroup;
    Handle<TextLabel> amountText;
    Vec2 startingPos;
    Vec2 endingPos;

    float lifetimeDuration = 0;
    float age = 0;
    float fadeOutAt = 0;
};

/// Shows what the player has gained, one new entry a frame and in real time.
class ObtainNotifier : public Component {
public:
    static void Describe(Type<ObtainNotifier>& type);

    void AddNotify(const Sprite* itemIcon, float amount = kNoAmount);
    /// Only Kp and crystals are shown.
    void AddNotify(MoneyType currency, float amount);

private:
    /// With more gains than this waiting, all get the shorter life until none is left.
    static constexpr std::size_t kMaxQueue = 3;

    void OnFrame() override;
    ObtainNotifyEntry& FreeEntry();

    const Sprite* kpIcon = nullptr;
    const Sprite* crystalIcon = nullptr;
    Handle<Object> root;
    TemplateOf<ObtainNotifyEntry> notifyEntry;
    float entryLifetime = 2;
    float entrySpamLifetime = 1;

    std::deque<ObtainNotifyData> queue;
    bool isNotifSpammed = false;
};

}  // namespace varuk
