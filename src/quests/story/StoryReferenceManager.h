#pragma once

#include <typeinfo>

#include "core/foundation/Singleton.h"
#include "quests/manager/QuestData.h"

namespace varuk {

class BaseStorySceneInstance;
class QuestMarkableScript;

/// The scene's stories, found by ID or by class, with the objects that hide while a scripted sequence plays,
/// the picture that ends a part of the story and the quest marker targets that live among the stories.
class StoryReferenceManager : public SceneInstance<StoryReferenceManager> {
public:
    static void Describe(Type<StoryReferenceManager>& type);

    /// Starts the first story of that ID at that quest; an empty quest means its chain is done.
    void SetStoryInitialize(const std::string& storyID, const std::string& questID);
    Handle<BaseStorySceneInstance> GetStoryInstance(std::string_view storyID) const;
    /// The first story of exactly this class; a derived class does not count.
    template <class T>
    Handle<T> GetStoryInstance() const {
        for (const auto& story : allStorySceneInstance) {
            if (story && typeid(*story.Get()) == typeid(T)) return static_cast<T*>(story.Get());
        }
        return {};
    }
    /// The scene's story of exactly this class:
    /// `StoryReferenceManager::Find<QuestStoryTutorialSceneInstance>()`.
    template <class T>
    static Handle<T> Find() {
        const auto registry = Existing();
        return registry ? registry->GetStoryInstance<T>() : Handle<T>{};
    }
    void SetObjectDuringSequence(bool isActive);
    /// The first target of that ID whose own object is active, or none.
    Handle<QuestMarkableScript> GetMarkablePos(QuestMarkableIDEnum id) const;
    void RefreshMarkableTargets();
    /// `changeBGM` changes nothing.
    void ShowPartCompleteImage(bool changeBGM);

    const std::vector<Handle<BaseStorySceneInstance>>& Stories() const { return allStorySceneInstance; }

private:
    void InitializeAwake() override;
    /// A story that the list leaves out is never handed its chain, and a giver whose story it lacks starts
    /// nothing: both are mistakes of content that would pass in silence.
    void Validate(Validation& validation) const override;

    Handle<Object> allChaptersStoryStuffParent;
    std::vector<Handle<BaseStorySceneInstance>> allStorySceneInstance;
    std::vector<Handle<Object>> objectsToDeactivateDuringSequence;
    Handle<Object> partCompleteScreen;
    float partCompleteScreenDur = 2;
    std::vector<Handle<QuestMarkableScript>> markableTargetsList;
};

}  // namespace varuk
