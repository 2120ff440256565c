#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace varuk {

/// What scripted sequences announce to gameplay: `The<SequenceSignals>().onUpgradeDone.Add(...)`.
struct SequenceSignals {
    Event<> onUpgradeDone;
};

/// Receives the signals of scripted sequences, and passes each on to whichever manager the scene has for it.
class SequenceSignalScript : public Component {
public:
    static void Describe(Type<SequenceSignalScript>& type);

    void SequencePlayMainMenu();
    void SequenceDoneUpgrade();
};

}  // namespace varuk
