#pragma once

#include "core/foundation/Singleton.h"
#include "quests/manager/QuestData.h"

namespace varuk {

/// Where a marker target takes the colour of its on-screen indicator from.
enum class QuestMarkableOnScreenIndicatorColorTypeEnum { MainQuest, SideQuest, Challenges, Custom };

/// A place in the world that a quest's marker can point at, known by its ID.
class QuestMarkableScript : public Component {
public:
    static void Describe(Type<QuestMarkableScript>& type);

    /// The game manager's colour for the main, side and challenge kinds, which it also keeps; its own for
    /// `Custom`.
    Color OnScreenIndicatorColor();

    QuestMarkableIDEnum markableIDEnum = QuestMarkableIDEnum::tutorialDropOff;
    bool useOnScreenIndicator = true;
    QuestMarkableOnScreenIndicatorColorTypeEnum onScreenIndicatorColorType =
        QuestMarkableOnScreenIndicatorColorTypeEnum::Custom;
    Color onScreenIndicatorColor;
    /// From the target to where the indicator points, in the world's space.
    Vec3 onScreenIndicatorOffsetPos;
};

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
