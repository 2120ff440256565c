/*
 * Describes to content the lists of actions a quest has for its phases, and runs one such list on
 * request. The caller picks the phase; Executes knows nothing of it.
 */
#include "quests/story/QuestExecutions.h"

namespace varuk {

void GenericEventExecution::Describe(Type<GenericEventExecution>& type) {
    type.Field("genericEvent", &GenericEventExecution::genericEvent);
}

void QuestExecutions::Describe(Type<QuestExecutions>& type) {
    // The ID alone is marked as required. A phase may have an empty list, for which Executes does
    // nothing.
    type.Field("questID", &QuestExecutions::questID).Required();
    type.Field("levelNotMetExecution", &QuestExecutions::levelNotMetExecution);
    type.Field("initializeQuest", &QuestExecutions::initializeQuest);
    type.Field("startQuest", &QuestExecutions::startQuest);
    type.Field("finishQuest", &QuestExecutions::finishQuest);
    type.Field("onDayStartExecution", &QuestExecutions::onDayStartExecution);
    type.Field("onNightStartExecution", &QuestExecutions::onNightStartExecution);
    type.Field("persistentAfterFinishExecution", &QuestExecutions::persistentAfterFinishExecution);
}

namespace QuestExecutionsExtension {

void Executes(QuestExecutionList& questExecution, const std::string& storyID, const std::string& questID) {
    // By index: an execution may hand the story on, which may run this list again.
    for (std::size_t i = 0; i < questExecution.size(); ++i) {
        BaseQuestExecution& execution = questExecution[i];
        // GenericEventExecution keeps the base's CanExecute, which is true, so each entry raises
        // its event; the two IDs passed along are ignored by it.
        if (execution.CanExecute({storyID, questID})) execution.Execute({storyID, questID});
    }
}

}  // namespace QuestExecutionsExtension

}  // namespace varuk
