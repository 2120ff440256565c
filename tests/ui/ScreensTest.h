#pragma once

#include <algorithm>

#include "core/game/GameInputManager.h"
#include "core/game/GameManager.h"
#include "engine/widgets/ScreenReport.h"
#include "engine/widgets/WidgetTest.h"
#include "support/FakePlayer.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "ui/screens/GameUIScreensManager.h"

namespace varuk {

/// An empty game scene with the real screens, HUD and dialogs, and a player to lock.
class ScreensTest : public WidgetTest {
protected:
    void Begin(const std::string& yaml = "") {
        player.reset();
        StartWithRealContent(yaml);
        player.emplace();
        GameManager::Instance();
        Screens();
        Settle();
    }

    static GameUIScreensManager& Screens() { return *GameUIScreensManager::Instance(); }
    static UIUtilityManager& Windows() { return *UIUtilityManager::Instance(); }

    /// Long enough for any panel to come or go.
    void Settle() { RunSeconds(0.4f); }
    /// Lets panels settle before and after.
    void Click(const char* path) {
        Settle();
        Tap(path);
        Settle();
    }
    static bool Sees(std::string_view text) {
        return std::ranges::any_of(VisibleTexts(), [&](const SeenText& seen) { return seen.text == text; });
    }
    bool IsHalted() const { return Time::Scale() == 0 && !player->IsFree(); }
    bool IsPlaying() const { return Time::Scale() == 1 && player->IsFree(); }

    std::optional<FakePlayer> player;
};

}  // namespace varuk
