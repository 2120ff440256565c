#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace varuk {

/// One way to work an action. Content gives a control's path, `{control: path, scale: 2}`, two buttons as
/// `{negative: path, positive: path}`, or four as `{up: path, down: path, left: path, right: path}`.
struct Binding {
    struct Part {
        std::string control;
        /// Where a button of a composite pushes; zero for a control that gives its own value.
        Vec2 direction;
    };

    std::vector<Part> parts;
    float scale = 1;
};
VARUK_CODEC(Binding);

/// Named actions with their default bindings. The names of all such assets form one set.
class InputActions : public Asset {
public:
    static void Describe(Type<InputActions>& type);
    /// For a field that holds an action's name.
    static const NameSet& Names();

    const std::map<std::string, std::vector<Binding>, std::less<>>& Actions() const { return actions; }
    void Validate(Validation& validation) const override;

private:
    std::map<std::string, std::vector<Binding>, std::less<>> actions;
};

}  // namespace varuk
