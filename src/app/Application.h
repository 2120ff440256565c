#pragma once

#include <memory>
#include <optional>

#include "app/Options.h"
#include "engine/platform/Folder.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"

namespace varuk {

/// One run of the game: a world with the platform's services, standing in its first scene.
class Application {
public:
    static constexpr const char* kTitle = "Varuk Tombi Simulator";

    /// The options' content. A `Fault` lists what is wrong when it is missing or cannot be parsed.
    static std::shared_ptr<const Content> LoadContent(const Options& options);

    /// A `Fault` when the data folder cannot be written or another game uses it.
    Application(const Options& options, std::shared_ptr<const Content> content);
    explicit Application(const Options& options) : Application(options, LoadContent(options)) {}

    World& GetWorld() { return world; }
    /// Opens the window and runs frames until the game quits.
    void Play();

private:
    void ProvideServices(const Options& options);
    void LoadFirstScene(const Options& options);

    std::optional<FolderLock> dataLock;
    /// Before the world, whose renderer needs the context to the last.
    std::optional<Window> window;
    World world;
};

}  // namespace varuk
