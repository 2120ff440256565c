/*
 * Makes every scene and template once in scratch worlds, so that mistakes gather as report lines,
 * then sorts the component classes that nothing uses. The checker collects the types met on the
 * way, and the report compares them with all registered types and their base links. Blueprints
 * have to be worked out before the first asset is checked, because that settles which templates
 * are skipped.
 */
#include "engine/scene/ContentCheck.h"

#include <set>

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "engine/scene/Spawner.h"

namespace varuk {
namespace {

class Checker {
public:
    explicit Checker(std::shared_ptr<const Content> content) : content(std::move(content)) {}

    void Run() {
        // Working out all blueprints tells which templates are only starting points for others.
        for (const Scene* scene : content->All<Scene>()) scene->GetBlueprint();
        for (const Template* source : content->All<Template>()) source->GetBlueprint();

        // Checking one asset can bring up more: those written in place, and templates that fields refer to.
        for (bool foundMore = true; foundMore;) {
            // Repeats until a whole pass checks nothing new; `checked` keeps each asset to one
            // check, so the passes come to an end.
            foundMore = false;
            for (const Asset* asset : content->LoadAll()) {
                const auto* source = dynamic_cast<const Template*>(asset);
                // The base test comes first, so a skipped template is not marked as checked and a
                // later pass looks at it again.
                if ((source && source->IsOnlyABase()) || !checked.insert(asset).second) continue;
                Check(*asset);
                foundMore = true;
            }
        }
    }

    bool IsUsed(const TypeInfo* type) const { return used.contains(type); }

private:
    void Check(const Asset& asset) {
        Validation validation(*content, asset.Where(),
                              fmt::format("{} \"{}\"", asset.GetType().name, asset.Id()));
        // An exception ends the check of this asset only; it is recorded as a problem of that
        // asset and the loop goes on.
        try {
            asset.Validate(validation);
            if (const auto* scene = dynamic_cast<const Scene*>(&asset)) Make(scene->GetBlueprint().children);
            if (const auto* source = dynamic_cast<const Template*>(&asset))
                Make({&source->GetBlueprint(), 1});
        } catch (const std::exception& fault) {
            validation.Reject(fault.what());
        }
    }

    void Make(std::span<const Blueprint> blueprints) {
        World scratch(content);
        for (const TypeInfo* type : Spawner(scratch, blueprints, nullptr, "Check").Validate()) {
            // Using a derived class counts as using each of its bases.
            for (; type; type = type->base) used.insert(type);
        }
    }

    std::shared_ptr<const Content> content;
    std::set<const Asset*> checked;
    std::set<const TypeInfo*> used;
};

}  // namespace

ContentReport CheckContent(const std::shared_ptr<const Content>& content) {
    content->GetProblems().SetLogged(false);
    Checker checker(content);
    checker.Run();
    content->GetProblems().SetLogged(true);

    std::set<const TypeInfo*> used, bases;
    for (const TypeInfo* type : RegisteredTypes()) {
        if (type->base) bases.insert(type->base);
        // A class that code adds counts as used even if no content places it, and so do its bases.
        if (!type->isComponent || !(checker.IsUsed(type) || IsAddedByCode(*type))) continue;
        for (const TypeInfo* up = type; up; up = up->base) used.insert(up);
    }

    ContentReport report{content->GetProblems().Lines()};
    for (const TypeInfo* type : RegisteredTypes()) {
        if (!type->isComponent || used.contains(type)) continue;
        // Being a base is tested first, so a base class that also states a reason is still listed
        // as "a base of others".
        if (bases.contains(type) || !type->newComponent) {
            report.unusedComponents.push_back(type->name + ": a base of others");
        } else if (!type->keptUnplaced.empty()) {
            report.unusedComponents.push_back(fmt::format("{}: {}", type->name, type->keptUnplaced));
        } else {
            report.unwiredComponents.push_back(type->name);
        }
    }
    return report;
}

}  // namespace varuk
