#pragma once

#include <string>

#include "core/roles/Role.h"

namespace varuk {

/// How far the player has come: tutorial, quests, level and rank.
class ProgressRole : public Role<ProgressRole> {
public:
    /// False while nobody holds the role.
    static bool IsTutorialRunning() { return Holder() && Holder()->IsInTutorial(); }

    virtual bool IsInTutorial() const = 0;
    virtual bool IsCompletedQuestClaimed(const std::string& questID) const = 0;
    virtual bool IsRequiredLevelMet(int level) const = 0;
    virtual bool IsBusinessRankAchieved(int rank) const = 0;
    /// The number of the working day, from 1.
    virtual int CurrentDay() const = 0;

    virtual void SkipTutorial() = 0;
    virtual void SkipAllQuests() = 0;
};

}  // namespace varuk
