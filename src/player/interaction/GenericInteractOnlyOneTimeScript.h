#pragma once

#include "player/interaction/GenericInteractEventScript.h"
#include "progression/rewards/RewardData.h"
#include "ui/tutorial/OneTimePopUpManagers.h"

namespace varuk {

class BuildItem;

/// An interaction that works once a save, and then hides its object for good: it leaves an item, or gives its
/// rewards.
class GenericInteractOnlyOneTimeScript : public GenericInteractEventScript {
public:
    static void Describe(Type<GenericInteractOnlyOneTimeScript>& type);

    void Execute() override;

private:
    void OnStart() override;
    void Validate(Validation& validation) const override;

    bool IsDone() const;
    void Remember();
    /// Refuses, and keeps the interaction, while the bag has no room for the rewards' items.
    bool GiveRewards();

    /// What the save remembers it by.
    std::string easterEggID;
    /// With both, that item appears there.
    const BuildItem* itemToSpawn = nullptr;
    Handle<Object> spawnPos;
    std::vector<RewardData> rewardData;
    /// Shows the rewards on the claim screen rather than as gains.
    bool _useRewardClaimScreen = false;
    std::optional<OneTimePopUpTypeEnum> oneTimePopUpType;
};

}  // namespace varuk
