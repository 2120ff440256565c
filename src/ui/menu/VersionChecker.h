#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace varuk {

class TextLabel;

/// Stops a game that is older than the version that last wrote the save.
class VersionChecker : public Component {
public:
    /// "1.2.10" gives 1002010. None for a version with letters, or one that is too long for an int.
    static std::optional<int> VersionNumber(std::string_view version);

    /// Whether that is a later version than the running one. Not when either is no number.
    static bool IsNewer(std::string_view version);

    void Initialize();

private:
    void OnStart() override { Initialize(); }
};

/// Shows the running version.
class VersionTextScript : public Component {
public:
    static void Describe(Type<VersionTextScript>& type);

private:
    void OnStart() override;

    /// Without one, the label on its own object.
    Handle<TextLabel> text;
};

}  // namespace varuk
