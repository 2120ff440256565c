#pragma once

#include <string>

namespace varuk {

class Content;
struct LiveData;

/// A game as a player has it who skipped the tutorial and reached the top rank: every room and station bought
/// and upgraded to the last tier, the four staff hired, trained to the last level and paid automatically, and
/// the kitchen stocked to the brim in the morning. All of it is read from the town's own content, so call it
/// in the town; it writes the save.
void PrepareTopRankStall();

/// Claims every tutorial step in the save, as the content defines them: every step full, claimed and paid,
/// every pop-up seen.
void ClaimTutorial(LiveData& save, const Content& content);

/// A folder of its own in the temporary folder, removed again with everything in it at the end.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& stem = "varuk");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// Empty when it could not be made.
    std::string path;
};

}  // namespace varuk
