/*
 * Plays a boss fight through walk, face, tap and key commands, and brings a beaten player back to
 * life in town. Each round of the fight looks at the boss afresh, answers the most pressing danger
 * first and then starts over, so a blow falls only when nothing earlier in the round applied.
 * Fight only tells whether the boss died; recovery from a defeat is left to WakeAtTheClinic, which
 * Fight doesn't call.
 */
#include "campaign/Campaign.h"
#include "combat/bosses/BossBaseClass.h"
#include "combat/bosses/BossPremanCategoryC.h"
#include "combat/bosses/BossProjectiles.h"
#include "combat/bosses/BossShooter.h"
#include "combat/health/PlayerHealthSystem.h"
#include "engine/scene/Scenes.h"
#include "player/hub/PlayerScript.h"

namespace varuk::campaign {

PlayerHealthSystem& Campaign::Health() {
    return *PlayerScript::Instance()->playerHealth;
}

void Campaign::TakeBat() {
    Press("9", "Hand Slots/Slot 9");
    game.WaitForBat();
}

// The handle must be set on entry, since type and path are read before the loop first tests it.
// False covers a defeat, a change of scene and 600 rounds without an end.
bool Campaign::Fight(Handle<BossBaseClass> boss) {
    const bool throws = dynamic_cast<BossShooter*>(boss.Get()) != nullptr;
    const std::string scene(The<Scenes>().ActiveName());
    // A defeat may end in the town before the loop sees it.
    const auto on = [&] { return boss && The<Scenes>().ActiveName() == scene && !Health().IsDead(); };
    TakeBat();
    const std::string chest = boss->GetObject().Path() + "/Body/Hips/Spine/Chest";
    const auto* charger = dynamic_cast<BossPremanCategoryC*>(boss.Get());
    for (int round = 0; round < 600 && on() && !boss->IsBossDead(); ++round) {
        game.Try("face " + chest);
        if (charger && charger->chargeMarker->IsActive()) {
            Do(Touch() ? "drag 200 200 330 200" : "key d 0.5");
            continue;
        }
        if (const auto marker = boss->AOEMarker()) {
            if (marker->IsCharging() && marker->Fill() > 0.5f) {
                Do(Touch() ? "drag 200 200 320 200" : "key d 1");
                continue;
            }
            const Vec3 me = PlayerPosition();
            const Vec3 centre = marker->Position();
            // Only the distance on the ground counts. With a radius of 2, a player within 2.3 of
            // the centre walks to a point 3.5 from it.
            if (marker->IsOpen() &&
                glm::distance(Vec2(me.x, me.z), Vec2(centre.x, centre.z)) < marker->AOERadius + 0.3f) {
                Vec3 out = me - centre;
                out.y = 0;
                // At the very centre there is no direction to normalize, so the x axis serves.
                if (glm::length(out) < 0.1f) out = {1, 0, 0};
                const Vec3 goal = centre + glm::normalize(out) * (marker->AOERadius + 1.5f);
                game.Try(fmt::format("walk {} 0 {}", goal.x, goal.z));
                Wait(0.3f);
                continue;
            }
        }
        // A shot on its way is sent back at him with the bat: a block, and a swing in time.
        if (throws && IncomingShot()) {
            Do(Touch() ? "tap Buttons/Second Use" : "key mouse/right");
            Do(Touch() ? "tap Buttons/Use" : "key mouse/left");
            Wait(0.6f);
            continue;
        }
        if (boss->IsInvincible()) {
            Wait(0.4f);
            continue;
        }
        const Vec3 at = boss->GetObject().Position();
        const Vec3 me = PlayerPosition();
        if (glm::distance(Vec2(at.x, at.z), Vec2(me.x, me.z)) > 1.6f)
            game.Try("walk " + boss->GetObject().Path());
        game.Try("face " + chest);
        // Walking and facing take game time in which the fight may end, so both tests run again
        // before the swing.
        if (on() && !boss->IsBossDead()) Do(Touch() ? "tap Buttons/Use" : "key mouse/left 0.1");
        Wait(0.4f);
    }
    const bool won = boss && boss->IsBossDead();
    if (The<Scenes>().ActiveName() == scene && !Health().IsDead()) EmptyHand();
    return won;
}

bool Campaign::IncomingShot() {
    const Vec3 me = PlayerPosition();
    for (const auto& shot : World::Current().FindAll<Projectile>()) {
        if (!shot->IsShooted() || shot->Get<AOEProjectile>()) continue;
        const Vec3 at = shot->GetObject().Position();
        const Vec2 towards(me.x - at.x, me.z - at.z);
        // A positive dot product means the shot flies towards the player: from x 0 to a player at
        // x 2, direction 1 gives 2, while direction -1 gives -2 and is ignored.
        if (glm::dot(Vec2(shot->Direction().x, shot->Direction().z), towards) > 0 &&
            glm::length(towards) < 2.4f)
            return true;
    }
    return false;
}

void Campaign::WakeAtTheClinic() {
    Step("to the clinic");
    ++defeats;
    for (int waits = 0; waits < 20 && Health().IsDead() && !game.Sees("To the clinic!"); ++waits) Wait(0.5f);
    if (!Health().IsDead()) return Wait(2);
    if (!game.Sees("To the clinic!")) throw Fault("no way to the clinic: " + Showing());
    // The window slides in before its button takes a tap.
    Wait(2);
    // Read before the taps, which may change the scene; a defeat in Town itself has no load to
    // wait for.
    const std::string scene(The<Scenes>().ActiveName());
    for (int taps = 0; taps < 3 && Health().IsDead() && game.Sees("To the clinic!"); ++taps) {
        Tap("To the clinic!");
        Wait(3);
    }
    if (scene != "Town") game.WaitForScene("Town");
    game.WaitUntil([] { return !Health().IsDead(); }, 20);
    Wait(3);
}

}  // namespace varuk::campaign
