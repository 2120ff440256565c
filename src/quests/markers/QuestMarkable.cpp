/*
 * Lets quests find places in the world by ID and gives each place its indicator colour. The list
 * gathers the targets below its object when it wakes, and GetMarkablePos later picks from that
 * list by ID and active state.
 */
#include "quests/markers/QuestMarkable.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "engine/Engine.h"

namespace varuk {

void QuestMarkableScript::Describe(Type<QuestMarkableScript>& type) {
    type.Field("markableIDEnum", &QuestMarkableScript::markableIDEnum);
    type.Field("useOnScreenIndicator", &QuestMarkableScript::useOnScreenIndicator);
    type.Field("onScreenIndicatorColorType", &QuestMarkableScript::onScreenIndicatorColorType);
    type.Field("onScreenIndicatorColor", &QuestMarkableScript::onScreenIndicatorColor);
    type.Field("onScreenIndicatorOffsetPos", &QuestMarkableScript::onScreenIndicatorOffsetPos);
}
VARUK_REGISTER(QuestMarkableScript);

Color QuestMarkableScript::OnScreenIndicatorColor() {
    using Kind = QuestMarkableOnScreenIndicatorColorTypeEnum;
    const auto game = GameManager::Existing();
    // Without a game manager the stored colour is returned, which may be one kept from an earlier
    // call.
    if (!game || onScreenIndicatorColorType == Kind::Custom) return onScreenIndicatorColor;
    switch (onScreenIndicatorColorType) {
        case Kind::MainQuest:
            // The shared colour overwrites the target's own field, so a later switch to `Custom`
            // shows this colour until another is set.
            onScreenIndicatorColor = game->onScreenIndicatorMarkerMainQuestColor;
            break;
        case Kind::SideQuest:
            onScreenIndicatorColor = game->onScreenIndicatorMarkerSideQuestColor;
            break;
        case Kind::Challenges:
            onScreenIndicatorColor = game->onScreenIndicatorMarkerChallengeColor;
            break;
        case Kind::Custom:
            break;
    }
    return onScreenIndicatorColor;
}

void QuestMarkableListScript::Describe(Type<QuestMarkableListScript>& type) {
    type.Field("markableTargetsList", &QuestMarkableListScript::markableTargetsList);
}
VARUK_REGISTER(QuestMarkableListScript);

void QuestMarkableListScript::InitializeAwake() {
    // Inactive targets are listed too, because they may be activated later and GetMarkablePos
    // checks that at each lookup. Targets already listed keep their earlier places and so win over
    // gathered ones with the same ID.
    for (const auto& target : GetAllInChildren<QuestMarkableScript>(Search::IncludeInactive)) {
        if (std::ranges::find(markableTargetsList, target) == markableTargetsList.end()) {
            markableTargetsList.push_back(target);
        }
    }
}

Handle<QuestMarkableScript> QuestMarkableListScript::GetMarkablePos(QuestMarkableIDEnum id) const {
    for (const auto& target : markableTargetsList) {
        if (target && target->markableIDEnum == id && target->GetObject().IsActive()) return target;
    }
    return nullptr;
}

}  // namespace varuk
