/*
 * Makes the Probe's fields and operations known by name to templates, and carries out its hooks.
 */
#include "engine/scene/Probe.h"

namespace varuk {

VARUK_REGISTER(Probe);

void Probe::Describe(Type<Probe>& type) {
    type.Field("number", &Probe::number);
    type.Field("text", &Probe::text);
    type.Field("partner", &Probe::partner);
    type.Field("offspring", &Probe::offspring);
    type.Field("onMeet", &Probe::onMeet);
    type.Operation("Say", &Probe::Say);
    type.Operation("Greet", &Probe::Greet);
}

void Probe::Hook(const std::string& name) {
    Journal::Note(GetObject().Name() + " " + name);
    // Asking first matters: indexing would insert an empty function, and calling that throws.
    if (during.contains(name)) during[name]();
}

}  // namespace varuk
