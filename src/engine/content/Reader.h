#pragma once

#include <string_view>

#include "engine/content/Node.h"
#include "engine/content/Problems.h"

namespace varuk {

class Content;
class Object;

/// How values of one type are read and written; see Codec.h.
template <class T>
struct Codec;

enum class Purpose {
    Authoring,  ///< for people: enums by name, and an unknown key is a mistake
    Storage,    ///< for saves: enums by number, and unknown keys are passed over
};

/// Fills values from nodes, and knows what names in them can refer to.
class Reader {
public:
    Reader(Problems& problems, Purpose purpose) : problems(problems), purpose(purpose) {}
    /// Reads content; references to objects are looked up from `object`.
    explicit Reader(const Content& content, Object* object = nullptr);

    /// On a mistake, reports it and leaves the value as it was.
    template <class T>
    void Read(const Node& node, T& value) {
        Codec<T>::Read(value, node, *this);
    }

    void Report(const Node& node, std::string_view message) { problems.Add(node.Where(), message); }
    void Report(const Source& source, std::string_view message) { problems.Add(source, message); }
    /// Reports "expected <what>, found ...".
    void Expected(const Node& node, std::string_view what);

    Purpose GetPurpose() const { return purpose; }
    /// Each is null where names of that kind cannot be resolved, as in a save.
    const Content* GetContent() const { return content; }
    Object* GetObject() const { return object; }

private:
    Problems& problems;
    Purpose purpose = Purpose::Authoring;
    const Content* content = nullptr;
    Object* object = nullptr;
};

/// What a component or an asset is handed to reject values that are each well formed but wrong together.
class Validation {
public:
    Validation(const Content& content, Source source, std::string subject);

    void Reject(std::string_view why);
    void Require(bool condition, std::string_view whatIsWrong);
    const Content& GetContent() const { return content; }

private:
    const Content& content;
    Source source;
    std::string subject;
};

}  // namespace varuk
