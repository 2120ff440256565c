#pragma once

#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "quests/story/BaseStorySceneInstance.h"

namespace varuk {

class BossPremanCategoryA;
class Template;

/// The end of the first chapter: a scripted scene, the fight with the chapter's boss on the football field,
/// and the chapter-complete picture. Its operations are bound to the chapter's events in content.
class ContohQuestSceneInstance : public BaseStorySceneInstance {
public:
    static constexpr std::string_view kBossQuest = "Story1-15";

    static void Describe(Type<ContohQuestSceneInstance>& type);

    void StartSequenceQ15();
    void SequenceQ15Finished();
    void StartBossFightQ16(bool isFade);
    void BossFightQ16();
    void BossQ16Dies();
    void BossFightPlayerDies();
    void InitializeQ16();
    void ShowChapterComplete();
    void AddAnalytics();

    bool IsFightRunning() const { return listensForDefeat; }
    Handle<BossPremanCategoryA> Boss() const { return bossQ16; }

    Event<> OnQ15CutsceneFinished;
    Event<> OnBossQ16Dies;
    Event<> OnChCompleteFinished;

private:
    void OnDestroy() override;
    void ListenForDefeat(bool listen);
    /// Story1-15 back to not started, and the story told again from it.
    void RestartFromBossQuest();

    const Template* sequenceQ15 = nullptr;
    ObjectsToActivateDeactivate objectsDuringBossFightQ16;
    Handle<BossPremanCategoryA> bossQ16;
    Handle<Object> playerBossFightQ16Pos;
    Handle<Object> bossBossFightQ16Pos;
    Handle<Object> bossFightQ16Stuff;
    Handle<Object> trashAreaBossFightQ16;
    Handle<Object> chapterCompleteImage;
    float chapterCompleteDur = 4;
    bool listensForDefeat = false;
};

}  // namespace varuk
