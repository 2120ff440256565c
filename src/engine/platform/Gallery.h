#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/platform/Folder.h"

namespace varuk {

/// The player's pictures. Each album is a folder.
class Gallery {
public:
    struct Picture {
        std::string album;
        /// Without an ending. A name that is taken gets a number.
        std::string name;
        /// The bytes of a PNG file.
        std::string png;
    };
    struct Result {
        bool isSaved = false;
        std::string error;
    };

    explicit Gallery(std::shared_ptr<Folder> folder = std::make_shared<MemoryFolder>())
        : folder(std::move(folder)) {}

    /// Answers in a later frame, unless the owner is gone by then; the picture is saved either way.
    void Save(const Lifetime* owner, const Picture& picture, std::function<void(const Result&)> done);

private:
    std::shared_ptr<Folder> folder;
};

}  // namespace varuk
