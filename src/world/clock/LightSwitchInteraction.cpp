/*
 * Links the wall switch to the lamps' mode. A press advances LightSwitchManager, which tells the
 * lamps through its event, and then the lever and the button's label are set from the mode the
 * manager holds. The switch keeps no mode of its own, so manager and lever cannot drift apart
 * through a press.
 */
#include "core/game/GameManager.h"
#include "core/texts/TextTable.h"
#include "engine/Engine.h"
#include "player/interaction/TriggerEventBaseClass.h"
#include "world/clock/LightSwitchManager.h"

namespace varuk {

/// The switch on the wall: each press takes the lamps to their next mode.
class LightSwitchInteraction : public TriggerEventBaseClass {
public:
    static void Describe(Type<LightSwitchInteraction>& type) {
        using Self = LightSwitchInteraction;
        type.Field("switchModel", &Self::switchModel).Required();
        type.Field("offRotX", &Self::offRotX);
        type.Field("autoRotX", &Self::autoRotX);
        type.Field("onRotX", &Self::onRotX);
        type.Field("offStringID", &Self::offStringID).Required().Names(TextIds());
        type.Field("autoStringID", &Self::autoStringID).Required().Names(TextIds());
        type.Field("onStringID", &Self::onStringID).Required().Names(TextIds());
    }

private:
    void OnStart() override {
        TriggerEventBaseClass::OnStart();
        // The mode is read only once the game is initialized; until then the lever and label stay
        // as they were.
        GameManager::WaitUntilInitialize(this, [this] { ShowMode(); });
    }

    void OnInteract() override {
        LightSwitchManager::Instance()->ChangeState();
        // Must follow ChangeState, or the lever would show the mode just left.
        ShowMode();
    }

    void ShowMode() {
        switch (LightSwitchManager::Instance()->CurrState()) {
            case LightSwitchStateEnum::Auto:
                return Show(autoRotX, autoStringID);
            case LightSwitchStateEnum::On:
                return Show(onRotX, onStringID);
            case LightSwitchStateEnum::Off:
                return Show(offRotX, offStringID);
        }
    }

    void Show(float leverRotX, const std::string& labelID) {
        // Sets all three angles, so a yaw or roll of the model itself is lost; such a turn belongs
        // on its parent.
        switchModel->SetLocalEuler({leverRotX, 0, 0});
        ChangeInteractionNameStringID(labelID);
    }

    /// The lever, and its pitch in each mode.
    Handle<Object> switchModel;
    float offRotX = 0;
    float autoRotX = 0;
    float onRotX = 0;
    /// What the button says in each mode.
    std::string offStringID;
    std::string autoStringID;
    std::string onStringID;
};
VARUK_REGISTER(LightSwitchInteraction);

}  // namespace varuk
