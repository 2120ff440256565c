#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/Reader.h"

namespace varuk {

class Asset;
class Component;

/// A C++ type's codec, with the type erased.
struct ValueType {
    const std::type_info& id;
    void (*read)(void* value, const Node& node, Reader& reader);
    Node (*write)(const void* value, Purpose purpose);
};

/// A set of names that a text must belong to, such as the IDs of all sounds.
struct NameSet {
    std::string what;
    bool (*contains)(const Content& content, std::string_view name);
};

struct FieldInfo {
    std::string_view name;
    std::ptrdiff_t offset;
    const ValueType* type;
    bool isSettable = true;
    bool isRequired = false;
    const NameSet* names = nullptr;

    /// Content must give the field, and not leave it empty.
    FieldInfo& Required();
    /// The field's text, or each text of its list, is empty or one of the set.
    FieldInfo& Names(const NameSet& set);
};

struct OperationInfo {
    struct Parameter {
        const ValueType* type;
        std::shared_ptr<void> (*make)();
    };
    using MethodBytes = std::array<std::byte, 2 * sizeof(void*)>;

    std::string_view name;
    std::vector<Parameter> parameters;
    MethodBytes method;
    void (*invoke)(const MethodBytes& method, void* instance, void* const* arguments);
    const NameSet* names = nullptr;

    /// The first argument, where content gives it, is empty or one of the set.
    OperationInfo& Names(const NameSet& set);
};

/// A described member together with the (sub)object that it belongs to.
template <class Info>
struct Member {
    const Info* info = nullptr;
    void* instance = nullptr;

    explicit operator bool() const { return info != nullptr; }
};

/// What is known of a described class. `instance` always points at an object of exactly that class.
struct TypeInfo {
    /// The hooks that a component overrides, as bits.
    enum Hook : unsigned { Step = 1, Frame = 2, LateFrame = 4, ObjectChanged = 8 };

    std::string name;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* instance) = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    unsigned hooks = 0;
    int order = 0;
    bool isComponent = false;
    bool isAsset = false;
    /// Null for other kinds of class, and for abstract ones.
    Component* (*newComponent)() = nullptr;
    Asset* (*newAsset)() = nullptr;
    /// Set for components with a static `Instance()`.
    Component* (*sharedInstance)() = nullptr;
    /// Why the game keeps a component class that no content places and no code adds; empty for the rest.
    std::string_view keptUnplaced;

    bool IsA(const TypeInfo& other) const;
    /// Both also search the base classes; `instance` may be null when only the description is wanted.
    Member<FieldInfo> FindField(std::string_view fieldName, void* instance) const;
    Member<OperationInfo> FindOperation(std::string_view operationName, void* instance) const;

    void Read(void* instance, const Node& node, Reader& reader) const;
    Node Write(const void* instance, Purpose purpose) const;
};

/// Where a field's value lies.
void* AddressOf(const Member<FieldInfo>& field);
/// Reports each text in `node` that is neither empty nor in the set.
void CheckNames(const Node& node, const NameSet& set, Reader& reader);
/// The class's name as written in the source, without namespaces.
std::string PlainTypeName(const std::type_info& type);

/// The component and asset classes that content can name: those registered, and their bases.
const std::vector<const TypeInfo*>& RegisteredTypes();
const TypeInfo* FindType(std::string_view name);
bool RegisterType(const TypeInfo& (*describe)());
/// Notes a component class that game code adds to objects itself, so that content need not place it.
bool NoteAddedByCode(const TypeInfo& (*describe)());
bool IsAddedByCode(const TypeInfo& type);

}  // namespace varuk
