#pragma once

#include "app/SaveTables.h"
#include "support/SavedGameTest.h"

namespace varuk {

/// The scene "Game" with these objects, loaded and saved in the game's own order, from a stored game that
/// `change` has been applied to.
class LoadedGameTest : public SavedGameTest {
protected:
    void LaunchLoaded(const std::string& gameObjects,
                      const std::function<void(PlayerData_Storage&)>& change) {
        PlayerData_Storage stored = PlayerData_Storage::NewGame();
        change(stored);
        Store(stored);
        Launch("", gameObjects);
        The<LoadOrder>() = MakeLoadOrder();
        The<SaveOrder>() = MakeSaveOrder();
        Enter("Game");
    }
};

}  // namespace varuk
