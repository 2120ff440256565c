/*
 * Teleports the player held by PlayerRole to the position and rotation of one placed object,
 * asking for the standing height to be corrected on arrival.
 */
#include "combat/health/HospitalManager.h"

#include "core/roles/PlayerRole.h"
#include "engine/Engine.h"

namespace varuk {

void HospitalManager::Describe(Type<HospitalManager>& type) {
    type.Field("spawnPosition", &HospitalManager::spawnPosition);
    type.Operation("SpawnPlayer", &HospitalManager::SpawnPlayer);
}
VARUK_REGISTER(HospitalManager);

void HospitalManager::SpawnPlayer() {
    if (!spawnPosition) return;
    PlayerRole::Holder()->TeleportPlayer(spawnPosition->Position(), spawnPosition->Rotation(),
                                         {.fixStandingHeight = true});
}

}  // namespace varuk
