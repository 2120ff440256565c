/*
 * Keeps objects in a day look or a night look. Once the game is initialized, an activator applies
 * the current look and subscribes either to the clock's hours or to its day and night starts. For
 * an activator in the switch's area, On and Off take precedence: the clock handlers ask
 * IsOverruled first and change nothing, until Auto hands the look back through FollowClock. An
 * entry with a LightDayNightScript is not switched itself but passes the look on to its own two
 * sets. The lighting setting acts separately, on the activator's own lights.
 */
#include "world/clock/DayNightObjectActivator.h"

#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/render/Light.h"
#include "ui/screens/GameUIScreensManager.h"
#include "ui/settings/SettingsScript.h"
#include "world/clock/DayNightManager.h"
#include "world/clock/LightSwitchManager.h"

namespace varuk {
namespace {

/// Shows or hides the entries of one look's list. Those with a script of their own are told the time instead.
void SwitchEntries(const std::vector<Handle<Object>>& entries, bool active, bool isDay) {
    for (const Handle<Object>& entry : entries) {
        if (!entry) continue;
        if (const auto script = entry->Get<LightDayNightScript>()) {
            isDay ? script->OnDay() : script->OnNight();
        } else {
            entry->SetActive(active);
        }
    }
}

// Empty while there is no screens manager, so callers check the result before they subscribe or
// unsubscribe.
Handle<SettingsScript> Settings() {
    return GameUIScreensManager::HasInstance() ? GameUIScreensManager::Find<SettingsScript>() : nullptr;
}

}  // namespace

void LightDayNightScript::Describe(Type<LightDayNightScript>& type) {
    type.Field("objToActivateOnDay", &LightDayNightScript::objToActivateOnDay);
    type.Field("objToActivateOnNight", &LightDayNightScript::objToActivateOnNight);
    type.Operation("OnDay", &LightDayNightScript::OnDay);
    type.Operation("OnNight", &LightDayNightScript::OnNight);
}
VARUK_REGISTER(LightDayNightScript);

// The night set is switched last, so an object in both sets is hidden by day and shown at night.
void LightDayNightScript::Show(bool isDay) {
    for (const Handle<Object>& object : objToActivateOnDay) {
        if (object) object->SetActive(isDay);
    }
    for (const Handle<Object>& object : objToActivateOnNight) {
        if (object) object->SetActive(!isDay);
    }
}

void DayNightObjectActivator::Describe(Type<DayNightObjectActivator>& type) {
    using Self = DayNightObjectActivator;
    type.Field("activeOnDay", &Self::activeOnDay);
    type.Field("activeOnNight", &Self::activeOnNight);
    type.Field("useCustomDayNightTime", &Self::useCustomDayNightTime);
    type.Field("use6To18ForCustomDayNight", &Self::use6To18ForCustomDayNight);
    type.Field("customDayStart", &Self::customDayStart);
    type.Field("customNightStart", &Self::customNightStart);
    type.Field("lightsYangTidakMasukDayNightManager", &Self::lightsYangTidakMasukDayNightManager);
    type.Field("inLightSwitchArea", &Self::inLightSwitchArea);
    type.Operation("DetectLightSwitchArea", &Self::DetectLightSwitchArea);
}
VARUK_REGISTER(DayNightObjectActivator);

void DayNightObjectActivator::OnEnable() {
    // The wait can end later than this call, so the callback asks again whether the component runs
    // before it subscribes.
    GameManager::WaitUntilInitialize(this, [this] {
        if (IsRunning()) Initialize();
    });
}

void DayNightObjectActivator::OnDisable() {
    if (const auto clock = DayNightManager::Existing()) {
        clock->OnDayStartEvent.Remove(this);
        clock->OnNightStartEvent.Remove(this);
        clock->OnHourElapsed.Remove(this);
    }
    if (const auto settings = Settings()) settings->OnSettingsChanged.Remove(this);
}

void DayNightObjectActivator::Initialize() {
    using Self = DayNightObjectActivator;
    // Drops the subscriptions of an earlier run, so that each event calls its handler once.
    OnDisable();
    // Overwrites the hours set in content: 8 and 20 become 6 and 18.
    if (useCustomDayNightTime && use6To18ForCustomDayNight) {
        customDayStart = 6;
        customNightStart = 18;
    }
    SettingsLight();
    if (const auto settings = Settings()) settings->OnSettingsChanged.Add(this, &Self::SettingsLight);
    if (inLightSwitchArea) ObeyLightSwitch();

    const auto clock = DayNightManager::Existing();
    if (!clock) return;
    // Harmless after ObeyLightSwitch: with the switch on On or Off this returns without touching
    // the look just shown.
    FollowClock();
    if (useCustomDayNightTime) {
        clock->OnHourElapsed.Add(this, &Self::ActivateDeactivateObjCustomDayNight);
    } else {
        clock->OnDayStartEvent.Add(this, &Self::ActivateDeactivateObjects);
        clock->OnNightStartEvent.Add(this, &Self::ActivateDeactivateObjects);
    }
}

void DayNightObjectActivator::SettingsLight() {
    for (const Handle<Light>& light : lightsYangTidakMasukDayNightManager) {
        if (light) light->SetEnabled(OfflineDataManager::Instance()->lighting > 0);
    }
}

// By the clock

void DayNightObjectActivator::FollowClock() {
    const auto clock = DayNightManager::Existing();
    if (!clock) return;
    // The events report only later changes, so the look for now is worked out from the hour last
    // announced.
    if (useCustomDayNightTime) return ActivateDeactivateObjCustomDayNight(clock->CurrentHour());
    ActivateDeactivateObjects();
}

// Hides the ending look first and shows the starting one second, so a plain object in both lists
// stays visible. ShowLook, with its fixed order, would hide such an object by day.
void DayNightObjectActivator::ActivateDeactivateObjects() {
    if (IsOverruled()) return;
    const bool isDay = !DayNightManager::Instance()->IsNight();
    // A script hears only of the look in whose list it stands.
    std::vector<Handle<Object>> ending = isDay ? activeOnNight : activeOnDay;
    // Works on a copy, as the lists themselves must keep their scripts. At nightfall a script that
    // stands only in the day list is therefore not told OnNight.
    std::erase_if(ending, [](Handle<Object> entry) { return entry && entry->Get<LightDayNightScript>(); });
    SwitchEntries(ending, false, isDay);
    SwitchEntries(isDay ? activeOnDay : activeOnNight, true, isDay);
}

void DayNightObjectActivator::ActivateDeactivateObjCustomDayNight(int hour) {
    // The start counts as day and the end as night: with 6 and 18, hours 6 to 17 are day. The
    // day's start must be the smaller number, since this range does not pass through midnight.
    if (!IsOverruled()) ShowLook(hour >= customDayStart && hour < customNightStart);
}

void DayNightObjectActivator::ShowLook(bool isDay) {
    SetDayObject(isDay);
    SetNightObject(!isDay);
}

void DayNightObjectActivator::SetDayObject(bool active) {
    // Scripts in this list hear OnDay when it is shown and OnNight when it is hidden.
    SwitchEntries(activeOnDay, active, active);
}

void DayNightObjectActivator::SetNightObject(bool active) {
    // The look is the reverse of this list's state, so under ShowLook scripts in both lists are
    // told the same look.
    SwitchEntries(activeOnNight, active, !active);
}

// By the switch

void DayNightObjectActivator::DetectLightSwitchArea() {
    const auto lightSwitch = LightSwitchManager::Existing();
    if (!lightSwitch) return;
    inLightSwitchArea = lightSwitch->IsObjectInArea(GetObject());
    if (inLightSwitchArea) return ObeyLightSwitch();
    // It may have been carried out of the area.
    lightSwitch->OnStateChanged.Remove(this);
    // The flag is already false here, so IsOverruled no longer holds the clock back and the look
    // is corrected at once.
    FollowClock();
}

void DayNightObjectActivator::ObeyLightSwitch() {
    const auto lightSwitch = LightSwitchManager::Existing();
    if (!lightSwitch) return;
    // An item can be placed again and again; removing first leaves it with one subscription.
    lightSwitch->OnStateChanged.Remove(this);
    lightSwitch->OnStateChanged.Add(this, &DayNightObjectActivator::LightSwitchStateChangedListener);
    // The event tells only of later changes, so the present mode is applied by hand.
    LightSwitchStateChangedListener(lightSwitch->CurrState());
}

void DayNightObjectActivator::LightSwitchStateChangedListener(LightSwitchStateEnum state) {
    if (state == LightSwitchStateEnum::Auto) return FollowClock();
    // Off means the day look and On the night look, whatever the hour.
    ShowLook(state == LightSwitchStateEnum::Off);
}

bool DayNightObjectActivator::IsOverruled() const {
    const auto lightSwitch = LightSwitchManager::Existing();
    return inLightSwitchArea && lightSwitch && lightSwitch->CurrState() != LightSwitchStateEnum::Auto;
}

}  // namespace varuk
