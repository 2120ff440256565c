#pragma once

#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "engine/scene/Component.h"

namespace varuk {

/// Shows one set of objects and hides the other once a quest, or a set of them, has been claimed; in a scene
/// without quests it reads the save. Once switched, it stays so for the scene's life.
class QuestCompleteObjectActivator : public Component {
public:
    static void Describe(Type<QuestCompleteObjectActivator>& type);

    bool checkMultipleQuests = false;
    std::string questID;
    /// All of them, rather than any.
    bool checkMultipleUsingAnd = false;
    std::vector<std::string> multipleQuestID;
    ObjectsToActivateDeactivate objects;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine WaitForSave();
    void Evaluate();
    /// By the rule of the mode, asking `isClaimed` of each quest.
    bool Holds(const std::function<bool(const std::string&)>& isClaimed) const;
    void OnQuestClaimed(const std::string& claimedID);
};

/// Shows its objects while its quest is under way: from its start until it is claimed.
class QuestOngoingObjectActivator : public Component {
public:
    static void Describe(Type<QuestOngoingObjectActivator>& type);

    std::string questID;
    std::vector<Handle<Object>> objects;

private:
    void OnStart() override;
    void OnDestroy() override;

    void Evaluate();
};

/// Shows its objects only while every listed quest is claimed.
class QuestDoneChecker : public Component {
public:
    static void Describe(Type<QuestDoneChecker>& type);

    void CheckQuestsCompleted();

    bool checkOnStart = false;
    std::vector<std::string> questToCheckIsCompleted;
    std::vector<Handle<Object>> objectsToActivate;

private:
    void OnStart() override;
};

/// Shows its objects until the interactable of its ID has been used once in this save.
class QuestUniqueInteractableChecker : public Component {
public:
    static void Describe(Type<QuestUniqueInteractableChecker>& type);

    void Init();
    /// For the interaction's event: uses it up.
    void InteractAndDisableObjects();

    std::string interactableID;
    std::vector<Handle<Object>> objectsToActivate;

private:
    void OnEnable() override;
};

}  // namespace varuk
