#pragma once

#include "player/interaction/GenericInteractEventScript.h"
#include "ui/tutorial/OneTimePopUpManagers.h"

namespace varuk {

class BuildItem;

/// An interaction that works once a save, and then hides its object for good.
class GenericInteractOnlyOneTimeScript : public GenericInteractEventScript {
public:
    static void Describe(Type<GenericInteractOnlyOneTimeScript>& type);

    void Execute() override;

private:
    void OnStart() override;
    void Validate(Validation& validation) const override;

    bool IsDone() const;

    /// What the save remembers it by.
    std::string easterEggID;
    /// With both, that item appears there.
    const BuildItem* itemToSpawn = nullptr;
    Handle<Object> spawnPos;
    std::optional<OneTimePopUpTypeEnum> oneTimePopUpType;
};

}  // namespace varuk
