/*
 * Draws one named piece of content off screen and writes it as a PNG. A plain picture is painted
 * directly. Anything else needs a running world: a scene is loaded as it is, while a template or
 * model is spawned into the studio or another named scene. The world then runs for a while to
 * settle before a camera is chosen. That is a strip of clips, an aimed camera, a sheet of views
 * round the subject, or else the camera the scene already has.
 */
#include <cstdio>

#include "ClipStrip.h"
#include "Command.h"
#include "Hour.h"
#include "Offscreen.h"
#include "app/Application.h"
#include "core/save/OfflineDataManager.h"
#include "engine/base/Log.h"
#include "engine/render/Effect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/Studio.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"

namespace varuk {
namespace {

constexpr float kFrame = 1.0f / 60;
/// Where models and templates are shown, unless another scene is named.
constexpr const char* kStudio = "Studio";

template <class V>
void AddVector(CommandLine& flags, const char* name, std::optional<V>& value, const char* help) {
    // Holds a reference to `value`, which therefore has to live until the flags are parsed.
    const auto read = [&value](const std::string& text) {
        Vec4 numbers;
        const int count =
            std::sscanf(text.c_str(), "%f,%f,%f,%f", &numbers.x, &numbers.y, &numbers.z, &numbers.w);
        value = V(numbers);
        // The count has to match exactly: for a three-part vector, "1,2" reads two numbers and
        // "1,2,3,4" reads four, and both are refused. Reading up to four is what lets one too many
        // be noticed.
        return count == V::length();
    };
    flags.Option(name, V::length() == 2 ? "A,B" : "X,Y,Z", read, help);
}

void Place(Camera& camera, const Viewpoint& view) {
    camera.GetObject().SetPose(view.position, view.rotation);
    // Assigns just the Lens part of the camera; its other settings stay as they were.
    static_cast<Lens&>(camera) = view.lens;
}

// For subjects without a mesh, which FrameSubject could not measure by MeshBounds. With no effect
// bounds either, the camera stays where it is.
void CloseInOnEffects(Object& subject) {
    Bounds bounds;
    for (const Effect* effect : subject.GetAllInChildren<Effect>()) bounds.Include(effect->WorldBounds());
    if (!bounds.IsEmpty())
        Place(*Camera::Main(), FramePoint(bounds.Center(), glm::length(bounds.Size()), {{25, 0}}));
}

class ShotCommand : public Command {
    void AddFlags(CommandLine& flags, Options& options) override {
        flags.Option("what", what, "The ID of a scene, template, model or picture");
        flags.Option("file", file, "The PNG file to write");
        flags.Require("what");
        flags.Require("file");
        AddHourFlag(flags, hour, "The time of day, such as 17.5");
        flags.Option("--quality", preset, "The graphics preset: low, medium or high");
        flags.Option("--seconds", seconds, "How long to run first");
        flags.Option("--scene", options.scene, "The scene in which to show a template or model");
        const auto readLanguage = [this](const std::string& text) {
            language = ParseEnum<Language>(text);
            return language.has_value();
        };
        flags.Option("--language", "NAME", readLanguage,
                     "English, Indonesia or Melayu, as the player chose it");
        flags.Option("--camera", cameraName, "The object through which to look");
        flags.Option("--clip", clips, "Shows a strip of this clip; \"a,b\" lays b over a");
        AddVector(flags, "--from", from, "Where a free camera stands");
        AddVector(flags, "--to", to, "What it looks at");
        flags.Option("--fov", fieldOfView, "Its field of view, in degrees");
        AddVector(flags, "--view", view,
                  "One view in place of the turn-around: degrees up, and round from +Z");
    }

    int Run(const Options& given) override {
        Options options = given;
        const auto content = Application::LoadContent(options);
        const bool isScene = content->Find<Scene>(what) != nullptr;
        // A scene's own ID wins over --scene. For other subjects the studio steps in when no scene
        // was named.
        if (isScene || options.scene.empty()) options.scene = isScene ? what : kStudio;

        Application application(options, content);
        World& world = application.GetWorld();
        if (language) OfflineDataManager::Instance()->SetLanguageUsed(*language);
        Renderer& renderer = OffscreenRenderer(world);
        // A picture by its ID, or by a sprite's short form, such as an item's icon `template/items/...`.
        const Sprite* sprite = Sprite::Find(*content, what);
        const Picture* picture = sprite ? sprite->picture : content->Find<Picture>(what);
        // An ID shared with a scene, template or model is taken as that, not as the picture. A
        // sprite's ID yields the whole picture behind it.
        if (picture && !isScene && !content->Find<Template>(what) && !content->Find<Model>(what)) {
            SavePng(renderer.Paint(*picture), file);
            PrintStats(renderer);
            return 0;
        }

        Handle<Object> subject = isScene ? nullptr : &SpawnSubject(world);
        // Marks a subject with a mesh in the studio, which gets the turn-around unless a camera is
        // asked for.
        const bool isExhibit = subject && !MeshBounds(*subject).IsEmpty() && options.scene == kStudio;
        // Lowers the floor for a subject that reaches below zero: a lowest point of -0.4 puts it
        // at -0.4. One at 0.3 leaves it at 0, so the subject is seen to hover.
        if (isExhibit)
            world.FindObject("Floor")->SetPosition(kUp * std::min(MeshBounds(*subject).min.y, 0.0f));
        Settle(world);

        if (subject && !clips.empty()) {
            SavePng(ClipStrip(*subject, clips, view.value_or(Vec2(5, 70)), options.size), file);
            return 0;
        }
        const bool isAimed = from || !cameraName.empty();
        if (isAimed) {
            Aim(world);
        } else if (subject && !isExhibit && options.scene == kStudio) {
            CloseInOnEffects(*subject);
        }
        SavePng(isExhibit && !isAimed ? TurnAround(*subject, options.size) : renderer.Screenshot(), file);
        PrintStats(renderer);
        return 0;
    }

    void PrintStats(Renderer& renderer) const {
        renderer.Finish();
        fmt::print("{}: {} draw calls, {} triangles\n", file, renderer.Stats().drawCalls,
                   renderer.Stats().triangles);
    }

    Object& SpawnSubject(World& world) const {
        // A template is looked for before a model, so it wins when both carry the ID.
        if (const Template* source = world.GetContent().Find<Template>(what)) {
            // Things are shown without the game's behaviour, but a screen needs that for its texts.
            Object& still = SpawnForDisplay(*source);
            // Without a mesh or an effect it is taken for a screen, and the display copy gives way
            // to one spawned with its behaviour.
            if (still.GetInChildren<MeshRenderer>() || still.GetInChildren<Effect>()) return still;
            still.Destroy();
            world.Advance(0);
            Object& shown = source->Spawn({.active = true});
            // A part of a screen, such as a row of a list, shows only on a canvas.
            if (shown.Get<Widget>() && !shown.Get<Canvas>()) {
                Object& canvas = world.Create("Canvas");
                canvas.Add<Canvas>();
                shown.SetParent(&canvas, Keep::LocalPose);
                // In the middle of the screen.
                Widget& widget = *shown.Get<Widget>();
                widget.SetAnchor({});
                widget.SetOrigin({});
                widget.SetAnchoredPosition(Vec2(0));
            }
            return shown;
        }
        const Model* model = world.GetContent().Find<Model>(what);
        if (!model) throw Fault(fmt::format("there is no scene, template, model or picture \"{}\"", what));
        Object& object = world.Create(what);
        object.Add<MeshRenderer>().SetModel(model);
        return object;
    }

    void Settle(World& world) const {
        // Runs two frames even when no time is asked for; one second makes 60.
        for (int frame = 0; frame < std::max(2.0f, seconds / kFrame); ++frame) world.Advance(kFrame);
        // Set after the frames above, so it replaces whatever they left in the quality settings.
        world.Get<Quality>() = world.GetContent().Get<QualityPreset>(preset).Get();
        if (hour < 0) return;
        HoldHour(hour);
        // The clock turns the jump into its events in the next frame, and only then do its displays and
        // lamps show the hour.
        world.Advance(0);
    }

    void Aim(World& world) const {
        // The field of view from --fov holds for --from and for a plain object. A named object
        // with a camera brings its own lens, which replaces this one below.
        Viewpoint wanted{.lens = {.fieldOfView = fieldOfView}};
        // A free camera wins over a named object, and looks at the origin unless --to says
        // otherwise.
        if (from) {
            wanted.position = *from;
            wanted.rotation = LookRotation(to.value_or(Vec3(0)) - *from);
        } else if (const Object* stand = world.FindObject(cameraName)) {
            wanted.position = stand->Position();
            wanted.rotation = stand->Rotation();
            if (stand->Get<Camera>()) wanted = stand->Get<Camera>()->GetViewpoint();
            // Comes last, so a virtual camera wins on an object that has both kinds.
            if (stand->Get<VirtualCamera>()) wanted = stand->Get<VirtualCamera>()->GetViewpoint();
        } else {
            throw Fault(fmt::format("there is no object \"{}\"", cameraName));
        }
        Place(TakeOverCameras(world), wanted);
        // What faces the camera has to turn to the new one.
        world.Advance(0);
        if (hour >= 0) HoldHour(hour);
    }

    Image TurnAround(Object& subject, IVec2 size) const {
        const Vec3 extent = MeshBounds(subject).Size();
        // Tall means more than 1.15 times the wider side: at 1 wide, a height of 1.2 gets four
        // views in a row and 1.1 gets two by two. A given --view makes a single one.
        const bool isTall = extent.y > 1.15f * std::max(extent.x, extent.z);
        const IVec2 grid = view ? IVec2(1, 1) : isTall ? IVec2(4, 1) : IVec2(2, 2);
        const std::array<Vec2, 4> views =
            isTall ? std::array<Vec2, 4>{{{5, 0}, {12, 35}, {5, 90}, {12, 200}}}
                   : std::array<Vec2, 4>{{{22, 30}, {22, 210}, {6, 90}, {55, 170}}};

        // The whole subject is to be seen in full detail and in its shadow map, however far the camera
        // stands.
        Quality& quality = The<Quality>();
        // These settings are not put back, so anything drawn after the sheet would have them too.
        quality.detail = quality.viewDistance = 1000;
        quality.fog = quality.postProcessing = false;
        Camera& camera = *Camera::Main();
        // Whole pixels per cell: a width of 1002 in four columns gives 250 each, and the two left
        // over stay black. The max keeps a cell from shrinking to nothing on a tiny sheet.
        const IVec2 cell = glm::max(size / grid, 1);
        Image sheet(size, kBlack);
        for (int i = 0; i < grid.x * grid.y; ++i) {
            const Viewpoint framed = FrameSubject(subject, {view.value_or(views[i]), Vec2(cell).x / cell.y});
            Place(camera, framed);
            Vec3& light = Environment::Active()->GetLighting().lightDirection;
            // Keeps the light's height and turns it to 40 degrees beyond the view, so it falls on
            // each view from the same side. A light 30 degrees from straight up stays 60 high, and
            // for the view at 210 it comes round to 250.
            light = SkyDirection(90 - Angle(light, kUp), view.value_or(views[i]).y + 40);
            const float distance = glm::distance(framed.position, MeshBounds(subject).Center());
            // Reaches past the subject by twice its diagonal: at a distance of 6 with a diagonal
            // of 2 that is 10. A preset without shadows keeps them off.
            if (quality.shadowDistance > 0) quality.shadowDistance = distance + 2 * glm::length(extent);
            // Drawn at twice the size and halved, which smooths the edges. Cells fill row by row,
            // so in a two by two grid view 3 goes to column 1, row 1.
            sheet.Paste(camera.Capture(cell * 2).Halved(), cell * IVec2(i % grid.x, i / grid.x));
        }
        return sheet;
    }

    std::string what;
    std::string file;
    std::string preset = "high";
    std::string cameraName;
    std::string clips;
    // Negative means that no hour was given, and the scene's clock is left alone.
    float hour = -1;
    float seconds = 0;
    float fieldOfView = 60;
    std::optional<Vec3> from;
    std::optional<Vec3> to;
    std::optional<Vec2> view;
    std::optional<Language> language;
};

VARUK_COMMAND(ShotCommand, "shot", "Draw a scene, screen, template, model or picture into a PNG file");

}  // namespace
}  // namespace varuk
