#pragma once

#include "player/interaction/TriggerEventBaseClass.h"

namespace varuk {

class MeshRenderer;
class Model;

/// The television: using it switches it on or off. While on, its screen shows one channel after another, each
/// picked at random.
class InteractableTvScript : public TriggerEventBaseClass {
public:
    static void Describe(Type<InteractableTvScript>& type);

    void TurnTV(bool turnOn);
    bool IsOn() const { return isOn; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnInteract() override { TurnTV(!isOn); }
    void ShowRandomChannel();

    /// The screen, which takes the picture of the channel.
    Handle<MeshRenderer> mesh;
    float imgChangeDur = 6;
    const Model* offMat = nullptr;
    std::vector<const Model*> tvMatList;
    std::string turnOnStringID = "tv-turn-on";
    std::string turnOffStringID = "tv-turn-off";
    bool isOn = false;
    float timer = 0;
};

}  // namespace varuk
