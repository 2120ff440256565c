/*
 * Collects the marker targets below its object on waking, inactive ones included, and answers
 * lookups by ID from that list.
 */
#include "quests/markers/QuestMarkableListScript.h"

#include <algorithm>

#include "engine/Engine.h"

namespace varuk {

void QuestMarkableListScript::Describe(Type<QuestMarkableListScript>& type) {
    type.Field("markableTargetsList", &QuestMarkableListScript::markableTargetsList);
}
VARUK_REGISTER(QuestMarkableListScript);

void QuestMarkableListScript::InitializeAwake() {
    for (const auto& target : GetAllInChildren<QuestMarkableScript>(Search::IncludeInactive)) {
        if (std::ranges::find(markableTargetsList, target) == markableTargetsList.end()) {
            markableTargetsList.push_back(target);
        }
    }
}

Handle<QuestMarkableScript> QuestMarkableListScript::GetMarkablePos(QuestMarkableIDEnum id) const {
    for (const auto& target : markableTargetsList) {
        // Activity is tested at lookup and not when gathering, so of several targets sharing an ID
        // the first one active now is returned, and the answer can change during play.
        if (target && target->markableIDEnum == id && target->GetObject().IsActive()) return target;
    }
    return nullptr;
}

}  // namespace varuk
