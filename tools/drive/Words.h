#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace varuk {

/// The arguments of a command do not have the form that it asks for.
class UsageFault : public Fault {
public:
    using Fault::Fault;
};

/// Hands out the arguments of a command. Double quotes make one word of several. Each function throws a
/// `UsageFault` when what it wants is not there.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }
    std::string Next();
    /// All that is left, as one text; it needs no quotes.
    std::string Rest();
    /// Takes the last word off the end.
    std::string Last();
    float Number();
    /// From 0 to a day.
    float Seconds();
    Vec2 Point();
    /// Call it before acting, unless `Rest` has taken everything.
    void ExpectEnd() const;

private:
    std::string_view rest;
};

}  // namespace varuk
