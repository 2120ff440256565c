/*
 * Plays the game with random input and reports runs that end in an error or leave the player
 * stuck. Each run gets its own scratch folder and seed, is brought to one of three starting
 * situations, and is then handed to the Fuzzer until its game seconds are used up. After that the
 * held input is let go and the player's freedom is checked. A run prints one line of JSON, a last
 * line gives the totals, and any failure makes the exit code 1.
 */
#include <iostream>
#include <regex>

#include "Command.h"
#include "PreparedGames.h"
#include "app/Application.h"
#include "combat/enemies/EnemySpawner.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "core/scenes/SceneLoadManager.h"
#include "drive/DrivenGame.h"
#include "drive/Driver.h"
#include "drive/Fuzzer.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/widgets/ScreenReport.h"
#include "quests/dialogue/DialogueSceneInstance.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "ui/menu/MainMenuManager.h"

namespace varuk {
namespace {

// The order matters: with "each", the seed's remainder by three picks the entry, so moving one
// changes what a known seed replays.
constexpr const char* kStarts[] = {"tutorial", "shift", "fight"};

void StartTheTutorial(DrivenGame& game) {
    game.ReachTown();
}

/// At the top rank, with every station and the four staff, and the stall opened in the morning by its sign.
void StartABusyShift(DrivenGame& game) {
    game.PrepareTownSave(
        [](LiveData& save) {
            PrepareTopRankStall();
            // Morning, so that a day of trade lies ahead once the sign is used.
            save.currTime = 8;
        },
        "Town");
    game.ReachTown();
    game.Do("walk Open Sign");
    game.Do("face Open Sign/Board");
    game.GetDriver().Wait(0.3f);
    game.Do(game.GetOptions().touch ? "tap Open or close the stall" : "key e");
    game.GetDriver().Wait(0.5f);
    game.Do("tap Just open");
    game.GetDriver().Wait(0.5f);
    // Checked here so that a sign that did not work is reported as a failed start, not as a fuzzed
    // shift with a closed stall.
    if (!RestoVarukTombiManager::Existing() || !RestoVarukTombiManager::Existing()->IsRestoOpen())
        throw Fault("the stall did not open");
}

/// The yard's thug refused his money, so that he fights.
void StartAFight(DrivenGame& game) {
    game.PrepareTownSave([](LiveData& save) { save.money = 500; });
    game.ReachTown();
    // Looked up anew at each call, so no pointer to the spawner is kept while the world moves on.
    const auto spawner = [] { return World::Current().FindObject("Yard Thug")->Get<SpawnerPreman>(); };
    game.WaitUntil([&] { return spawner()->SpawnedEnemy() != nullptr; }, 10, "the thug");
    // He may come up and talk before the walk is over.
    game.GetDriver().Run("walk -24.5 0 -18.5");
    const auto talks = [] {
        const auto box = DialogueSceneInstance::Existing();
        return box && box->IsDialogueActive();
    };
    game.WaitUntil(talks, 15, "the thug to talk");
    constexpr std::string_view kRefusal = "Not a single coin.";
    // Moves the talk on by at most eight lines until the refusal is offered. It is looked for
    // again after the wait, so that no press is made once the answer is on the screen.
    for (int line = 0; line < 8 && !game.Sees(kRefusal); ++line) {
        game.GetDriver().Wait(1.5f);
        if (!game.Sees(kRefusal)) game.Do(game.GetOptions().touch ? "tap Dialogue/Window" : "key space");
    }
    game.Do(fmt::format("tap {}", kRefusal));
    game.GetDriver().Wait(1);
}

class FuzzCommand : public Command {
    void AddFlags(CommandLine& flags, Options& options) override {
        flags.Option("--seed", firstSeed, "The first seed; each run takes the next");
        flags.Option("--runs", runs, "How many runs, each on a folder of its own");
        flags.Option("--seconds", seconds, "Game seconds of random input in each run");
        flags.Option("--start", start, "tutorial, shift, fight, or each in turn");
        flags.Option("--by", by, "mouse, touch, or each in turn");
        flags.Option("--shots", shots, "A folder for a picture of the screen where a run failed");
        static_cast<void>(options);
    }

    int Run(const Options& given) override {
        if (std::ranges::count(kStarts, start) == 0 && start != "each")
            throw Fault(fmt::format("there is no start \"{}\"", start));
        if (by != "mouse" && by != "touch" && by != "each")
            throw Fault(fmt::format("there is no way \"{}\"", by));
        const auto content = Application::LoadContent(given);
        int failed = 0;
        for (int run = 0; run < runs; ++run) {
            // Consecutive seeds: three runs from seed 5 use 5, 6 and 7, so a failed one can be
            // repeated alone by giving its seed.
            const std::uint64_t seed = firstSeed + run;
            const std::string from = start == "each" ? kStarts[seed % 3] : start;
            // The way changes every three seeds while the start changes with each, so six in a row
            // meet all six pairs. Seed 4 gives 4 % 3 = 1, the shift, and 4 / 3 = 1, which is odd,
            // so touch; seed 1 gives the shift by mouse.
            const bool touch = by == "each" ? (seed / 3) % 2 == 1 : by == "touch";
            // Should the run crash, this names its seed.
            fmt::print(stderr, "fuzz: seed {} from the {} by {}\n", seed, from, touch ? "touch" : "mouse");
            const Node result = RunOnce(given, content, seed, from, touch);
            failed += result.Find("error") ? 1 : 0;
            std::cout << FormatJson(result) << std::endl;
        }
        std::cout << FormatJson(Node::Map({Say("runs", runs), Say("failed", failed)})) << std::endl;
        return failed > 0 ? 1 : 0;
    }

    Node RunOnce(const Options& given, const std::shared_ptr<const Content>& content, std::uint64_t seed,
                 const std::string& from, bool touch) const {
        // Declared before the game and so destroyed after it: the folder outlasts the application
        // that saves into it.
        ScratchFolder scratch("varuk-fuzz");
        Options options = given;
        options.dataDir = scratch.path;
        options.seed = seed;
        options.touch = touch;
        DrivenGame game(options, content);
        // Takes the same seed as the game, so that both the game's chance and the input follow
        // from the one number printed.
        Fuzzer fuzzer(seed, touch);
        // Moved on as the run proceeds, so that after an error it still names the part that
        // failed.
        std::string stage = "starting";
        const auto errors = Driver::ErrorsDuring([&] {
            if (from == "tutorial") StartTheTutorial(game);
            if (from == "shift") StartABusyShift(game);
            if (from == "fight") StartAFight(game);
            stage = "playing";
            // Play returns the seconds it used, and these are taken off until none are left. A
            // restart after quitting does not give the run more time.
            for (float left = seconds; left > 0;) {
                left -= fuzzer.Play(game.GetDriver(), left);
                // A player who quit starts the game again.
                if (game.GetDriver().GetWorld().Get<Host>().IsQuitting()) game.Restart();
            }
            // Must come before the check, or a key or finger still held from the random play could
            // upset it.
            fuzzer.LetGo(game.GetDriver());
            stage = "freeing the player";
            CheckThePlayerIsFree(game.GetDriver(), touch);
        });
        std::vector<Node::Entry> fields{Say("seed", static_cast<int>(seed)), Say("start", from),
                                        Say("by", std::string(touch ? "touch" : "mouse")),
                                        Say("acts", fuzzer.Acts())};
        if (!errors.empty()) {
            // Taken while the game still stands as the error left it, and named after the seed.
            if (!shots.empty()) game.GetDriver().Run(fmt::format("shot {}/seed-{}.png", shots, seed));
            fields.push_back(Say("stage", stage));
            fields.push_back(Say("error", fmt::to_string(fmt::join(errors, "; "))));
        }
        return Node::Map(std::move(fields));
    }

    int firstSeed = 1;
    int runs = 1;
    float seconds = 60;
    std::string start = "each";
    std::string by = "each";
    std::string shots;
};

VARUK_COMMAND(FuzzCommand, "fuzz",
              "Play at random from the tutorial, a busy shift or a fight, and fail on an error or a player "
              "who can no longer walk, pause and reach the menu");

}  // namespace
}  // namespace varuk
