/*
 * Checks that a game killed while saving leaves a usable save. The command starts its own program
 * again as a writer, which adds a coin, saves and reports each sum over a pipe, and kills it after
 * a random wait. What is then on the disk must hold the last reported sum or the next one. The
 * same folder serves every kill, so each writer has to carry on from what the last one left, and
 * every tenth kill the full game loads it too.
 */
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Command.h"
#include "PreparedGames.h"
#include "app/Application.h"
#include "core/save/OfflineDataManager.h"
#include "core/save/SaveJson.h"
#include "drive/Driver.h"
#include "engine/platform/KeyValueFile.h"
#include "engine/platform/Preferences.h"

// Handed to posix_spawn, so that the writer runs in the same environment as this process.
extern char** environ;

namespace varuk {
namespace {

constexpr const char* kPreferences = "preferences.json";
// Run compares a reported trouble with this text to recognise a new game that was killed before
// its first save.
constexpr const char* kNoStoredGame = "there is no stored game";

/// What a loading game finds in the folder: the money of the stored game, or why there is none.
struct Found {
    // Either the money is set and the trouble is empty, or the other way round.
    std::optional<float> money;
    std::string trouble;
};

// Reads the stored game straight from its file, without starting the application. File errors
// become a trouble text, so that one bad kill does not end the series.
Found Load(const std::string& folder) {
    try {
        KeyValueFile file(std::make_shared<DiskFolder>(folder), kPreferences);
        const KeyValueFile::Values values = file.Read();
        // Counts as a failure even if a recovery brought values back, since a kill should not
        // damage the file at all.
        if (file.GetRecovery() != Recovery::None) return {std::nullopt, "the preferences were damaged"};
        const auto* json = FindValue<std::string>(values, OfflineDataManager::kLocalDataKey);
        if (!json || json->empty()) return {std::nullopt, kNoStoredGame};
        const auto record = ParseLocalJson(*json);
        if (!record) return {std::nullopt, "the stored game does not parse"};
        return {record->money, ""};
    } catch (const FileError& error) {
        return {std::nullopt, error.what()};
    }
}

/// Runs the game on the folder, and saves one more coin, again and again, until it is killed. Says "ready"
/// with the money it began with, then "saved" with each sum that the game has reported saved.
int SaveUntilKilled(Options options) {
    options.scene = "Main Menu";
    Application application(options);
    World& world = application.GetWorld();
    for (int frame = 0; frame < 600 && !OfflineDataManager::Instance(); ++frame) world.Advance(1.0f / 60);
    if (!OfflineDataManager::Instance()) throw Fault("the menu has no saves");
    OfflineDataManager& save = *OfflineDataManager::Instance();
    fmt::print("ready {}\n", save.money);
    // Output to a pipe is held in a buffer, and a kill would lose it. Without the flush the other
    // side would not see the line in time.
    std::fflush(stdout);
    for (;;) {
        save.money += 1;
        save.SaveData(false);
        // The order is the heart of the test: the sum is reported only after the writing is
        // finished and no save is pending. A kill between the two leaves the disk one coin ahead
        // of the report, which KillOnce allows for.
        The<Preferences>().Finish();
        if (save.IsSaveRequired()) throw Fault("a save failed");
        fmt::print("saved {}\n", save.money);
        std::fflush(stdout);
    }
}

/// The writer's lines, read up to its end.
std::vector<std::string> LinesOf(int descriptor) {
    std::string text;
    std::array<char, 4096> buffer;
    for (ssize_t count; (count = read(descriptor, buffer.data(), buffer.size())) != 0;) {
        // A signal may interrupt the read before any data came; that is not the end of the pipe.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        text.append(buffer.data(), count);
    }
    std::vector<std::string> lines;
    // Only lines with their newline count. A last piece cut off by the kill is dropped, as "saved
    // 12" might be the start of "saved 120".
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != text.npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

/// Reads up to the "ready" line, which comes once the game runs.
std::optional<float> AwaitReady(int descriptor) {
    std::string line;
    // One byte at a time, so that nothing after the "ready" line is taken from the pipe; the
    // "saved" lines behind it are left for LinesOf.
    for (char c; read(descriptor, &c, 1) == 1;) {
        if (c != '\n') {
            line += c;
            continue;
        }
        // Other output that the game prints while starting is passed over.
        if (line.starts_with("ready ")) return std::stof(line.substr(6));
        line.clear();
    }
    return std::nullopt;
}

class KillSavesCommand : public Command {
    void AddFlags(CommandLine& flags, Options& options) override {
        flags.Option("--seed", options.seed, "The seed of the moments");
        flags.Option("--kills", kills, "How many times the game is killed");
        flags.Option("--longest", longestMs, "The longest wait before a kill, in milliseconds of saving");
        flags.Flag("--writer", isWriter, "Be the game that is killed, on --data-dir");
    }

    int Run(const Options& options) override {
        if (isWriter) return SaveUntilKilled(options);
        ScratchFolder scratch("varuk-kills");
        const std::string folder = options.dataDir.empty() ? scratch.path : options.dataDir;
        std::mt19937_64 random(options.seed);
        // In microseconds, so the default of 200 ms draws from 0 to 200,000 and kills can fall at
        // finer points within a save.
        std::uniform_int_distribution<int> moment(0, longestMs * 1000);
        int failed = 0;
        int saves = 0;
        bool stored = false;
        for (int kill = 0; kill < kills; ++kill) {
            std::string trouble = KillOnce(folder, std::chrono::microseconds(moment(random)), saves);
            // Killed before any save was done, a new game leaves no stored game, which was the old state.
            if (!stored && saves == 0 && trouble == kNoStoredGame) trouble.clear();
            // Once a game has been found it stays true, and from then on a missing game is a
            // failure.
            stored = stored || (trouble.empty() && Load(folder).money);
            // Now and then the whole game loads it too, and must agree.
            if (trouble.empty() && kill % 10 == 9) trouble = LoadIntoTheGame(options, folder);
            if (!trouble.empty()) {
                ++failed;
                std::cout << FormatJson(Node::Map({Say("kill", kill), Say("error", trouble)})) << std::endl;
            }
        }
        std::cout << FormatJson(Node::Map({Say("kills", kills), Say("saves", saves), Say("failed", failed)}))
                  << std::endl;
        return failed > 0 ? 1 : 0;
    }

    static std::string LoadIntoTheGame(Options options, const std::string& folder) {
        // Read before the application starts, since the running game may write to the folder
        // itself.
        const std::optional<float> expected = Load(folder).money;
        options.dataDir = folder;
        options.scene = "Main Menu";
        std::optional<float> loaded;
        const auto errors = Driver::ErrorsDuring([&] {
            Application application(options);
            for (int frame = 0; frame < 600 && !OfflineDataManager::Instance(); ++frame)
                application.GetWorld().Advance(1.0f / 60);
            if (OfflineDataManager::Instance()) loaded = OfflineDataManager::Instance()->money;
        });
        if (!errors.empty()) return fmt::to_string(fmt::join(errors, "; "));
        // Two missing values are equal and pass. In the message, -1 stands for no value.
        if (loaded != expected)
            return fmt::format("the game loaded {} where {} was stored", loaded.value_or(-1),
                               expected.value_or(-1));
        return "";
    }

    /// Starts the writer, kills it after that long, and tells what is wrong with what it leaves.
    static std::string KillOnce(const std::string& folder, std::chrono::microseconds after, int& saves) {
        int output[2];
        if (pipe(output) != 0) throw Fault("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The writer's standard output becomes the pipe. The reading end is closed in it, and its
        // error output is thrown away.
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // The path of the running program, so that the writer is the same build as the command
        // that judges it.
        std::string self = std::filesystem::read_symlink("/proc/self/exe");
        std::vector<std::string> words{self, "kill-saves", "--writer", "--data-dir", folder};
        std::vector<char*> arguments;
        // The pointers lead into the strings of words, which must stay unchanged until the spawn;
        // the list has to end with a null.
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // Must be closed before reading: while this process holds a writing end, the pipe has no
        // end and LinesOf would wait for good.
        close(output[1]);
        if (spawned != 0) throw Fault("the game could not be started");

        const std::optional<float> before = AwaitReady(output[0]);
        // Counted from the "ready" line, so that the kill falls into the saving and not into the
        // loading.
        std::this_thread::sleep_for(after);
        kill(child, SIGKILL);
        int status = 0;
        // Collects the dead writer before the next one starts on the same folder, and gives the
        // status that tells a kill from an exit of its own.
        waitpid(child, &status, 0);
        const std::vector<std::string> lines = LinesOf(output[0]);
        close(output[0]);
        // Judged only after the writer is collected and the pipe closed, so that a failed round
        // leaves neither behind.
        if (!before) return "the game ended before it saved";
        if (!WIFSIGNALED(status)) return "the game ended by itself while it saved";

        // If no save was reported, the sum the writer began with is the one that must still be
        // there.
        float confirmed = *before;
        for (const std::string& line : lines) {
            if (!line.starts_with("saved ")) continue;
            confirmed = std::stof(line.substr(6));
            ++saves;
        }
        const Found found = Load(folder);
        if (!found.money) return found.trouble;
        // The last save that was confirmed, or the one that was under way.
        if (*found.money != confirmed && *found.money != confirmed + 1) {
            // After "saved 105", 105 and 106 pass. Finding 104 means that a reported save was
            // lost, and 107 is more than the one save under way could have stored.
            return fmt::format("the game came back with {} after {} was saved", *found.money, confirmed);
        }
        return "";
    }

    int kills = 200;
    int longestMs = 200;
    bool isWriter = false;
};

VARUK_COMMAND(KillSavesCommand, "kill-saves",
              "Kill the game at random moments while it saves, and check that it comes back with the last "
              "saved game or the one it was saving");

}  // namespace
}  // namespace varuk
