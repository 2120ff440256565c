#pragma once

#include "core/roles/ProgressRole.h"
#include "engine/scene/Component.h"

namespace varuk {

/// Answers the shell's questions about progress from the managers that own each answer. It sits on each game
/// scene's game manager.
class ProgressRoles : public Component, public ProgressRole {
public:
    static void Describe(Type<ProgressRoles>& type);

    bool IsInTutorial() const override;
    bool IsCompletedQuestClaimed(const std::string& questID) const override;
    bool IsRequiredLevelMet(int level) const override;
    bool IsBusinessRankAchieved(int rank) const override;
    int CurrentDay() const override;
    void SkipTutorial() override;
    void SkipAllQuests() override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace varuk
