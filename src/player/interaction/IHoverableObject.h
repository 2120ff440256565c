#pragma once

namespace varuk {

/// For a component that reacts to the player's look resting on its object's collider.
class IHoverableObject {
public:
    virtual void Hovered() = 0;
    virtual void Unhovered() = 0;

protected:
    virtual ~IHoverableObject() = default;
};

}  // namespace varuk
