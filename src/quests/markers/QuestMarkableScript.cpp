/*
 * Describes a marker target's fields to the engine and works out the colour of its on-screen
 * indicator.
 */
#include "quests/markers/QuestMarkableScript.h"

#include "core/game/GameManager.h"

namespace varuk {

void QuestMarkableScript::Describe(Type<QuestMarkableScript>& type) {
    using Self = QuestMarkableScript;
    type.Field("markableIDEnum", &Self::markableIDEnum);
    type.Field("useOnScreenIndicator", &Self::useOnScreenIndicator);
    type.Field("onScreenIndicatorColorType", &Self::onScreenIndicatorColorType);
    type.Field("onScreenIndicatorColor", &Self::onScreenIndicatorColor);
    type.Field("onScreenIndicatorOffsetPos", &Self::onScreenIndicatorOffsetPos);
}
VARUK_REGISTER(QuestMarkableScript);

Color QuestMarkableScript::OnScreenIndicatorColor() {
    using Kind = QuestMarkableOnScreenIndicatorColorTypeEnum;
    const auto game = GameManager::Existing();
    // `Custom` has to return here, before the switch, whose default would give it the challenge
    // colour.
    if (!game || onScreenIndicatorColorType == Kind::Custom) return onScreenIndicatorColor;
    switch (onScreenIndicatorColorType) {
        case Kind::MainQuest:
            // The result is also stored in the field, so it remains the answer if the game manager
            // is gone at a later call.
            onScreenIndicatorColor = game->onScreenIndicatorMarkerMainQuestColor;
            break;
        case Kind::SideQuest:
            onScreenIndicatorColor = game->onScreenIndicatorMarkerSideQuestColor;
            break;
        // Takes `Challenges`, and would also take a kind added to the enum without a case of its
        // own.
        default:
            onScreenIndicatorColor = game->onScreenIndicatorMarkerChallengeColor;
            break;
    }
    return onScreenIndicatorColor;
}

}  // namespace varuk
