/*
 * Measures how fast the game loads, draws and simulates, and prints the figures as one JSON
 * object. For Town without a given data folder, a first application prepares a top-rank save in a
 * scratch folder and is torn down, and a second one then loads that save under the clock. After it
 * come the first frame, the crowd, the graphics presets seen from the content's viewpoints, a run
 * of undrawn frames and, in Town, a staffed shift and the optional hitches. These stages share one
 * world, so each starts from what the one before left and their order shapes the figures. Drawn
 * frames go through RunFrame, whose samples are reduced to medians and percentiles.
 */
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/resource.h>

#include "Command.h"
#include "Hour.h"
#include "Memory.h"
#include "Offscreen.h"
#include "PreparedGames.h"
#include "app/Application.h"
#include "business/rank/BusinessTierSystem.h"
#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/game/GameManager.h"
#include "core/save/OfflineDataManager.h"
#include "engine/content/Json.h"
#include "engine/render/Quality.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "progression/stats/StatTrackingSystem.h"
#include "quests/manager/QuestManager.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/sambal/MejaUlekSambal.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "restaurant/staff/StaffManager.h"
#include "restaurant/storage/StorageSystem.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/clock/DayNightManager.h"
#include "world/placement/PlacedObjectStorage.h"
#include "world/storage/GeneralStorageRackScript.h"

namespace varuk {
namespace {

// The fixed step of game time, whatever a frame really takes, so that runs simulate the same span.
constexpr float kFrame = 1.0f / 60;
/// These take the driver's compiling of shaders and the first copying of meshes.
constexpr int kWarmUpFrames = 4;
// Ten game seconds at 60 steps a second.
constexpr int kSimulatedFrames = 600;

// Real time on the steady clock, which does not jump when the system's time is set. It includes
// waiting, unlike the processor time below.
template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Turns seconds and nanoseconds into milliseconds: 2 s and 500,000,000 ns give 2000 + 500 = 2500.
// Only the difference of two readings of the same clock has a use here.
double ProcessorMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// Starts the process's peak of resident memory again from what it holds now.
void ResetPeakMemory() {
    // Linux takes a "5" written to this file as the order to set VmHWM back to the present
    // resident size; PeakMemoryMb reads that same field.
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The peak of resident memory since the process started or the peak was last reset.
double PeakMemoryMb() {
    return StatusMb("VmHWM");
}

// The number is stored as text with its decimals fixed, so 3.14159 with three decimals becomes
// 3.142, and with none 3.
Node::Entry Figure(std::string key, double value, int decimals = 1) {
    return {std::move(key), Node::Scalar(Node::Kind::Number, fmt::format("{:.{}f}", value, decimals))};
}

// What one frame cost. MeasureShift draws nothing and fills just the real time and the thread's
// time, leaving the other fields at 0.
struct Sample {
    double milliseconds = 0;
    /// Processor time, which a busy machine hardly changes: of the game's thread, and with the driver's.
    double ownThread = 0;
    double allThreads = 0;
    double drawCalls = 0;
    double triangles = 0;
};

// Takes the samples by value, since sorting must not disturb the caller's order. There must be at
// least one. The index is rounded to the nearest: of 40 samples, a share of 0.5 gives 0.5 * 39 +
// 0.5 = 20, and 0.99 gives 39.11, cut to 39, which is the slowest frame.
double Percentile(std::vector<Sample> samples, double Sample::*field, double share) {
    std::ranges::sort(samples, {}, field);
    return samples.at(static_cast<std::size_t>(share * (samples.size() - 1) + 0.5)).*field;
}

// Each figure is ranked by its own field, so the median time and the median draw calls may come
// from different frames.
std::vector<Node::Entry> Summary(const std::vector<Sample>& samples) {
    const auto median = [&](double Sample::*field) { return Percentile(samples, field, 0.5); };
    return {Figure("medianMs", median(&Sample::milliseconds)),
            Figure("p99Ms", Percentile(samples, &Sample::milliseconds, 0.99)),
            Figure("mainThreadMs", median(&Sample::ownThread)),
            Figure("allThreadsMs", median(&Sample::allThreads)),
            Figure("drawCalls", median(&Sample::drawCalls), 0),
            Figure("triangles", median(&Sample::triangles), 0)};
}

// Advances the world by one step and draws it. Finish is inside the timed part, so that work it
// completes is charged to this frame and not to the next. The renderer's counts are read
// afterwards, when they describe the frame just drawn.
Sample RunFrame(World& world) {
    Renderer& renderer = world.Get<Renderer>();
    const double ownBefore = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    const double allBefore = ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    const double milliseconds = MillisecondsOf([&] {
        world.Advance(kFrame);
        renderer.DrawFrame();
        renderer.Finish();
    });
    return {milliseconds, ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID) - ownBefore,
            ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - allBefore, 1.0 * renderer.Stats().drawCalls,
            1.0 * renderer.Stats().triangles};
}

class BenchCommand : public Command {
    void AddFlags(CommandLine& flags, Options& options) override {
        flags.Option("--scene", options.scene, "The scene to measure; Town by default");
        flags.Option("--frames", frames, "The frames to measure at each viewpoint");
        AddHourFlag(flags, hour, "The time of day");
        flags.Option("--quality", onlyPreset, "Measure this graphics preset alone");
        flags.Flag("--views", listsViews, "Also give the figures of each viewpoint");
        flags.Flag("--simulation", simulationOnly, "Measure only the simulation, without drawing");
        // Has an effect only when Run prepares the Town save itself; with a given data folder or
        // another scene the number is not used.
        flags.Option("--placed", placed, "Stand this many more items on the football field first");
        flags.Flag("--hitches", measuresHitches,
                   "Then measure the frames after a save and each screen opening");
    }

    int Run(const Options& given) override {
        Options options = given;
        if (options.scene.empty()) options.scene = "Town";
        const bool isTown = options.scene == "Town";
        ScratchFolder scratch;
        // Optional, because two applications may live here one after the other: the one that
        // prepares the save and the one that is measured.
        std::optional<Application> application;
        // A given data folder is measured as it stands, without the top-rank stall or the statues.
        if (isTown && options.dataDir.empty()) {
            options.dataDir = scratch.path;
            application.emplace(options);
            // Waits at most 600 steps, ten game seconds, for the game to load, as the preparation
            // changes the loaded game.
            for (int frame = 0; frame < 600 && !GameManager::Loaded(); ++frame)
                application->GetWorld().Advance(kFrame);
            PrepareTopRankStall();
            PlaceOnTheField(placed);
            // Emplacing would also destroy the old application, but inside the timed call below;
            // dropping it here keeps its teardown out of the loading time.
            application.reset();
        }
        const double loading = MillisecondsOf([&] { application.emplace(options); });
        World& world = application->GetWorld();
        const Content& content = world.GetContent();
        // The preset loop skips whatever has another id, so by itself it would answer a misspelt
        // name with empty "presets". This lookup comes before any measuring, and its result is not
        // needed.
        if (!onlyPreset.empty()) content.Get<QualityPreset>(onlyPreset);

        const Object& views = content.Get<Template>("bench/views").Spawn();
        Camera& camera = TakeOverCameras(world);
        camera.fieldOfView = 65;
        OffscreenRenderer(world);
        // Meshes are built when they are first drawn, so that frame belongs to loading.
        camera.GetObject().SetPose(views.Children().at(0)->Position(), views.Children().at(0)->Rotation());
        const double firstFrame = RunFrame(world).milliseconds;
        // Spawned after the first frame, so the crowd counts neither in firstFrameMs nor in
        // loadMs, yet is there for everything measured later.
        content.Get<Template>("bench/crowd").Spawn();

        std::vector<Node::Entry> presets;
        for (const QualityPreset* preset : content.All<QualityPreset>()) {
            if (simulationOnly || (!onlyPreset.empty() && preset->Id() != onlyPreset)) continue;
            // The last preset measured stays in force afterwards, so it is also the one under
            // which the hitches are drawn.
            world.Get<Quality>() = preset->Get();
            // A player runs one preset, so each is measured from what the one before it left.
            ResetPeakMemory();
            std::vector<Node::Entry> figures = Measure(camera, views);
            figures.push_back(Figure("peakMemoryMb", PeakMemoryMb(), 0));
            presets.push_back({preset->Id(), Node::Map(std::move(figures))});
        }
        // The same world and crowd without drawing. This comes before the shift, which changes the
        // time of day and opens the stall.
        const double simulating = MillisecondsOf([&] {
            for (int frame = 0; frame < kSimulatedFrames; ++frame) world.Advance(kFrame);
        });
        const std::optional<Node> shift = isTown ? MeasureShift(world) : std::nullopt;
        // Read before the hitches, so that memory taken by opening screens does not count in this
        // figure. Linux gives ru_maxrss in kilobytes, hence the division by 1024 below.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const Node hitches = isTown && measuresHitches ? MeasureHitches(world, camera) : Node::Map({});

        // simulationSpeed is game time over real time: 600 steps are 10,000 ms of game, so if they
        // took 500 ms the speed is 20 and a frame costs 0.833 ms. A stage that did not run leaves
        // an empty object, so the keys stay the same.
        fmt::print(
            "{}\n",
            FormatJson(Node::Map({{"presets", Node::Map(std::move(presets))},
                                  Figure("loadMs", loading + firstFrame, 0),
                                  Figure("firstFrameMs", firstFrame, 0),
                                  Figure("peakMemoryMb", usage.ru_maxrss / 1024.0, 0),
                                  Figure("simulationMsPerFrame", simulating / kSimulatedFrames, 3),
                                  Figure("simulationSpeed", kSimulatedFrames * kFrame * 1000 / simulating),
                                  {"shift", shift.value_or(Node::Map({}))},
                                  {"hitches", hitches}})));
        return 0;
    }

    /// Rows of statues over the football field, out of everyone's way, as a player who decorated much might
    /// leave them.
    static void PlaceOnTheField(int count) {
        // Zero, the default, leaves the prepared save without added statues.
        if (count <= 0) return;
        constexpr Vec2 kCorner{-8, -35};
        constexpr int kColumns = 40;
        constexpr float kApart = 0.6f;
        OfflineDataManager& save = *OfflineDataManager::Instance();
        // Starts from the items already saved for Town, because the whole list is handed back
        // below.
        std::vector<ItemGroundedWithPropertiesSaveData> items = save.GetListItemGroundThisScene("Town");
        for (int i = 0; i < count; ++i) {
            // Fills rows of 40. Item 85 falls in column 85 % 40 = 5 and row 85 / 40 = 2, so it
            // stands at x = -8 + 3 = -5 and z = -35 + 1.2 = -33.8.
            const Vec2 at = kCorner + kApart * Vec2(i % kColumns, i / kColumns);
            items.push_back({.ItemID = "cat-statue", .LocalPosition = {at.x, 0, at.y}});
        }
        save.SaveListItemGround("Town", std::move(items));
        // Must come before Run drops this application, since the measured one gets its game from
        // the same folder.
        save.SaveData(false);
    }

    static int PlacedItems() {
        const Object* root = PlacedObjectStorage::ObjectParent();
        return root ? static_cast<int>(root->Children().size()) : 0;
    }

    // Both kinds of customer together, or 0 without a spawner. MeasureShift compares this count
    // before and after a step to find the frames in which customers came.
    static std::size_t Customers() {
        const auto spawner = CustomerVarukTombiSpawner::Existing();
        return spawner ? spawner->DineInCustomers().size() + spawner->TakeAwayCustomers().size() : 0;
    }

    /// The longest processor time of the game's thread in the drawn frames that follow `action`, the first of
    /// them with the action's own. Processor time shows a hitch even on a busy machine.
    static double LongestAfter(World& world, const std::function<void()>& action) {
        constexpr int kFramesAfter = 20;
        const double before = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        action();
        double longest = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID) - before;
        for (int frame = 0; frame < kFramesAfter; ++frame) {
            const double own = RunFrame(world).ownThread;
            // An action of 30 ms followed by a first frame of 5 ms counts as 35 ms, since a player
            // would feel both as one pause. Later frames count alone, so one of 40 ms would
            // replace it.
            longest = frame == 0 ? longest + own : std::max(longest, own);
        }
        return longest;
    }

    /// Drawn frames after what might hold the game up: a save, and each screen that opens over the closed
    /// stall, against the frames of the view alone.
    static void KeepOnly(const Camera& kept) {
        for (Camera* camera : kept.GetWorld().FindAll<Camera>()) {
            // Cameras with a target are left as they are; of the rest, only the kept one stays
            // enabled.
            if (camera != &kept && !camera->target) camera->SetEnabled(false);
        }
    }

    static Node MeasureHitches(World& world, const Camera& camera) {
        std::vector<Sample> steady;
        // The baseline is taken before any save or screen, so that the later figures can be held
        // against it.
        for (int frame = 0; frame < 20; ++frame) steady.push_back(RunFrame(world));
        // From here the peak covers the save and the screens alone, as reported at the end.
        ResetPeakMemory();
        std::vector<Node::Entry> figures{Figure("steadyMs", Percentile(steady, &Sample::ownThread, 0.5))};
        if (OfflineDataManager* save = OfflineDataManager::Instance()) {
            // Set inside the action, so a single save gives both the processor time of the hitch
            // and the real time of the call.
            double callMs = 0;
            const double longest =
                LongestAfter(world, [&] { callMs = MillisecondsOf([save] { save->SaveAllData(); }); });
            figures.push_back(Figure("saveMs", longest));
            // In real time, since a wait for the disk costs the thread no processor time.
            figures.push_back(Figure("saveCallMs", callMs));
        }

        const auto screens = GameUIScreensManager::Instance();
        std::vector<Node::Entry> opened;
        double longestScreen = 0;
        for (const GameScreen* screen : world.GetContent().All<GameScreen>()) {
            if (!screens) break;
            bool isOpen = false;
            // A screen may switch the game's cameras on, as photo mode does; the view stays the bench's.
            const double longest = LongestAfter(world, [&] {
                isOpen = screens->OpenScreen(screen->Id());
                KeepOnly(camera);
            });
            screens->CloseAllScreens();
            // The result is dropped: these frames let the closing settle, so that its cost does
            // not fall on the next screen. Cameras are switched off again because closing may have
            // changed them.
            LongestAfter(world, [&] { KeepOnly(camera); });
            // Checked only after closing, so that a refused screen leaves the same state behind as
            // an opened one. It is left out of both the list and the longest time.
            if (!isOpen) continue;
            opened.push_back(Figure(screen->Id(), longest));
            longestScreen = std::max(longestScreen, longest);
        }
        figures.push_back(Figure("screenMs", longestScreen));
        figures.push_back({"screens", Node::Map(std::move(opened))});
        figures.push_back(Figure("peakMemoryMb", PeakMemoryMb(), 0));
        return Node::Map(std::move(figures));
    }

    // Counts the unlocked entries of the staff list, not its whole length.
    static int HiredStaff() {
        const auto roster = StaffManager::Existing();
        if (!roster) return 0;
        return static_cast<int>(
            std::ranges::count_if(roster->StaffList(), &StaffManager::StaffContainer::isUnlocked));
    }

    /// The stall opened in the morning and run by its staff until nightfall, without drawing.
    static std::optional<Node> MeasureShift(World& world) {
        const auto stall = RestoVarukTombiManager::Existing();
        const auto clock = DayNightManager::Existing();
        // Without a stall or a clock there is no shift, and Run prints an empty object for it.
        if (!stall || !clock) return std::nullopt;
        // Time must run here, or the day would not reach its end and the loop would go on to its
        // limit.
        clock->isTimeDisabled = false;
        clock->timeOfDay = clock->dayStartsNightEnds + 0.5f;
        stall->StartShift();
        std::vector<Sample> samples;
        double longestSpawn = 0;
        // A day is some minutes long; this is three times that.
        constexpr int kMostFrames = 60 * 60 * 20;
        for (int frame = 0; frame < kMostFrames && stall->IsRestoOpen(); ++frame) {
            const std::size_t customersBefore = Customers();
            const double ownBefore = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
            const double milliseconds = MillisecondsOf([&] { world.Advance(kFrame); });
            samples.push_back({milliseconds, ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID) - ownBefore});
            // Only a frame that ends with more customers than it began with counts as a spawn.
            if (Customers() > customersBefore) longestSpawn = std::max(longestSpawn, milliseconds);
        }
        // No samples means that the stall was not open even after StartShift. Returning here also
        // keeps Percentile from an empty list.
        if (samples.empty()) return std::nullopt;
        double total = 0;
        for (const Sample& sample : samples) total += sample.milliseconds;
        const auto stats = StatTrackingSystem::Existing();
        const auto today = [&](StatTypeEnum type) { return stats ? stats->GetDailyStatValue(type) : 0.0f; };
        const auto rank = BusinessTierSystem::Existing();
        // A shift of 18,000 frames is 300 game seconds; simulated in 6,000 ms, it gives a speed of
        // 50. With stillOpen at 1 the frame limit ended the measuring before the stall closed, so
        // the counts cover an unfinished day.
        return Node::Map(
            {Figure("rank", rank ? rank->CurrRank() : 0, 0), Figure("staffHired", HiredStaff(), 0),
             Figure("frames", static_cast<double>(samples.size()), 0),
             Figure("medianMs", Percentile(samples, &Sample::milliseconds, 0.5), 3),
             Figure("p99Ms", Percentile(samples, &Sample::milliseconds, 0.99), 3),
             Figure("longestMs", Percentile(samples, &Sample::milliseconds, 1), 3),
             Figure("longestSpawnMs", longestSpawn, 3),
             Figure("mainThreadMs", Percentile(samples, &Sample::ownThread, 0.5), 3),
             Figure("simulationSpeed", samples.size() * kFrame * 1000 / total),
             Figure("customersServed",
                    today(StatTypeEnum::CustomersServed) + today(StatTypeEnum::TakeawayCustomersServed), 0),
             Figure("stillOpen", stall->IsRestoOpen() ? 1 : 0, 0), Figure("placedItems", PlacedItems(), 0)});
    }

    std::vector<Node::Entry> Measure(Camera& camera, const Object& views) const {
        HoldHour(hour);
        std::vector<Sample> all;
        std::vector<Node::Entry> byView;
        for (const Object* view : views.Children()) {
            camera.GetObject().SetPose(view->Position(), view->Rotation());
            std::vector<Sample> samples;
            // Negative frames are the warm-up: with the default of 40 the loop runs from -4 to 39,
            // draws 44 frames and keeps 40. A request for 0 frames or fewer still keeps one, as
            // Summary needs a sample.
            for (int frame = -kWarmUpFrames; frame < std::max(frames, 1); ++frame) {
                const Sample sample = RunFrame(camera.GetWorld());
                if (frame >= 0) samples.push_back(sample);
            }
            // The preset's figures rank the frames of all viewpoints together; they are not
            // averages of the figures by view.
            all.insert(all.end(), samples.begin(), samples.end());
            byView.push_back({view->Name(), Node::Map(Summary(samples))});
        }
        std::vector<Node::Entry> figures = Summary(all);
        if (listsViews) figures.push_back({"views", Node::Map(std::move(byView))});
        return figures;
    }

    // Counted for each viewpoint, without the warm-up.
    int frames = 40;
    float hour = 10;
    std::string onlyPreset;
    bool listsViews = false;
    bool simulationOnly = false;
    int placed = 0;
    bool measuresHitches = false;
};

VARUK_COMMAND(BenchCommand, "bench", "Measure the town with a crowd in it, and print the figures as JSON");

}  // namespace
}  // namespace varuk
