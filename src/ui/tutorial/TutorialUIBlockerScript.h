#pragma once

#include "engine/scene/Component.h"

namespace varuk {

enum class TutorialUIBlockerIDEnum {
    PanganBoxTutorial1,
    PanganBoxTutorial2,
    PanganBoxTutorial3,
    PanganBoxTutorial4,
    PanganBoxTutorial5,
    PanganBoxTutorial6,
};

struct TutorialUIBlockerContainer {
    static void Describe(Type<TutorialUIBlockerContainer>& type);

    TutorialUIBlockerIDEnum id = TutorialUIBlockerIDEnum::PanganBoxTutorial1;
    Handle<Object> blocker;
};

/// A full-screen overlay that leaves one highlighted control within reach.
class TutorialUIBlockerScript : public Component {
public:
    static void Describe(Type<TutorialUIBlockerScript>& type);

    /// Shows the overlay with only that control's blocker; with an ID that none has, it highlights nothing.
    void ActivateBlocker(TutorialUIBlockerIDEnum id);
    void DeactivateBlocker();

private:
    std::vector<TutorialUIBlockerContainer> blockersList;
};

}  // namespace varuk
