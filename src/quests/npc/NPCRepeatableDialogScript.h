#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class Animator;
class NPCControllerScript;
class NPCQuestUtility;
class QuestDialogScript;

/// A character who says one of its conversations, drawn at random, each time the player talks to it. Its
/// canvas and talk interaction are those of the quest-giver parts beside its controller.
class NPCRepeatableDialogScript : public Component {
public:
    static void Describe(Type<NPCRepeatableDialogScript>& type);

    /// For its talk interaction.
    void InteractRepeatableDialogueNPC();

private:
    void OnStart() override;

    NPCQuestUtility* Parts() const;
    /// Shows the canvas (when it has one to show) and the talk interaction again, a while later.
    void OfferAgainLater();

    Handle<NPCControllerScript> npcController;
    Handle<QuestDialogScript> dialogScript;
    bool showCanvas = false;
    float delayInteractableAfterDoneDialogue = 1;
    Handle<Animator> anim;
};

}  // namespace varuk
