/*
 * Splits a path at its slashes and walks the scene tree name by name. Below and Around differ in
 * how they find the first object; both then hand over to Follow, which looks for each further name
 * below the object reached and never goes back to try another match. Nearest searches for a single
 * name and records ambiguity for the whole path.
 */
#include "engine/scene/ObjectSearch.h"

#include "engine/scene/World.h"

namespace varuk {

ObjectSearch::ObjectSearch(std::string_view path) {
    for (std::size_t slash; (slash = path.find('/')) != path.npos; path.remove_prefix(slash + 1)) {
        names.push_back(path.substr(0, slash));
    }
    // The names are views into the caller's text, which must outlive the search. Even an empty
    // path adds one name, so `names.front()` is valid.
    names.push_back(path);
}

Object* ObjectSearch::Below(const std::vector<Object*>& objects) {
    return Follow(Nearest(objects, names.front()), 1);
}

Object* ObjectSearch::Around(Object& origin) {
    const std::string_view first = names.front();
    if (first == "." || first == "..") return Follow(&origin, 0);
    for (Object* scope = &origin; scope; scope = scope->Parent()) {
        if (Object* found = Nearest(scope->Children(), first)) return Follow(found, 1);
        if (scope->Name() == first) return Follow(scope, 1);
    }
    std::vector<Object*> roots = origin.GetWorld().Roots();
    std::erase_if(roots, [&](const Object* root) { return root->SceneName() != origin.SceneName(); });
    return Below(roots);
}

Object* ObjectSearch::Nearest(std::vector<Object*> level, std::string_view name) {
    while (!level.empty()) {
        // Goes level by level; with two matches on one level the first wins and the search is
        // marked ambiguous. Deeper matches do not count.
        const auto matches = std::ranges::count(level, name, &Object::Name);
        ambiguous |= matches > 1;
        if (matches > 0) return *std::ranges::find(level, name, &Object::Name);

        std::vector<Object*> next;
        for (const Object* object : level) std::ranges::copy(object->Children(), std::back_inserter(next));
        level = std::move(next);
    }
    return nullptr;
}

Object* ObjectSearch::Follow(Object* start, std::size_t firstName) {
    Object* reached = start;
    for (std::size_t i = firstName; reached && i < names.size(); ++i) {
        if (names[i] == "..") {
            reached = reached->Parent();
        } else if (names[i] != ".") {
            reached = Nearest(reached->Children(), names[i]);
        }
    }
    return reached;
}

}  // namespace varuk
