#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace varuk {

class Outline;

/// A tool acts only on a target of its own type.
enum class InteractablePickableTypeEnum {
    None,
    Brush,
    Wrench,
    BaseballBat,
    WateringCan,
    Gunting,
    Roller,
    ShopStockBox,
    VendingMachineStockBox,
};

/// Something in the world that a held tool works on.
class TargetInteractablePickableBaseClass : public Component {
public:
    using ImpliedBase = TargetInteractablePickableBaseClass;

    static void Describe(Type<TargetInteractablePickableBaseClass>& type);

    /// `amount` is the damage or the value, from the tools that have one.
    virtual void Interacted(std::optional<int> amount) = 0;
    virtual void Hovered() { SetOutline(true); }
    virtual void Unhovered() { SetOutline(false); }
    void SetOutline(bool active);

    InteractablePickableTypeEnum typeEnum = InteractablePickableTypeEnum::None;

private:
    /// The object's own unless given.
    Handle<Outline> outline;
};

}  // namespace varuk
