#include "quests/story/StoryCutscenes.h"

namespace varuk {

Handle<QuestDialogScript> FindCutsceneRunner(Object& /*story*/) {
    return {};
}

void SetCutsceneStory(QuestDialogScript& /*runner*/, const std::string& /*storyID*/) {}

void PlayStoryCutscene(Handle<QuestDialogScript> /*runner*/, CutsceneKind /*kind*/,
                       const std::string& /*cutsceneID*/, const std::function<void()>& done) {
    done();
}

void SkipCutsceneLine(QuestDialogScript& /*runner*/) {}

void ChooseCutsceneOption(QuestDialogScript& /*runner*/, int /*choice*/) {}

bool IsCutscenePlaying(const QuestDialogScript& /*runner*/) {
    return false;
}

}  // namespace varuk
