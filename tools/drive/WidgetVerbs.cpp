// The commands that read and tap what is on the screen.

#include "drive/WidgetVerbs.h"

#include <sstream>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/widgets/ScreenReport.h"
#include "engine/widgets/Widget.h"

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

/// Where a thing in the world shows, if the first that a tap there would meet is it or a part of it.
std::optional<Vec2> WorldPointOf(Object& object, std::string& whyNot) {
    const Handle<Camera> camera = Camera::Main();
    const Handle<Collider> collider = object.Get<Collider>();
    if (!camera || !collider || !object.IsActive()) {
        whyNot = "neither shown on the screen nor a shown thing in the world";
        return std::nullopt;
    }
    const Vec3 projected = camera->WorldToScreen(collider->WorldBounds().Center());
    const Vec2 size(The<Display>().Size());
    if (projected.z <= 0 || projected.x < 0 || projected.y < 0 || projected.x > size.x ||
        projected.y > size.y) {
        whyNot = "out of view";
        return std::nullopt;
    }
    // What a finger meets in the world: triggers only tell where the player looks.
    const RayHit hit =
        Physics::Raycast(camera->ScreenRay(Vec2(projected)), kInfinity, {.triggers = Triggers::Ignore});
    if (!hit || !hit.collider->GetObject().IsWithin(object)) {
        whyNot = "covered by " + (hit ? hit.collider->GetObject().Path() : std::string("nothing"));
        return std::nullopt;
    }
    return Vec2(projected);
}

Driver::Answer Tap(Driver& driver, Words& words) {
    const std::string what = words.Rest();
    if (const auto point = AsPoint(what)) {
        driver.Tap(*point);
        return {};
    }
    std::string refusal;
    for (Object* object : Meant(driver, what)) {
        if (!object->Get<Widget>()) {
            std::string whyNot;
            if (const auto point = WorldPointOf(*object, whyNot)) {
                driver.Tap(*point);
                return {Say("tapped", object->Path())};
            }
            if (refusal.empty()) refusal = fmt::format("{} is {}", object->Path(), whyNot);
            continue;
        }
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
