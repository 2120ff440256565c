#pragma once

#include <string_view>

// The paths of SDL's keys and buttons; empty for one that has none.
namespace varuk::Controls {

std::string_view OfKey(int scancode);
std::string_view OfMouseButton(int button);
std::string_view OfPadButton(int button);

}  // namespace varuk::Controls
