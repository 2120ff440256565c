/*
 * Simple tools and a target for testing the hands: a gun that spawns bullets, a bullet that moves
 * itself each frame, and an item that heals when its animation ends.
 */
#include "player/tools/TestTools.h"

#include "combat/health/PlayerHealthSystem.h"
#include "engine/Engine.h"
#include "player/hands/PickupPlaceScript.h"
#include "player/hub/PlayerScript.h"

namespace varuk {

void TestGunPickable::Describe(Type<TestGunPickable>& type) {
    type.Base<InteractableHeldPickableBaseClass>();
    type.Field("bulletSpawnPoint", &TestGunPickable::bulletSpawnPoint).Required();
    type.Field("bullet", &TestGunPickable::bullet).Required();
}
VARUK_REGISTER(TestGunPickable);

void TestGunPickable::Interact() {
    Object& shot =
        bullet->Spawn({.position = bulletSpawnPoint->Position(), .rotation = bulletSpawnPoint->Rotation()});
    // The bullet has the spawn point's rotation at first and is then turned to the centre of the
    // screen. Without hands it keeps that first rotation.
    if (const auto hands = PickupPlaceScript::Current()) shot.LookAt(hands->GetCenterOfScreen());
}

void TestBulletGunPickable::Describe(Type<TestBulletGunPickable>& type) {
    type.Field("speed", &TestBulletGunPickable::speed);
}
VARUK_REGISTER(TestBulletGunPickable);

void TestBulletGunPickable::OnFrame() {
    // Scaling by the frame time keeps the pace independent of the frame rate: a frame of 0.02 s
    // moves it 0.2 along its forward direction.
    GetObject().SetPosition(Position() + GetObject().Forward() * kSpeed * Time::Delta());
}

void TestInteractableHeldPickable::Describe(Type<TestInteractableHeldPickable>& type) {
    type.Base<InteractablePickableWithAnimBaseClass>();
}
VARUK_REGISTER(TestInteractableHeldPickable);

void TestInteractableHeldPickable::AnimEventDoneInteract() {
    Log::Info("TEST INTERACT HELD PICKABLE");
    if (const auto player = PlayerScript::Existing(); player && player->playerHealth)
        player->playerHealth->AddHealth(1);
    // The base class still has to end the action, whether or not there was a player to heal.
    InteractablePickableWithAnimBaseClass::AnimEventDoneInteract();
}

void TestTargetInteractPickable::Describe(Type<TestTargetInteractPickable>& type) {
    type.Base<TargetInteractablePickableBaseClass>();
}
VARUK_REGISTER(TestTargetInteractPickable);

}  // namespace varuk
