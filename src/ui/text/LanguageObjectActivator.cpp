/*
 * Switches scene objects by language, turning each group's objects on if its language is the shown
 * one and off otherwise. Enabling applies the current language at once and then listens for
 * changes; disabling stops listening, and the next enable catches up with a change missed
 * meanwhile.
 */
#include "ui/text/LanguageObjectActivator.h"

#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "engine/Engine.h"

namespace varuk {

void LanguageObjectGroup::Describe(Type<LanguageObjectGroup>& type) {
    type.Field("language", &LanguageObjectGroup::language);
    type.Field("objectsToActivate", &LanguageObjectGroup::objectsToActivate);
}

void LanguageObjectActivator::Describe(Type<LanguageObjectActivator>& type) {
    type.Field("groups", &LanguageObjectActivator::groups).Required();
    type.Operation("SetObjects", &LanguageObjectActivator::SetObjects);
}
VARUK_REGISTER(LanguageObjectActivator);

void LanguageObjectActivator::OnEnable() {
    SetObjects();
    The<ShownLanguage>().onChanged.Add(this, &LanguageObjectActivator::SetObjects);
}

void LanguageObjectActivator::OnDisable() {
    The<ShownLanguage>().onChanged.Remove(this);
}

void LanguageObjectActivator::SetObjects() {
    for (const LanguageObjectGroup& group : groups) {
        // Groups are applied in order, so an object listed in two groups keeps the state that the
        // later one gives it.
        SetAllActive(group.objectsToActivate, group.language == The<ShownLanguage>().Get());
    }
}

}  // namespace varuk
