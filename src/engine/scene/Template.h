#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/content/Asset.h"
#include "engine/scene/Object.h"

namespace varuk {

struct Blueprint;
class Template;

template <>
struct Codec<const Template*> {
    static void Read(const Template*& value, const Node& node, Reader& reader);
    static Node Write(const Template* value, Purpose);
};

/// Where and how a copy of a template is made. What is left out stays as the template has it.
struct SpawnOptions {
    Object* parent = nullptr;
    /// In the world's space.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<bool> active;
};

/// An object with its components and children, as content describes it; docs/content.md has the spelling.
class Template : public Asset {
public:
    static void Describe(Type<Template>& type);

    /// Makes a copy in the current world. Its create and enable hooks run before this returns.
    Object& Spawn(const SpawnOptions& options = {}) const;
    /// Whether the root object has a component of that class.
    bool Has(const TypeInfo& componentType) const;

    /// With every `from`, parameter and override worked in.
    const Blueprint& GetBlueprint() const;
    /// Whether it is only known as a starting point for others, and so need not be complete by itself.
    bool IsOnlyABase() const { return isBase && !isReferenced; }

private:
    friend class BlueprintBuilder;
    friend struct Codec<const Template*>;

    void Load(const Node& node, Reader&) override { definition = node; }

    Node definition;
    mutable bool isBase = false;
    mutable bool isReferenced = false;
    mutable std::shared_ptr<const Blueprint> blueprint;
};

/// A template whose root has a T; the content check holds that.
template <class T>
class TemplateOf {
public:
    const Template* Get() const { return source; }
    explicit operator bool() const { return source != nullptr; }

    /// A `Fault` when there is no template.
    T& Spawn(const SpawnOptions& options = {}) const {
        if (!source) detail::ThrowEmptyHandle(typeid(TemplateOf));
        return *source->Spawn(options).template Get<T>();
    }

private:
    friend struct Codec<TemplateOf>;

    const Template* source = nullptr;
};

namespace detail {
void RequireOnRoot(const Template* source, const TypeInfo& componentType, const Node& node, Reader& reader);
}

template <class T>
struct Codec<TemplateOf<T>> {
    static void Read(TemplateOf<T>& value, const Node& node, Reader& reader) {
        reader.Read(node, value.source);
        detail::RequireOnRoot(value.source, TypeOf<T>(), node, reader);
    }
    static Node Write(const TemplateOf<T>& value, Purpose) { return detail::WriteAsset(value.source); }
};

}  // namespace varuk
