#pragma once

#include "core/foundation/Singleton.h"
#include "quests/markers/QuestMarkableScript.h"

namespace varuk {

/// The scene's marker targets. It also takes in every target below its own object when it is made.
class QuestMarkableListScript : public SceneInstance<QuestMarkableListScript> {
public:
    static void Describe(Type<QuestMarkableListScript>& type);

    /// The first listed target with that ID that is active in the scene; none otherwise.
    Handle<QuestMarkableScript> GetMarkablePos(QuestMarkableIDEnum id) const;

    std::vector<Handle<QuestMarkableScript>> markableTargetsList;

private:
    void InitializeAwake() override;
};

}  // namespace varuk
