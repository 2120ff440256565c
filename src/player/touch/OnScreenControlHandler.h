#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace varuk {

/// Lets any event with a 2D value work an input control, as the on-screen stick works its own.
class OnScreenControlHandler : public Component {
public:
    static void Describe(Type<OnScreenControlHandler>& type);

    /// The value stays until the next is sent.
    void SendValue(Vec2 value);

    std::string controlPath;
};

}  // namespace varuk
