#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace varuk {

/// Answers the body's interaction ray by calling operations by name.
class InteractReceiver : public Component {
public:
    static constexpr const char* kTag = "Interactable";

    static void Describe(Type<InteractReceiver>& type);

    /// At most ten times a second.
    void InteractRequest();
    void HoverRequest();

private:
    void OnStart() override { GetObject().SetTag(kTag); }
    void Send(const std::string& operation);

    std::string funcInteractName = "Interact";
    std::string funcHoverName = "Hover";
    /// Whether the calls go to its own object rather than to the listed ones.
    bool self = true;
    std::vector<Handle<Object>> interactiveObjects;

    float nextInteractTime = 0;
};

}  // namespace varuk
