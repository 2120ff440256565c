/*
 * Feeds a finished saved game, damaged at random, back into the running game to see how it copes.
 * One rich save is made first. Each run then derives a mutated copy from its seed, writes it to a
 * folder of its own, plays in the town, saves and loads again. Changes are made in the parsed JSON
 * tree, and some runs also hurt the bytes of the file around it. An unreadable save is no failure
 * by itself: a run fails on unexpected errors, or when the unreadable text is nowhere in the
 * folder afterwards.
 */
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>

#include <unistd.h>

#include "Command.h"
#include "PreparedGames.h"
#include "app/Application.h"
#include "core/save/OfflineDataManager.h"
#include "core/save/SaveJson.h"
#include "drive/DrivenGame.h"
#include "drive/Fuzzer.h"
#include "engine/content/Json.h"
#include "engine/platform/KeyValueFile.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "world/inventory/InventoryManager.h"

namespace varuk {
namespace {

constexpr const char* kPreferences = "preferences.json";

/// Changes a saved game's text as a broken disk, an older or newer game or a meddling player would.
class Mutator {
public:
    /// A gentle one keeps every value's type, so that the game reads what it makes and has to cope with it.
    Mutator(std::uint64_t seed, bool isGentle) : random(seed), isGentle(isGentle) {}

    // Makes one to four changes, one on top of the other. The nodes are counted anew for each,
    // since the change before may have added or removed some.
    std::string Mutate(const std::string& json) {
        Problems problems;
        Node root = ParseJson(json, "", problems);
        for (int change = Between(1, 4); change > 0; --change) {
            int counted = 0;
            Count(root, counted);
            int chosen = Between(0, counted - 1);
            root = Change(root, chosen);
        }
        std::string text = FormatJson(root);
        if (!isGentle && Chance(0.1f)) {
            // Within the text a cut keeps whole letters: JSON holds no broken UTF-8. The file's bytes are cut
            // anywhere, below.
            std::size_t length = Between(0, static_cast<int>(text.size()) - 1);
            while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
            // At least the last byte goes. A cut that lands on A9 in "é" (C3 A9) has stepped back
            // to C3 by now, so the whole letter is dropped.
            text.resize(length);
        }
        return text;
    }
    /// The raw bytes of a file, cut short or with a stray byte.
    std::string Damage(std::string bytes) {
        // Neither way is sure to change anything: the cut may keep the full length, and the stray
        // byte may equal the old one. RunOnce therefore reads the result before it decides what to
        // expect. Empty input takes the cut, as it has no byte to replace.
        if (bytes.empty() || Chance(0.5f)) return bytes.substr(0, Between(0, static_cast<int>(bytes.size())));
        bytes[Between(0, static_cast<int>(bytes.size()) - 1)] = static_cast<char>(Between(0, 255));
        return bytes;
    }
    // Both ends are included. The max keeps the range valid when `high` lies below `low`:
    // Between(0, -1) gives 0.
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, std::max(low, high))(random);
    }
    // Shares its generator with Between, so the order of the calls is part of what a seed means. A
    // draw added in between shifts the later ones, and an old seed then makes another save.
    bool Chance(float share) { return std::uniform_real_distribution<float>(0, 1)(random) < share; }

private:
    // A parent comes before its children. Change has to walk in the same order, or the drawn index
    // could run past the last node it reaches.
    static void Count(const Node& node, int& counted) {
        ++counted;
        for (const Node& item : node.Items()) Count(item, counted);
        for (const Node::Entry& entry : node.Entries()) Count(entry.value, counted);
    }

    /// The node with the one that is `chosen` in its order changed; `chosen` counts down on the way.
    Node Change(const Node& node, int& chosen) {
        // The counter is shared by the whole walk. In a map of a number and a list, the root is 0,
        // the number 1 and the list 2: a `chosen` of 2 drops to 1 at the root and to 0 at the
        // number, and so hits the list. After that it is negative and matches no later node.
        if (chosen-- == 0) return Changed(node);
        if (node.IsList()) {
            std::vector<Node> items(node.Items().begin(), node.Items().end());
            for (Node& item : items) item = Change(item, chosen);
            return Node::List(std::move(items));
        }
        if (node.IsMap()) {
            std::vector<Node::Entry> entries(node.Entries().begin(), node.Entries().end());
            for (Node::Entry& entry : entries) entry.value = Change(entry.value, chosen);
            return Node::Map(std::move(entries));
        }
        return node;
    }

    static Node Number(std::string text) { return Node::Scalar(Node::Kind::Number, std::move(text)); }
    static Node Text(std::string text) { return Node::Scalar(Node::Kind::Text, std::move(text)); }

    // Draws without a look at the node being replaced, so a number can also end up as the number
    // 7.
    Node OfAnotherType() {
        switch (Between(0, 5)) {
            case 0:
                return Text("seven");
            case 1:
                return Number("7");
            case 2:
                return Node::Scalar(Node::Kind::Bool, "true");
            case 3:
                return Node();
            case 4:
                return Node::List({Number("1"), Text("x")});
            default:
                return Node::Map({{"what", Number("1")}});
        }
    }

    Node Changed(const Node& node) {
        if (!isGentle && Chance(0.1f)) return OfAnotherType();
        switch (node.GetKind()) {
            case Node::Kind::Number: {
                // The order matters: a gentle mutator draws from indices 0 to 4, so a fraction or
                // a value beyond 32 bits has to stand after them. As text, even 1e400 can be
                // named, which no double holds.
                static const char* kNumbers[] = {"-1",  "-2147483648", "2147483647", "-99999999",
                                                 "0",   "1e30",        "-1e30",      "1e400",
                                                 "0.5", "2147483648",  "-0.000001",  "3000000000"};
                // The first five fit every field that holds a whole number.
                return Number(kNumbers[Between(0, isGentle ? 4 : std::size(kNumbers) - 1)]);
            }
            case Node::Kind::Text:
                return Text(ChangedText(node.Text()));
            case Node::Kind::List: {
                std::vector<Node> items(node.Items().begin(), node.Items().end());
                // A filled list loses an item in 40% of cases, gets 1 to 60 copies of one item at
                // its end in 30%, and gains a new item in the other 30%. An empty list can only
                // gain one.
                if (!items.empty() && Chance(0.4f)) {
                    items.erase(items.begin() + Between(0, static_cast<int>(items.size()) - 1));
                } else if (!items.empty() && Chance(0.5f)) {
                    const Node copied = items[Between(0, static_cast<int>(items.size()) - 1)];
                    items.insert(items.end(), Between(1, 60), copied);
                } else {
                    items.push_back(isGentle || Chance(0.5f) ? Node() : OfAnotherType());
                }
                return Node::List(std::move(items));
            }
            case Node::Kind::Map: {
                std::vector<Node::Entry> entries(node.Entries().begin(), node.Entries().end());
                // An empty map has nothing to lose and so gains the unknown key.
                if (!entries.empty() && Chance(0.6f)) {
                    entries.erase(entries.begin() + Between(0, static_cast<int>(entries.size()) - 1));
                } else {
                    entries.push_back({"unknownKey", isGentle ? Number("1") : OfAnotherType()});
                }
                return Node::Map(std::move(entries));
            }
            default:
                return OfAnotherType();
        }
    }

    /// An unknown ID, or a property string with its parts cut, doubled or garbled.
    std::string ChangedText(const std::string& text) {
        // Text without a bar has no parts to garble and is replaced whole. Text with bars goes the
        // same way in 30% of cases.
        if (text.find('|') == text.npos || Chance(0.3f)) {
            static const char* kTexts[] = {"no-such-thing", "",         "   ", "Nasi|",    "||||", "-1",
                                           "True",          "\x01\x7f", "🐟",   "a/../../b"};
            if (Chance(0.2f)) return std::string(Between(1, 5000), 'x');
            return kTexts[Between(0, std::size(kTexts) - 1)];
        }
        // Empty parts are kept, so "a||b" splits into "a", "" and "b". At least one bar is present
        // here, which makes for two parts or more.
        std::vector<std::string> parts;
        for (std::size_t start = 0, end;; start = end + 1) {
            end = text.find('|', start);
            parts.push_back(text.substr(start, end == text.npos ? end : end - start));
            if (end == text.npos) break;
        }
        const int part = Between(0, static_cast<int>(parts.size()) - 1);
        switch (Between(0, 4)) {
            // Keeps the parts before the drawn one: "True|False|0" with part 1 becomes "True", and
            // with part 0 nothing is left.
            case 0:
                parts.resize(part);
                break;
            case 1:
                parts.insert(parts.begin() + part, Between(1, 4), parts[part]);
                break;
            case 2:
                parts[part] = "x";
                break;
            case 3:
                parts[part] = Chance(0.5f) ? "-99999" : "99999999999";
                break;
            default:
                parts[part].clear();
        }
        return fmt::to_string(fmt::join(parts, "|"));
    }

    std::mt19937_64 random;
    bool isGentle;
};

/// Seconds that one run may take before it counts as a hang.
int runLimit = 300;
/// Written before each run, as the handler may not format.
std::array<char, 128> hangMessage{};

// Runs as a signal handler, possibly in the middle of an allocation or a print, so it sticks to
// calls that are allowed there. It ends the whole process with status 3: the remaining seeds are
// not run and no summary follows.
void OnHang(int) {
    static_cast<void>(write(STDOUT_FILENO, hangMessage.data(), std::strlen(hangMessage.data())));
    _exit(3);
}

class MutatedSavesCommand : public Command {
    void AddFlags(CommandLine& flags, Options&) override {
        flags.Option("--seed", firstSeed, "The first seed; each run takes the next");
        flags.Option("--runs", runs, "How many mutated saves are loaded, each on a folder of its own");
        flags.Option("--seconds", seconds, "Game seconds of random input in the town after each load");
        flags.Option("--limit", runLimit, "Real seconds after which a run counts as hung");
    }

    int Run(const Options& given) override {
        const auto content = Application::LoadContent(given);
        const std::string original = RichSave(given, content);
        // Set after the rich save has been made, so the time limit covers the runs and not that
        // preparation.
        std::signal(SIGALRM, &OnHang);
        int failed = 0;
        int unreadable = 0;
        for (int run = 0; run < runs; ++run) {
            const int runningSeed = firstSeed + run;
            // At most 127 of the 128 bytes are written, without a terminator. The last one stays
            // zero from the start, which gives OnHang's strlen its end.
            fmt::format_to_n(hangMessage.data(), hangMessage.size() - 1,
                             "{{\"seed\":{},\"error\":\"the run hung\"}}\n", runningSeed);
            fmt::print(stderr, "mutated-saves: seed {}\n", runningSeed);
            // One limit spans the whole of RunOnce, both loads included, and alarm(0) below calls
            // it off. A limit of 0 therefore sets no alarm at all.
            alarm(runLimit);
            const Node result = RunOnce(given, content, original, runningSeed);
            alarm(0);
            failed += result.Find("error") ? 1 : 0;
            // Counted apart from the failures, as a save that was unreadable but properly kept
            // passes.
            unreadable += result["readable"].Text() == "false" ? 1 : 0;
            if (result.Find("error")) std::cout << FormatJson(result) << std::endl;
        }
        std::cout << FormatJson(
                         Node::Map({Say("runs", runs), Say("unreadable", unreadable), Say("failed", failed)}))
                  << std::endl;
        return failed > 0 ? 1 : 0;
    }

    /// The stored game of a player at the top rank, with staff, stock and items in the hand.
    static std::string RichSave(const Options& given, const std::shared_ptr<const Content>& content) {
        ScratchFolder scratch("varuk-mutated");
        Options options = given;
        options.dataDir = scratch.path;
        DrivenGame game(options, content);
        game.PrepareTownSave(
            [](LiveData& save) {
                PrepareTopRankStall();
                save.currTime = 9;
                // Fills slots 0 to 3. Each property string has seven parts between bars, which
                // gives ChangedText something to cut, double and garble.
                for (int slot = 0; slot < 4; ++slot)
                    save.handItemsList.push_back({.ItemID = "piring-varuk",
                                                  .ItemSlot = slot,
                                                  .ItemProperties = "True|True|True|False|False|0|0"});
            },
            "Town");
        game.WaitForScene("Main Menu");
        return The<Preferences>().GetString(OfflineDataManager::kLocalDataKey);
    }

    Node RunOnce(const Options& given, const std::shared_ptr<const Content>& content,
                 const std::string& original, int seed) const {
        ScratchFolder scratch("varuk-mutated");
        Options options = given;
        options.dataDir = scratch.path;
        options.seed = seed;
        // Odd seeds such as 7 mutate gently; even ones such as 8 may also break types, cut the
        // text or damage the file.
        Mutator mutator(seed, seed % 2 == 1);
        const auto folder = std::make_shared<DiskFolder>(scratch.path);
        std::string stored = mutator.Mutate(original);
        const bool damagesFile = seed % 2 == 0 && mutator.Chance(0.1f);
        // The file around the text is written whole even when the text in it is broken JSON, so
        // the two kinds of damage stay separate.
        KeyValueFile(folder, kPreferences).Write({{OfflineDataManager::kLocalDataKey, stored}});
        std::string fileBytes = folder->Read(kPreferences);
        if (damagesFile) {
            fileBytes = mutator.Damage(fileBytes);
            folder->Write(kPreferences, fileBytes);
            // Leaves no earlier copy under this name beside the damaged file.
            folder->Remove(std::string(kPreferences) + ".last-good");
        }
        // What the game will have to set aside: a file that no longer parses, or else the stored game in it.
        bool isFileUnreadable = false;
        // Reads a copy in memory, so the probe leaves the real folder as the game is to find it. A
        // damaged file may still parse with a changed value inside, so `stored` is taken from it
        // again.
        if (damagesFile) {
            const auto copy = std::make_shared<MemoryFolder>();
            copy->files[kPreferences] = fileBytes;
            KeyValueFile probe(copy, kPreferences);
            const KeyValueFile::Values values = probe.Read();
            const auto* found = FindValue<std::string>(values, OfflineDataManager::kLocalDataKey);
            isFileUnreadable = probe.GetRecovery() != Recovery::None;
            stored = found ? *found : "";
        }
        const std::string& unreadable = isFileUnreadable ? fileBytes : stored;
        const bool isReadable = !isFileUnreadable && (stored.empty() || ParseLocalJson(stored).has_value());

        DrivenGame game(options, content);
        // Set from within the lambda below, so that a report names the last step that was begun.
        std::string stage = "loading";
        const auto errors = Driver::ErrorsDuring([&] {
            // A save that the menu rightly bars ends the run here, without play or a second load.
            // Errors up to this point still count.
            if (!EnterTheTown(game)) return;
            stage = "playing";
            Fuzzer fuzzer(seed, false);
            fuzzer.Play(game.GetDriver(), seconds);
            fuzzer.LetGo(game.GetDriver());
            // The autosave, which must not take the place of what could not be read.
            if (const auto save = OfflineDataManager::Instance()) save->SaveAllData({.getAllData = true});
            // Shows that what the game wrote after the broken load can itself be loaded.
            stage = "loading what was saved";
            game.Restart();
            EnterTheTown(game);
        });

        std::vector<Node::Entry> fields{Say("seed", seed), Say("readable", isReadable)};
        // What the game logs by design about a value that it then passes over.
        static constexpr std::string_view kToldOfBrokenValues[] = {
            "!!LAST VERSION NUMBER INCLUDES NON NUMBERS!!"};
        std::vector<std::string> troubles;
        for (const std::string& error : errors) {
            if (std::ranges::count(kToldOfBrokenValues, error) == 0) troubles.push_back(error);
        }
        // Looked up after the save and the restart, so the kept text has to outlast both.
        if (!isReadable && !IsKept(scratch.path, unreadable, isFileUnreadable))
            troubles.push_back("the unreadable save was not kept");
        if (!troubles.empty()) {
            fields.push_back(Say("stage", stage));
            fields.push_back(Say("error", fmt::to_string(fmt::join(troubles, "; "))));
            fields.push_back(Say("save", stored.size() > 4000 ? stored.substr(0, 4000) + "..." : stored));
        }
        return Node::Map(std::move(fields));
    }

    /// Through the menu, past whatever it says about the save. False when it rightly bars the way, as for a
    /// save from a newer version.
    static bool EnterTheTown(DrivenGame& game) {
        game.ReachMenu();
        for (int attempt = 0; attempt < 6; ++attempt) {
            if (game.Sees("newer version")) return false;
            // What the menu says about the save comes over everything else.
            if (game.GetDriver().Find("Save Damaged").IsActive()) game.Do("tap Save Damaged/Window/OK");
            game.GetDriver().Wait(0.5f);
            if (game.GetDriver().Find("Language Pop-up").IsActive()) game.Do("tap Confirm Language");
            game.GetDriver().Wait(0.5f);
            // Run hands a failed tap back as an `error` entry, which lets the loop try again, up
            // to six times in all.
            const Node played = game.GetDriver().Run("tap Buttons/Play");
            if (!played.Find("error")) {
                game.WaitForScene("Town");
                return true;
            }
            game.GetDriver().Wait(1);
        }
        throw Fault("the menu offers no way to play");
    }

    /// Whether a file in the folder holds the unreadable text as it was.
    static bool IsKept(const std::string& path, const std::string& text, bool asFile) {
        DiskFolder folder(path);
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            const std::string name = entry.path().filename().string();
            const bool fits = asFile ? name.starts_with(std::string(kPreferences) + ".damaged")
                                     : name.starts_with("unreadable-save");
            // The name alone is not enough: the content has to equal the unreadable text byte for
            // byte.
            if (fits && folder.Read(name) == text) return true;
        }
        return false;
    }

    int firstSeed = 1;
    int runs = 20;
    float seconds = 10;
};

VARUK_COMMAND(MutatedSavesCommand, "mutated-saves",
              "Load saves whose text is broken into the town, and fail on an error, a hang, or an unreadable "
              "save that was not kept");

}  // namespace
}  // namespace varuk
