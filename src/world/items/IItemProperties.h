#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace varuk {

/// For a component on an item's root that gives each copy a state of its own. The state travels as a text
/// wherever the item is without its object. It is empty by default, and "|" separates several values.
class IItemProperties {
public:
    virtual std::string GetItemProperties() const = 0;
    /// Must cope with an empty text, and may come before the object has been active.
    virtual void SetItemProperties(const std::string& itemProperties) = 0;

protected:
    virtual ~IItemProperties() = default;
};

/// The object's property string as it is now; `otherwise` when there is no object or it has no state.
inline std::string ItemPropertiesOf(Handle<Object> object, std::string otherwise = {}) {
    const Handle<IItemProperties> state = object ? object->Get<IItemProperties>() : nullptr;
    return state ? state->GetItemProperties() : otherwise;
}

}  // namespace varuk
