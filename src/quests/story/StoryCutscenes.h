#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"

// How a story asks its object's cutscene runner for the cutscenes before and after its quests.
namespace varuk {

class QuestDialogScript;

enum class CutsceneKind { Starting, Finishing };

/// The runner on the story's object, if it has one.
Handle<QuestDialogScript> FindCutsceneRunner(Object& story);
void SetCutsceneStory(QuestDialogScript& runner, const std::string& storyID);
/// `done` runs when the cutscene ends, or at once when there is none of that ID or no runner.
void PlayStoryCutscene(Handle<QuestDialogScript> runner, CutsceneKind kind, const std::string& cutsceneID,
                       const std::function<void()>& done);
void SkipCutsceneLine(QuestDialogScript& runner);
void ChooseCutsceneOption(QuestDialogScript& runner, int choice);
bool IsCutscenePlaying(const QuestDialogScript& runner);

}  // namespace varuk
