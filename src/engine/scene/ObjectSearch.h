#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace varuk {

/// Finds the object at a path of names, each the nearest so called. Private to the scene model.
class ObjectSearch {
public:
    explicit ObjectSearch(std::string_view path);

    /// Begins among these objects and their descendants.
    Object* Below(const std::vector<Object*>& objects);
    /// Begins at `origin` and widens the search as `Object::Resolve` describes.
    Object* Around(Object& origin);
    bool WasAmbiguous() const { return ambiguous; }

private:
    Object* Nearest(std::vector<Object*> level, std::string_view name);
    Object* Follow(Object* start, std::size_t firstName);

    std::vector<std::string_view> names;
    bool ambiguous = false;
};

}  // namespace varuk
