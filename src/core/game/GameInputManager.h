#pragma once

#include "core/foundation/Singleton.h"
#include "engine/scene/Event.h"

namespace varuk {

/// The scene's input modes. A setter repeats its effects even when the flag stays the same, and all share the
/// default lock source: leaving one mode frees what another still holds.
class GameInputManager : public SceneInstance<GameInputManager> {
public:
    static void Describe(Type<GameInputManager>& type);

    /// Locks the player and hides the HUD.
    bool IsInUIPanel() const { return isInUIPanel; }
    void SetIsInUIPanel(bool value);
    /// Locks the player, and hides the HUD and the notices.
    bool IsInDialogueCutscene() const { return isInDialogueCutscene; }
    void SetIsInDialogueCutscene(bool value);
    /// Hides the HUD and the notices.
    bool IsInSequenceCutscene() const { return isInSequenceCutscene; }
    void SetIsInSequenceCutscene(bool value);
    /// True while any source hides the HUD.
    bool IsHUDDisabled() const;
    void SetIsHUDDisabled(bool value);
    bool IsTopRightBtnsDisabled() const { return isTopRightBtnsDisabled; }
    void SetIsTopRightBtnsDisabled(bool value);

    bool IsEscapeDisabled() const { return isEscapeDisabled; }
    void SetIsEscapeDisabled(bool value) { isEscapeDisabled = value; }
    bool IsInClaimRewardPanel() const { return isInClaimRewardPanel; }
    void SetIsInClaimRewardPanel(bool value) { isInClaimRewardPanel = value; }
    bool IsInDead() const { return isInDead; }
    void SetIsInDead(bool value) { isInDead = value; }

    Event<> OnStartSequenceCutscene;
    Event<> OnStartDialogueCutscene;

private:
    bool isInUIPanel = false;
    bool isInDialogueCutscene = false;
    bool isInSequenceCutscene = false;
    bool isTopRightBtnsDisabled = false;
    bool isEscapeDisabled = false;
    bool isInClaimRewardPanel = false;
    bool isInDead = false;
};

}  // namespace varuk
