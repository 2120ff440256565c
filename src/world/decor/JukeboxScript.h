#pragma once

#include "engine/scene/Component.h"
#include "world/items/IItemProperties.h"

namespace varuk {

class AudioSource;

/// A placeable jukebox that plays its tune or is silent. Whether it plays travels with the item as "ON" or
/// "OFF"; any other text means silent.
class JukeboxScript : public Component, public IItemProperties {
public:
    static void Describe(Type<JukeboxScript>& type);

    std::string GetItemProperties() const override { return isOn ? "ON" : "OFF"; }
    void SetItemProperties(const std::string& itemProperties) override;
    void ToggleOnOff();
    void TurnOff();
    /// Takes its own audio source when none is set, and plays or stops it.
    void SetAudioSource();
    bool IsOn() const { return isOn; }

private:
    void OnStart() override { SetAudioSource(); }

    bool isOn = false;
    Handle<AudioSource> audio;
};

}  // namespace varuk
