#pragma once

#include <string>
#include <vector>

#include "engine/scene/Event.h"

namespace varuk {

/// The two texts that every execution is given: the story's ID, then the quest's.
using ExecutionParameters = std::vector<std::string>;

/// One action that a story takes for a quest in one of its phases.
struct BaseQuestExecution {
    virtual ~BaseQuestExecution() = default;

    virtual bool CanExecute(const ExecutionParameters& /*parameters*/) const { return true; }
    virtual void Execute(const ExecutionParameters& parameters) = 0;
};

/// Calls whatever content binds to its event: a story's operation, or any other.
struct GenericEventExecution : BaseQuestExecution {
    static void Describe(Type<GenericEventExecution>& type);

    void Execute(const ExecutionParameters& /*parameters*/) override { genericEvent.Raise(); }

    Event<> genericEvent;
};

using QuestExecutionList = std::vector<GenericEventExecution>;

/// What a story does for one of its quests, phase by phase.
struct QuestExecutions {
    static void Describe(Type<QuestExecutions>& type);

    std::string questID;
    /// While the quest waits for the player's level.
    QuestExecutionList levelNotMetExecution;
    /// When the story starts with this quest current, or reaches it once the level is there.
    QuestExecutionList initializeQuest;
    /// When its starting cutscene ends, or at once without one.
    QuestExecutionList startQuest;
    /// After its finishing cutscene, unless the next quest waits for a level.
    QuestExecutionList finishQuest;
    QuestExecutionList onDayStartExecution;
    QuestExecutionList onNightStartExecution;
    /// Once it is behind the player: after it finishes, and at every later start of the story.
    QuestExecutionList persistentAfterFinishExecution;
};

namespace QuestExecutionsExtension {

/// Each in order, with fresh parameters, and each whether or not the one before could run.
void Executes(QuestExecutionList& questExecution, const std::string& storyID, const std::string& questID);

}  // namespace QuestExecutionsExtension

}  // namespace varuk
