#pragma once

#include "engine/physics/Contacts.h"

namespace varuk {

/// A volume in which items that are `destroyOnSpecificSpot` vanish after a second.
class TriggerPlaceThrown : public Component, public TriggerListener {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// A volume over a surface, such as a table's top. When it is switched off, the items in it come down.
class KinematicReleaseScript : public Component, public TriggerListener {
public:
    static void Describe(Type<KinematicReleaseScript>& type);

    void MakeAllRBNonKinematic();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override { MakeAllRBNonKinematic(); }

    std::vector<Handle<RigidBody>> rbList;
};

}  // namespace varuk
