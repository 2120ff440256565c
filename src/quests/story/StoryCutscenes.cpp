/*
 * Passes a story's cutscene requests on to the QuestDialogScript found on its object, so that
 * story code needs only these functions and not the runner's own interface.
 */
#include "quests/story/StoryCutscenes.h"

#include "quests/dialogue/QuestDialogScript.h"

namespace varuk {

Handle<QuestDialogScript> FindCutsceneRunner(Object& story) {
    return story.Get<QuestDialogScript>();
}

void SetCutsceneStory(QuestDialogScript& runner, const std::string& storyID) {
    runner.storyID = storyID;
}

void PlayStoryCutscene(Handle<QuestDialogScript> runner, CutsceneKind kind, const std::string& cutsceneID,
                       const std::function<void()>& done) {
    if (!runner) return done();
    if (kind == CutsceneKind::Starting) {
        // `done` fills both callback places, so the story goes on whichever of the two the runner
        // calls. An ending cutscene is started the same way below.
        runner->StartStartingCutscene(cutsceneID, {}, done, done);
    } else {
        runner->StartEndingCutscene(cutsceneID, {}, done, done);
    }
}

void SkipCutsceneLine(QuestDialogScript& runner) {
    runner.SkipDialogue();
}

void ChooseCutsceneOption(QuestDialogScript& runner, int choice) {
    runner.ChooseDialogueOption(choice);
}

bool IsCutscenePlaying(const QuestDialogScript& runner) {
    return runner.IsCutsceneRunning();
}

}  // namespace varuk
