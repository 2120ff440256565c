// The commands that read and tap what is on the screen.

#include "drive/WidgetVerbs.h"

#include <sstream>

#include "engine/widgets/ScreenReport.h"

namespace varuk {
namespace {

/// The last two names of its path, which are mostly enough to tell it from others.
std::string ShortPath(const Object& object) {
    return object.Parent() ? object.Parent()->Name() + "/" + object.Name() : object.Name();
}

std::optional<Vec2> AsPoint(const std::string& text) {
    std::istringstream words(text);
    Vec2 point;
    return words >> point.x >> point.y && words.eof() ? std::optional(point) : std::nullopt;
}

/// With or without the sprite that may stand before it.
bool Reads(std::string_view shown, std::string_view what) {
    const auto iconEnd = shown.starts_with('[') ? shown.find("] ") : shown.npos;
    return shown == what || (iconEnd != shown.npos && shown.substr(iconEnd + 2) == what);
}

/// The objects that show exactly that text, or else those that have that name or path.
std::vector<Object*> Meant(const Driver& driver, const std::string& what) {
    std::vector<Object*> objects;
    for (const TapTarget& target : TapTargets()) {
        if (Reads(target.text, what)) objects.push_back(target.object);
    }
    for (const SeenText& seen : VisibleTexts()) {
        if (Reads(seen.text, what) && TapTargetOf(*seen.object).position) objects.push_back(seen.object);
    }
    try {
        std::ranges::copy(driver.FindAll(what), std::back_inserter(objects));
    } catch (const Fault&) {
        if (objects.empty()) throw;
    }
    return objects;
}

Driver::Answer Tap(Driver& driver, Words& words) {
    const std::string what = words.Rest();
    if (const auto point = AsPoint(what)) {
        driver.Tap(*point);
        return {};
    }
    std::string refusal;
    for (Object* object : Meant(driver, what)) {
        const TapTarget target = TapTargetOf(*object);
        const std::string path = target.object->Path();
        if (target.position) {
            driver.Tap(*target.position);
            return {Say("tapped", path)};
        }
        if (refusal.empty()) refusal = fmt::format("{} is {}", path, target.whyNot);
    }
    throw Fault(refusal);
}

Driver::Answer Audit(Driver&, Words& words) {
    words.ExpectEnd();
    return {Say("findings", AuditLayout())};
}

const bool registered =
    Driver::Register({"tap", "TEXT | NAME | X Y", &Tap}) && Driver::Register({"audit", "", &Audit});

}  // namespace

Driver::Answer SeeWidgets() {
    std::vector<std::string> texts;
    for (const SeenText& seen : VisibleTexts()) {
        if (!seen.isCovered) texts.push_back(seen.text);
    }
    std::vector<Node> targets;
    for (const TapTarget& target : TapTargets()) {
        if (target.whyNot.starts_with("covered")) continue;
        targets.push_back(Node::Map(
            {Say("name", ShortPath(*target.object)), Say("text", target.text),
             target.position ? Say("at", glm::round(*target.position)) : Say("whyNot", target.whyNot)}));
    }
    return {Say("texts", texts), {"tappable", Node::List(std::move(targets))}};
}

}  // namespace varuk
