#pragma once

#include <optional>

#include "app/Application.h"
#include "drive/DrivenGame.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace varuk {

class CustomerBaseClass;

struct LiveData;

/// Plays the real game through the driver, on a data folder of its own. The game starts with the first
/// command, so set `options` before that. Suites with "Long" in their name are left out under the sanitizers.
class Playthrough : public testing::Test {
protected:
    Playthrough();

    /// Runs one of `varuk-dev drive`'s commands and gives its answer. A failure ends the test.
    Node Do(std::string_view command) { return game.Do(command); }
    /// The same, but a failure is only reported in the answer.
    Node Try(std::string_view command) { return game.Try(command); }
    /// Runs frames until the condition holds; ends the test if that takes longer.
    void WaitUntil(const std::function<bool()>& condition, float seconds = 30) {
        game.WaitUntil(condition, seconds);
    }

    /// Ends the game without a chance to save, and starts it again on the same folders.
    void Restart() { game.Restart(); }
    /// Ends the game without a chance to save, and leaves its folders to another program until the next
    /// command.
    void Stop() { game.Stop(); }
    /// Gives the game a cloud folder from its next start on. Another name is another account.
    void UseCloud(const std::string& account = "cloud") { options.cloudDir = folder / account; }

    /// Taps the text or object, and lets what that opens or closes settle.
    void Tap(std::string_view what) { game.Tap(what); }
    /// Opens the pause panel: by its button, or by its key where the cursor is locked.
    void Pause();
    /// Takes the phone out, and puts it away: by its button, or by its key.
    void TakeOutPhone();
    void PutAwayPhone();
    /// Whether a text that is in sight and not covered contains this.
    bool Sees(std::string_view text) { return game.Sees(text); }
    /// The key that uses the shown interaction whose label contains this: "e" for the first, then "t", "y"
    /// and "h"; "e" when none does.
    std::string KeyOf(std::string_view label) { return game.KeyOf(label); }

    /// Starts again on a save whose player has chosen a language and had the first rank's money, and that
    /// `change` has been applied to.
    void PrepareSave(const std::function<void(LiveData&)>& change = {}) { game.PrepareSave(change); }
    /// The shared save of the town: `PrepareSave` with the tutorial behind the player, every step of it
    /// claimed and paid, as the saves refuse to be written while it runs.
    void PrepareTownSave(const std::function<void(LiveData&)>& change = {}) { game.PrepareTownSave(change); }
    /// The same, and on through the menu until they stand in the town.
    void StartInTown(const std::function<void(LiveData&)>& change = {});
    /// Claims every tutorial step in the save, as the content defines them.
    static void ClaimTutorial(LiveData& save);
    /// Waits through the splash or the loading screen until the main menu is there.
    void ReachMenu() { game.ReachMenu(); }
    /// From the splash or the menu: takes the offered language if asked, presses Play and waits for the town.
    void ReachTown() { game.ReachTown(); }
    /// Until that scene is the active one and the loading screen has gone.
    void WaitForScene(std::string_view name) { game.WaitForScene(name); }
    /// Presses the key, or taps the button that does the same on a touch screen, and lets it settle.
    void Press(std::string_view key, std::string_view button, float settle = 0.6f);
    /// A stroke from the screen's middle in that direction, by finger or mouse: 0 degrees is up, 90 is left.
    void Swipe(float degrees) { game.Swipe(degrees); }
    /// From the phone: puts one of each item in the app's cart, each after its tab where one is named, pays
    /// for them and puts the phone away again. What they cost.
    float Order(std::string_view app, const std::vector<std::pair<std::string, std::string>>& items);
    /// Walks forward for that many seconds: by the stick on a touch screen, else by W.
    void WalkForward(float seconds);
    /// Takes the bat from the hand's ninth slot, tapped or by its key, and waits until it may swing.
    void TakeBat() {
        Do(options.touch ? "tap Hand Slots/Slot 9" : "key 9");
        game.WaitForBat();
    }
    /// From the stall, walks home to the bed and lies down: tapped, or by the key. The fade is still under
    /// way when it returns.
    void SleepAtHome();
    /// Walks up to the customer, round others who stand in the way, and hands over the held plate: tapped, or
    /// by the key.
    void ServeHeldPlate(CustomerBaseClass& customer);
    /// Waits for one of these customers to wait for its plate.
    template <class T>
    Handle<T> AwaitWaiting(const std::vector<Handle<T>>& present, float seconds = 120) {
        Handle<T> found;
        WaitUntil(
            [&] {
                for (const Handle<T>& customer : present)
                    if (customer && customer->IsWaitingToBeServed()) found = customer;
                return found != nullptr;
            },
            seconds);
        return found;
    }

    Driver& GetDriver() { return game.GetDriver(); }

    TempFolder folder;

private:
    DrivenGame game;

protected:
    /// What the game starts with; they count from the next start.
    Options& options;
};

}  // namespace varuk
