#include "player/interaction/GenericInteractOnlyOneTimeScript.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "player/interaction/PlayerInteractScript.h"
#include "world/items/BuildItem.h"
#include "world/placement/PlacedObjectStorage.h"

namespace varuk {

void GenericInteractOnlyOneTimeScript::Describe(Type<GenericInteractOnlyOneTimeScript>& type) {
    using Self = GenericInteractOnlyOneTimeScript;
    type.Base<GenericInteractEventScript>();
    type.Field("easterEggID", &Self::easterEggID).Required();
    type.Field("itemToSpawn", &Self::itemToSpawn);
    type.Field("spawnPos", &Self::spawnPos);
    type.Field("oneTimePopUpType", &Self::oneTimePopUpType);
}
VARUK_REGISTER(GenericInteractOnlyOneTimeScript);

void GenericInteractOnlyOneTimeScript::Validate(Validation& validation) const {
    validation.Require(!itemToSpawn || spawnPos, "has an item to spawn but no spawnPos");
}

void GenericInteractOnlyOneTimeScript::OnStart() {
    GenericInteractEventScript::OnStart();
    GameManager::WaitUntilInitialize(this, [this] {
        if (IsDone()) GetObject().SetActive(false);
    });
}

bool GenericInteractOnlyOneTimeScript::IsDone() const {
    return std::ranges::count(OfflineDataManager::Instance()->easterEggList, easterEggID) > 0;
}

void GenericInteractOnlyOneTimeScript::Execute() {
    if (IsDone()) return;
    GenericInteractEventScript::Execute();
    if (const auto look = PlayerInteractScript::Current()) look->ClearAllTriggerEvents();
    if (oneTimePopUpType) OneTimePopUpManagers::Instance()->TryShowPopUp(*oneTimePopUpType);

    OfflineDataManager& save = *OfflineDataManager::Instance();
    save.easterEggList.push_back(easterEggID);
    PlaySFX("Easter Egg");
    if (itemToSpawn) {
        itemToSpawn->Spawn({}, {.parent = PlacedObjectStorage::ObjectParent()})
            .SetPose(spawnPos->Position(), spawnPos->Rotation());
    }
    save.MarkSaveIsRequired();
    GetObject().SetActive(false);
}

}  // namespace varuk
