#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Node.h"

namespace varuk {

/// Collects mistakes, so that one run reports them all.
class Problems {
public:
    /// Notes "file:line: message", once however often it is met.
    void Add(const Source& source, std::string_view message);
    /// Whether each new problem is also logged as an error.
    void SetLogged(bool value) { logged = value; }

    bool IsEmpty() const { return lines.empty(); }
    const std::vector<std::string>& Lines() const { return lines; }

private:
    std::vector<std::string> lines;
    bool logged = false;
};

/// "; did you mean "x"?" for the known name nearest to a misspelt one, or nothing.
std::string Suggestion(std::string_view wrong, const std::vector<std::string_view>& known);

}  // namespace varuk
