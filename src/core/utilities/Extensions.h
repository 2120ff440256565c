#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Random.h"

namespace varuk {

namespace CoreExtension {

template <class Items>
decltype(auto) GetRandomItem(Items& items) {
    return Random::Pick(items);
}

}  // namespace CoreExtension

namespace VectorExtensions {

/// A number between x and y.
inline float RandomRange(Vec2 range) {
    return Random::Range(range.x, range.y);
}

}  // namespace VectorExtensions

namespace TransformExtensions {

/// Appends the descendants that are not on the layer "Effects", each before its own children.
void GetAllTransformChildren(Object& root, std::vector<Handle<Object>>& list);
/// Visits every descendant, each before its own children.
void GetAllTransformChildrenAction(Object& root, const std::function<void(Object&)>& action);

}  // namespace TransformExtensions
}  // namespace varuk
