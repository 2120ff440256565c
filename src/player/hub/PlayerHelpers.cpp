// Small components that act on the player or follow them. Only content names them.

#include "engine/Engine.h"
#include "engine/physics/Contacts.h"
#include "engine/widgets/ImageBox.h"
#include "player/hub/PlayerScript.h"
#include "player/movement/PlayerMovement.h"
#include "player/rig/Player.h"
#include "ui/dialogs/UIUtilityManager.h"

namespace varuk {
namespace {

/// A trigger volume that brings back, behind a fade, a player who has left the playable area.
class PlayerOutOfBoundsTeleport : public Component, public TriggerListener {
public:
    static void Describe(Type<PlayerOutOfBoundsTeleport>& type) {
        type.Field("targetTeleport", &PlayerOutOfBoundsTeleport::targetTeleport).Required();
    }

private:
    static void SetFree(bool free) {
        constexpr const char* kSource = "out-of-bounds-tele";
        const auto player = PlayerScript::Existing();
        if (!player) return;
        player->SetPlayerCanMove(free, kSource);
        player->SetLook(free, kSource);
    }

    void OnTriggerEnter(Collider& other) override {
        if (other.GetObject().Tag() != "Player") return;
        const auto bringBack = [target = targetTeleport] {
            const auto player = PlayerScript::Existing();
            if (player && target) player->TeleportPlayer(target->Position(), target->Rotation());
        };
        UIUtilityManager::Instance()->FadeTransition({
            .in = {.seconds = 0.25f, .easing = Ease::InSine, .onDone = bringBack},
            .out = {.delay = 1, .seconds = 0.25f, .easing = Ease::OutSine, .onDone = [] { SetFree(true); }},
        });
        // Only now, since a fade that this one supersedes frees the same source as it ends.
        SetFree(false);
    }

    Handle<Object> targetTeleport;
};

/// Hides objects along with the HUD, when the player does that with its key.
class ToggleF1ObjectActivator : public Component {
public:
    static void Describe(Type<ToggleF1ObjectActivator>& type) {
        type.Field("toggledObjects", &ToggleF1ObjectActivator::toggledObjects).Required();
    }

private:
    void OnEnable() override {
        if (const auto player = PlayerScript::Existing())
            player->OnF1Toggle.Add(this, &ToggleF1ObjectActivator::Show);
    }
    void OnDisable() override {
        if (const auto player = PlayerScript::Existing()) player->OnF1Toggle.Remove(this);
    }

    void Show(bool visible) {
        for (const auto& toggled : toggledObjects) {
            if (toggled) toggled->SetActive(visible);
        }
    }

    std::vector<Handle<Object>> toggledObjects;
};

enum class PlayerStance { Crouch, Sprint };

/// Tints an image of the HUD while the player crouches, or sprints.
class PlayerStanceIcon : public Component {
public:
    static void Describe(Type<PlayerStanceIcon>& type) {
        type.Field("stance", &PlayerStanceIcon::stance).Required();
        type.Field("image", &PlayerStanceIcon::image).Required();
        type.Field("activeColor", &PlayerStanceIcon::activeColor).Required();
    }

private:
    void OnCreate() override { restingColor = image->GetColor(); }
    void OnFrame() override {
        const auto body = Player::Instance();
        if (!body) return;
        const bool isOn =
            stance == PlayerStance::Crouch ? body->controller->crouched : body->controller->sprint;
        image->SetColor(isOn ? activeColor : restingColor);
    }

    PlayerStance stance = PlayerStance::Crouch;
    Handle<ImageBox> image;
    Color activeColor;
    Color restingColor;
};

}  // namespace

VARUK_REGISTER(PlayerStanceIcon);
VARUK_REGISTER(PlayerOutOfBoundsTeleport);
VARUK_REGISTER(ToggleF1ObjectActivator);

}  // namespace varuk
