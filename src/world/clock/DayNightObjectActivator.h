#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class Light;
enum class LightSwitchStateEnum;

/// Stands in an activator's list for two sets of objects, which are switched in place of its own.
class LightDayNightScript : public Component {
public:
    static void Describe(Type<LightDayNightScript>& type);

    void OnDay() { Show(true); }
    void OnNight() { Show(false); }

private:
    void Show(bool isDay);

    std::vector<Handle<Object>> objToActivateOnDay;
    std::vector<Handle<Object>> objToActivateOnNight;
};

/// Switches between a day look and a night look: by hours of its own or by the clock's day and night, unless
/// the light switch overrules it.
class DayNightObjectActivator : public Component {
public:
    static void Describe(Type<DayNightObjectActivator>& type);

    /// For an item to call once it is placed: from then on it obeys the switch if it stands in its area.
    void DetectLightSwitchArea();

    void ActivateDeactivateObjects();
    void ActivateDeactivateObjCustomDayNight(int hour);
    void SetDayObject(bool active);
    void SetNightObject(bool active);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    void SettingsLight();
    void FollowClock();
    void ObeyLightSwitch();
    void LightSwitchStateChangedListener(LightSwitchStateEnum state);
    bool IsOverruled() const;
    void ShowLook(bool isDay);

    std::vector<Handle<Object>> activeOnDay;
    std::vector<Handle<Object>> activeOnNight;
    bool useCustomDayNightTime = true;
    /// Takes the place of the two hours below.
    bool use6To18ForCustomDayNight = true;
    int customDayStart = 6;
    int customNightStart = 18;
    /// Its own lights, which are point lights only while the lighting setting is on.
    std::vector<Handle<Light>> lightsYangTidakMasukDayNightManager;
    /// Content sets it for a fixed lamp that is wired to the switch.
    bool inLightSwitchArea = false;
};

}  // namespace varuk
