#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "quests/manager/QuestData.h"

namespace varuk {

enum class QuestMarkableOnScreenIndicatorColorTypeEnum { MainQuest, SideQuest, Challenges, Custom };

/// A place in the world that a quest's marker, guide and on-screen indicator point at.
class QuestMarkableScript : public Component {
public:
    static void Describe(Type<QuestMarkableScript>& type);

    /// The game manager's colour for the kind, or this target's own for `Custom`.
    Color OnScreenIndicatorColor();

    QuestMarkableIDEnum markableIDEnum = QuestMarkableIDEnum::tutorialDropOff;
    bool useOnScreenIndicator = true;
    QuestMarkableOnScreenIndicatorColorTypeEnum onScreenIndicatorColorType =
        QuestMarkableOnScreenIndicatorColorTypeEnum::Custom;
    Color onScreenIndicatorColor;
    /// Where the indicator sits from the target.
    Vec3 onScreenIndicatorOffsetPos{0};
};

}  // namespace varuk
