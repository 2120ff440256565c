#pragma once

#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "core/save/SaveJson.h"
#include "engine/platform/CloudSave.h"
#include "engine/platform/Preferences.h"
#include "engine/widgets/TextLabel.h"
#include "support/FakeRoles.h"
#include "support/FaultyFolder.h"
#include "support/WorldTest.h"
#include "ui/text/LanguageText.h"

namespace varuk {

/// The real managers in two bare scenes, "Game" and "Lobby" (which has the signing in), on folders in memory.
class SavedGameTest : public WorldTest {
protected:
    /// Begins a new run on the same folders.
    void Launch(std::string_view scene, const std::string& gameObjects = "") {
        StartWithRealContent(R"(
- Scene: Lobby
  objects:
    - {from: ui/screen, children: [{from: menu/sign-in}]}
    - {from: menu/sign-in-pop-ups}
- Scene: Game
  objects:
    - {from: Managers/GameManager}
)" + gameObjects);
        world->Provide(std::make_shared<Preferences>(disk));
        world->Provide(std::make_shared<CloudSave>(cloud));
        roles.TakeRoles();
        if (!scene.empty()) Enter(scene);
    }
    void Enter(std::string_view scene) {
        The<Scenes>().LoadNow(scene);
        RunFrames(2);
    }

    static OfflineDataManager& Save() { return *OfflineDataManager::Instance(); }
    static GameManager& Game() { return *GameManager::Existing(); }
    static float Kp() { return Game().GetCurrency(MoneyType::Kp); }

    /// Puts the game on the disk, for the next launch.
    void Store(const PlayerData_Storage& data) {
        Preferences preferences(disk);
        preferences.SetString(OfflineDataManager::kLocalDataKey, ToLocalJson(data));
        preferences.Save();
    }
    /// Once the game's writer is done.
    std::optional<PlayerData_Storage> Stored() const {
        if (Preferences* preferences = world ? world->Find<Preferences>() : nullptr) preferences->Finish();
        return ParseLocalJson(Preferences(disk).GetString(OfflineDataManager::kLocalDataKey));
    }
    static PlayerData_Storage GameWith(float money) {
        PlayerData_Storage data = PlayerData_Storage::NewGame();
        data.money = money;
        return data;
    }

    /// Whether a label on the screen holds the text.
    bool Shows(std::string_view text) const {
        return std::ranges::any_of(world->FindAll<TextLabel>(), [text](Handle<TextLabel> label) {
            return label->Text().find(text) != text.npos;
        });
    }
    bool ShowsText(std::string_view textID) const { return Shows(Translate(textID)); }

    std::shared_ptr<FaultyFolder> disk = std::make_shared<FaultyFolder>();
    std::shared_ptr<FaultyFolder> cloud = std::make_shared<FaultyFolder>();
    FakeRoles roles;
};

}  // namespace varuk
