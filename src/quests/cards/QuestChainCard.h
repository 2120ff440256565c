#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class Bar;
class Button;
class ImageBox;
class LanguageText;
class QuestNPCHolder;
enum class QuestType;

/// The quest log as its chain cards ask of it: which chain its panel of that kind shows.
class QuestChainCardOwner {
public:
    virtual void SelectQuestChain(QuestType panel, const QuestNPCHolder& holder) = 0;

protected:
    ~QuestChainCardOwner() = default;
};

/// One chain in the quest log's list: its icon and name, locked until the player reaches its first quest's
/// level.
class QuestChainCard : public Component {
public:
    static void Describe(Type<QuestChainCard>& type);

    /// `questJournal` is the quest log, a component that implements `QuestChainCardOwner`.
    virtual void Init(const QuestNPCHolder& holder, Component& questJournal);
    virtual void RefreshCard();
    /// Selects the chain on the log's panel of its kind; main and side chains only.
    virtual void OnBtnClicked();
    virtual void SetSelectedIndicator(const QuestNPCHolder* selectedHolder);

    bool IsFirstQuestAvailable() const;
    bool IsQuestChainCompleted() const;
    bool IsQuestChainActive() const;
    bool IsFirstQuestLevelRequirementMet() const;
    const QuestNPCHolder* Holder() const { return questNpcHolder; }

protected:
    QuestChainCardOwner* Owner() const;

    Handle<ImageBox> questChainIcon;
    Handle<LanguageText> questChainName;
    Handle<Object> iconNamePanel;
    Handle<Button> selectBtn;
    Handle<Object> selectedIndicator;
    Handle<Object> levelLockedPanel;
    Handle<LanguageText> levelLockedText;
    Handle<Object> chainCompletedPanel;
    const QuestNPCHolder* questNpcHolder = nullptr;
    Handle<Component> questJournal;
};

/// A friendship: the chain card with a bar of how far the friendship has come.
class RelationshipQuestChainCard : public QuestChainCard {
public:
    static void Describe(Type<RelationshipQuestChainCard>& type);

    void Init(const QuestNPCHolder& holder, Component& questJournal) override;
    void RefreshCard() override;
    void OnBtnClicked() override;

private:
    Handle<Bar> friendshipBar;
};

}  // namespace varuk
