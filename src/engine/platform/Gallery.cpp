/*
 * Stores a picture in its album's subfolder by way of a synced draft, and hands the outcome, with
 * any file error as text, to a callback that runs later.
 */
#include "engine/platform/Gallery.h"

#include "engine/scene/World.h"

namespace varuk {
namespace {

const std::string& PlainName(const std::string& name) {
    // The length of 2 makes the zero byte part of the search. Refusing a leading dot also rules
    // out "..".
    if (name.empty() || name.front() == '.' || name.find_first_of("/\0", 0, 2) != std::string::npos) {
        throw FileError(fmt::format("\"{}\" is not a plain file name", name));
    }
    return name;
}

}  // namespace

void Gallery::Save(const Lifetime* owner, const Picture& picture, std::function<void(const Result&)> done) {
    Result result;
    try {
        const std::string name =
            folder->FreeName(PlainName(picture.album) + "/" + PlainName(picture.name), ".png");
        folder->Rename(folder->WriteDraft(name, picture.png), name);
        // The new name is listed in the album's folder, so that is the one to sync.
        folder->Sync(picture.album);
        result.isSaved = true;
    } catch (const FileError& error) {
        result.error = error.what();
    }
    World::Current().Later(owner, [done = std::move(done), result] { done(result); });
}

}  // namespace varuk
