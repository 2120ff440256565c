#pragma once

#include "engine/scene/Component.h"

namespace varuk {

/// What an object or area can be marked as.
enum class EntityEnum {
    PlayerSpawnPedRadius,
    Trash,
    Sell,
    BasketBall,
    CanOpenDoor,
    SleepArea,
    WashingMachineArea,
    DryingMachineArea,
    AutoWashingMachineArea,
    WrinkledSpot,
    CustomerBomby,
    VarukRestoArea,
};

/// Marks its object for other code: `EntityEnumFlag: {entityEnum: [CanOpenDoor, Trash]}`.
class EntityEnumFlag : public Component {
public:
    static void Describe(Type<EntityEnumFlag>& type);

    /// Whether the object itself carries that mark.
    static bool IsOn(const Object& object, EntityEnum flag);
    bool Has(EntityEnum flag) const;

private:
    std::vector<EntityEnum> entityEnum;
};

}  // namespace varuk
