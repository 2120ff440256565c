#pragma once

#include "engine/scene/Component.h"
#include "ui/hud/GameHud.h"

namespace varuk {

class Bar;
class ImageBox;
class LanguageText;
class TextLabel;

/// The HUD box of the tracked quest: its chain, what to do, the objective's icons and how far it has come;
/// or, for a chain's last quest that is claimed, that the chain is done.
class MarkedQuestHUD : public Component, public IMarkedQuestBox {
public:
    static void Describe(Type<MarkedQuestHUD>& type);

    void SetQuestDisplay(const std::string& questID) override;
    void RefreshDisplay(bool onlyRefreshProgress);
    void SetQuestFinish();
    void AddProgressListener(const std::string& questID);
    /// Hears the day and the night begin; changes nothing.
    void SetQuestStateListener() {}

    const std::string& QuestID() const { return _questID; }

private:
    void OnDestroy() override;
    void Listen();
    void StopListening();

    Handle<LanguageText> questName;
    Handle<LanguageText> questDescription;
    std::vector<Handle<Object>> objectiveBGImages;
    std::vector<Handle<ImageBox>> objectiveImages;
    Handle<Object> progressPanel;
    Handle<TextLabel> questProgress;
    Handle<Bar> questProgressBar;
    Handle<Object> checkList;
    std::string _questID;
    bool listening = false;
    /// The text says that the quest waits to be taken from a townsperson here.
    bool _showsNotTaken = false;
};

}  // namespace varuk
