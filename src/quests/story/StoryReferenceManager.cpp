/*
 * Keeps the scene's list of stories and answers lookups in it by ID, and does the same for quest
 * marker targets found among its children. Stories are listed by hand in content, which Validate
 * checks against what the scene holds, while marker targets are collected at awake and again on
 * each RefreshMarkableTargets. It also switches the objects that hide during a sequence and times
 * the picture shown at the end of a part.
 */
#include "quests/story/StoryReferenceManager.h"

#include "engine/Engine.h"
#include "quests/markers/QuestMarkableScript.h"
#include "quests/npc/NPCQuestScript.h"
#include "quests/story/BaseStorySceneInstance.h"
#include "ui/dialogs/UIUtilityManager.h"

namespace varuk {

void StoryReferenceManager::Describe(Type<StoryReferenceManager>& type) {
    using Self = StoryReferenceManager;
    type.Field("allChaptersStoryStuffParent", &Self::allChaptersStoryStuffParent);
    type.Field("allStorySceneInstance", &Self::allStorySceneInstance);
    type.Field("objectsToDeactivateDuringSequence", &Self::objectsToDeactivateDuringSequence);
    type.Field("partCompleteScreen", &Self::partCompleteScreen);
    type.Field("partCompleteScreenDur", &Self::partCompleteScreenDur);
    type.Operation("SetStoryInitialize", &Self::SetStoryInitialize);
    type.Operation("SetObjectDuringSequence", &Self::SetObjectDuringSequence);
    type.Operation("RefreshMarkableTargets", &Self::RefreshMarkableTargets);
    type.Operation("ShowPartCompleteImage", &Self::ShowPartCompleteImage);
}
VARUK_REGISTER(StoryReferenceManager);

// GetMarkablePos reads only the collected list, so the list has to be filled before the first
// lookup.
void StoryReferenceManager::InitializeAwake() {
    RefreshMarkableTargets();
}

void StoryReferenceManager::Validate(Validation& validation) const {
    for (const auto& story : GetWorld().FindAll<BaseStorySceneInstance>(Search::IncludeInactive)) {
        validation.Require(
            std::ranges::find(allStorySceneInstance, story) != allStorySceneInstance.end(),
            fmt::format("the story {} is not in allStorySceneInstance", story->GetObject().Path()));
    }
    for (const auto& giver : GetWorld().FindAll<NPCQuestScript>(Search::IncludeInactive)) {
        // A giver with an empty story ID passes, since it asks for no story.
        validation.Require(
            giver->StoryID().empty() || GetStoryInstance(giver->StoryID()),
            fmt::format("{} hands out the story \"{}\", which allStorySceneInstance does not list",
                        giver->GetObject().Path(), giver->StoryID()));
    }
}

void StoryReferenceManager::SetStoryInitialize(const std::string& storyID, const std::string& questID) {
    if (const auto story = GetStoryInstance(storyID)) story->InitializeStory({questID});
}

Handle<BaseStorySceneInstance> StoryReferenceManager::GetStoryInstance(std::string_view storyID) const {
    // The first match in list order wins, so with two stories of one ID the later one is not
    // reached. Empty entries are skipped.
    for (const auto& story : allStorySceneInstance) {
        if (story && story->IsStoryIDMatch(storyID)) return story;
    }
    return {};
}

void StoryReferenceManager::SetObjectDuringSequence(bool isActive) {
    SetAllActive(objectsToDeactivateDuringSequence, isActive);
}

Handle<QuestMarkableScript> StoryReferenceManager::GetMarkablePos(QuestMarkableIDEnum id) const {
    for (const auto& target : markableTargetsList) {
        // Activity is tested on the target's own object only: a target that is switched on under
        // an inactive parent is still returned.
        if (target && target->markableIDEnum == id && target->GetObject().IsActiveSelf()) return target;
    }
    return {};
}

void StoryReferenceManager::RefreshMarkableTargets() {
    // Inactive targets are collected as well, because GetMarkablePos tests activity at lookup. One
    // that is switched on later is found without another refresh; one that is created later is
    // not.
    markableTargetsList = GetObject().GetAllInChildren<QuestMarkableScript>(Search::IncludeInactive);
}

void StoryReferenceManager::ShowPartCompleteImage(bool /*changeBGM*/) {
    if (!partCompleteScreen) return;
    partCompleteScreen->SetActive(true);
    // The callbacks hold their own handle to the picture and not `this`, and test it again because
    // the object may be gone by the time they run.
    const Handle<Object> picture = partCompleteScreen;
    Tween::After(picture.Get(), partCompleteScreenDur, [picture] {
        UIUtilityManager::Instance()->FadeTransition({
            .in = {.seconds = 0.5f,
                   .easing = Ease::InSine,
                   .onDone =
                       [picture] {
                           // The picture goes away when the fade in ends, so that the change
                           // happens behind the fade. With the default 2 seconds on screen and 0.5
                           // of fade, that is about 2.5 seconds after the call.
                           if (picture) picture->SetActive(false);
                       }},
            .out = {.delay = 1, .seconds = 1, .easing = Ease::InCubic},
        });
    });
}

}  // namespace varuk
