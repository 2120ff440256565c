/*
 * Words the mistakes met while reading or validating values, and passes them with their place to a
 * Problems that the caller or the Content supplies.
 */
#include "engine/content/Reader.h"

#include <fmt/format.h>

#include "engine/content/Content.h"

namespace varuk {

// The purpose stays at its default, Authoring.
Reader::Reader(const Content& content, Object* object)
    : problems(content.GetProblems()), content(&content), object(object) {}

void Reader::Expected(const Node& node, std::string_view what) {
    // This wording is for a scalar; the checks below replace it for the other kinds.
    std::string found = fmt::format("\"{}\"", node.Text());
    if (node.IsNull()) found = "nothing";
    if (node.IsList()) found = fmt::format("a list of {}", node.Items().size());
    if (node.IsMap()) found = "a map";
    Report(node, fmt::format("expected {}, found {}", what, found));
}

Validation::Validation(const Content& content, Source source, std::string subject)
    : content(content), source(std::move(source)), subject(std::move(subject)) {}

void Validation::Reject(std::string_view why) {
    content.GetProblems().Add(source, fmt::format("{}: {}", subject, why));
}

// The message describes the failure, as it is used when the condition is false.
void Validation::Require(bool condition, std::string_view whatIsWrong) {
    if (!condition) Reject(whatIsWrong);
}

}  // namespace varuk
