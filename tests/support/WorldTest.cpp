/*
 * Builds the worlds that tests run in and steps them by hand, one fixed frame at a time. A world's
 * content comes from a YAML string, from the game's content folder or from both, and any problem
 * found in parsing fails the running test. Expected errors are caught by swapping the log's sink
 * and putting the former one back.
 */
#include "support/WorldTest.h"

#include <filesystem>

namespace varuk {
namespace {

std::shared_ptr<const Content> Parsed(Content::Files files, const Content* base = nullptr) {
    auto content = std::make_shared<Content>(std::move(files), base);
    for (const std::string& problem : content->GetProblems().Lines()) ADD_FAILURE() << problem;
    return content;
}

}  // namespace

// The parse runs once, so its problems are reported against whichever test asks first.
std::shared_ptr<const Content> RealContent() {
    // Tests run from build/<preset>/, wherever the checkout lies.
    static const auto content = Parsed(Content::ReadFolder(
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() /
        "content"));
    return content;
}

ExpectedError::ExpectedError(std::string expected) : text(std::move(expected)) {
    // A match is swallowed here; the rest goes on to the sink that was set before. Nested
    // expectations thus form a chain, and must end in reverse order.
    outer = Log::SetSink([this](Log::Level level, std::string_view message) {
        const bool matches = level == Log::Level::Error && message.find(text) != message.npos;
        seen |= matches;
        if (!matches) outer(level, message);
    });
}

ExpectedError::~ExpectedError() {
    Log::SetSink(std::move(outer));
    EXPECT_TRUE(seen) << "No error was logged that contains: " << text;
}

void WorldTest::Start(const std::string& yaml, std::uint64_t seed) {
    // The old world ends before the next is built; assignment alone would have both alive at once.
    world.reset();
    world = std::make_unique<World>(Parsed({{"test.yaml", yaml}}), seed);
}

void WorldTest::StartWithRealContent(const std::string& yaml) {
    world.reset();
    if (yaml.empty()) {
        world = std::make_unique<World>(RealContent());
        return;
    }
    Content::Files files = RealContent()->GetFiles();
    files["test.yaml"] = yaml;
    // The raw base pointer stays good because RealContent keeps its content in a static.
    world = std::make_unique<World>(Parsed(std::move(files), RealContent().get()));
}

Object& WorldTest::Spawn(std::string_view templateId, const SpawnOptions& options) {
    return world->GetContent().Get<Template>(templateId).Spawn(options);
}

Object& WorldTest::Find(std::string_view path) {
    const Handle<Object> found = world->FindObject(path);
    if (!found) throw Fault(fmt::format("There is no object \"{}\"", path));
    return *found;
}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world->Advance(kFrame);
}

void WorldTest::RunSeconds(float realSeconds) {
    // Rounded, so that 0.55 seconds gives 33 frames even if the division lands just below.
    RunFrames(static_cast<int>(std::lround(realSeconds / kFrame)));
}

}  // namespace varuk
