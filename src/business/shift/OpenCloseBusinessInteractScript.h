#pragma once

#include "player/interaction/TriggerEventBaseClass.h"

namespace varuk {

/// The stall's open sign: opens the day's shift, by way of the tip boost, or ends it early.
class OpenCloseBusinessInteractScript : public TriggerEventBaseClass {
public:
    static void Describe(Type<OpenCloseBusinessInteractScript>& type);

    /// The quest that must be claimed before the stall opens at all.
    static constexpr const char* kFirstQuest = "tutorial-5";

private:
    void OnInteract() override;
    void Open();
};

}  // namespace varuk
