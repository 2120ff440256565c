// Runs the two programs as a user would.

#include <cstdio>
#include <filesystem>

#include <sys/wait.h>

#include "engine/platform/Folder.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace varuk {
namespace {

using testing::ContainsRegex;
using testing::FieldsAre;
using testing::HasSubstr;

// Gives each test a temporary folder with three sets of content: one that is valid, one whose YAML
// does not parse and one with a misspelt key. The empty file called `file` is there so that a
// folder beneath it cannot be made.
class ProgramsTest : public testing::Test {
protected:
    ProgramsTest() {
        // Menu stands second but has the lower order, and the drive test expects to start in it.
        files.Write("good/menu.yaml", "- {Scene: Town, order: 2}\n- {Scene: Menu, order: 1}\n");
        files.Write("broken/menu.yaml", "- Scene: Menu\n  order: [1\n");
        files.Write("wrong/menu.yaml", "- Scene: Menu\n  ordr: 1\n");
        files.Write("file", "");
    }

    /// The exit status and all output of a command, which runs in the temporary folder without a display. The
    /// time limit only stops a hung program: the bench takes 10 s alone and several times that on a machine
    /// that runs all the tests at once.
    std::pair<int, std::string> Run(const std::string& command, const std::string& input = "") {
        files.Write("input", input);
        // The programs are looked for beside the test's own executable.
        const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // HOME becomes the temporary folder and XDG_DATA_HOME is unset, so that a save written to
        // the default place lands in there and not in the user's real home.
        const std::string line = fmt::format(
            "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_DATA_HOME HOME=\"$PWD\" "
            "timeout 240 '{}'/{} <input >output 2>&1",
            temp.Path(), programs, command);
        const int status = std::system(line.c_str());
        // When the time limit strikes, `timeout` itself exits with 124, a status that no test here
        // expects.
        return {WEXITSTATUS(status), files.Read("output")};
    }

    // Must be declared before `files`, which is built from its path.
    TempFolder temp;
    DiskFolder files{temp.Path()};
};

TEST_F(ProgramsTest, BadInputGivesOneClearMessageAndAFailure) {
    // Held until the test ends, so that the cases with `--data-dir taken` find the folder in use.
    const FolderLock otherGame(temp / "taken");
    // Status 2 stands for a command line that cannot be understood, 1 for one that is understood
    // but cannot be carried out.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"varuk --fly", 2, "--fly"},
        {"varuk --size 0x100", 2, "expected WxH"},
        {"varuk --size 800x600x3", 2, "expected WxH"},
        {"varuk --content-dir nowhere", 1, "nowhere"},
        {"varuk --content-dir broken", 1, "menu.yaml:[23]"},
        {"varuk --content-dir good --data-dir file/data", 1, "cannot make the folder file/data"},
        {"varuk --content-dir good --data-dir /proc", 1, "cannot write to the folder /proc"},
        {"varuk --content-dir good --data-dir taken", 1, "already running"},
        {"varuk --content-dir good", 1, "display"},
        {"varuk-dev", 2, "subcommand"},
        {"varuk-dev check --content-dir nowhere", 1, "nowhere"},
        {"varuk-dev drive --now yesterday", 2, "expected YYYY"},
        {"varuk-dev shot Town town.png --hour 25", 2, "--hour: expected 0-24"},
        {"varuk-dev drive --content-dir good --scene Moon", 1, "Moon"},
        {"varuk-dev --data-dir taken drive --content-dir good", 1, "already running"},
    };
    for (const auto& [command, status, message] : cases) {
        const auto result = Run(command);
        EXPECT_THAT(result, FieldsAre(status, ContainsRegex(fmt::format("^varuk(-dev)?: .*{}", message))))
            << command;
        // Leaves room for a short message but not for a page of usage text.
        EXPECT_LE(std::ranges::count(result.second, '\n'), 2) << result.second;
    }
}

TEST_F(ProgramsTest, TheVersionHasThreeNumbers) {
    EXPECT_THAT(Run("varuk --version"),
                FieldsAre(0, testing::MatchesRegex("varuk [0-9]+\\.[0-9]+\\.[0-9]+\n")));
}

TEST_F(ProgramsTest, CheckFailsOnAMistakeAndNamesItsLine) {
    EXPECT_EQ(Run("varuk-dev check --content-dir good").first, 0);
    // The misspelt key is on the second line of its file, and the message has to point there.
    EXPECT_THAT(Run("varuk-dev check --content-dir wrong"), FieldsAre(1, HasSubstr("menu.yaml:2")));
}

TEST_F(ProgramsTest, DriveAnswersEachLineAndFailsIfOneDid) {
    EXPECT_THAT(Run("varuk-dev drive --content-dir good", "see\n"),
                FieldsAre(0, HasSubstr(R"("scene":"Menu")")));
    // Three lines go in and two answers come out, as the blank one gets none. The failed `fly`
    // does not stop `wait` from running, yet it makes the final status 1.
    EXPECT_THAT(Run("varuk-dev drive --content-dir good", "fly\n\nwait 1\n"),
                FieldsAre(1, testing::MatchesRegex("\\{\"ok\":false[^\n]*\n\\{\"ok\":true\\}\n")));
    // This is where the default save would land, given the HOME that Run sets.
    EXPECT_FALSE(files.Has(".local/share/varuk")) << "the tool must leave the player's save alone";
}

/// The bench runs on the town's own content, which other content must leave it.
class ProgramsLong : public ProgramsTest {};

TEST_F(ProgramsLong, TheBenchMeasuresTheTownAndAStaffedShiftAtTheTopRank) {
    // A single frame at low quality keeps the run short. The checks concern the shape of the
    // report, not the speeds in it.
    const auto [status, output] = Run("varuk-dev bench --quality low --frames 1");
    ASSERT_EQ(status, 0) << output;
    EXPECT_THAT(output, HasSubstr("\"low\":{\"medianMs\""));
    EXPECT_THAT(output, ContainsRegex("\"shift\":\\{\"rank\":[0-9]+,\"staffHired\":4,"));
}

}  // namespace
}  // namespace varuk
