/*
 * Answers what a described class offers, and moves its fields between nodes and instances. A
 * TypeInfo holds the members that its own class describes and points to its base, so lookups,
 * reading and writing climb that chain and convert the instance pointer at each step. RegisterType
 * and NoteAddedByCode store describing functions without running them. RegisteredTypes runs the
 * registered ones on its first call, and FindType searches the sorted result.
 */
#include "engine/content/TypeInfo.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include <cxxabi.h>

#include "engine/base/Log.h"

namespace varuk {
namespace {

/// Filled before `main`; the descriptions themselves are made when the first is needed.
std::vector<const TypeInfo& (*)()>& Registrations() {
    // A static inside the function exists as soon as the first registration asks for it, whichever
    // source file is initialised first.
    static std::vector<const TypeInfo& (*)()> registrations;
    return registrations;
}

/// Visits the class and then each base, with the matching part of the instance, until `visit` returns true.
template <class Visit>
void WalkUp(const TypeInfo* type, void* instance, Visit visit) {
    while (!visit(*type, instance) && type->base) {
        // A base may lie at another address within the object, so the pointer moves along with the
        // type. A null instance stays null.
        instance = type->toBase(instance);
        type = type->base;
    }
}

// The nearest class wins, so a member hides one of the same name in a base. The part returned
// belongs to the class where the member was found.
template <class Info>
Member<Info> FindMember(const TypeInfo& type, std::vector<Info> TypeInfo::*list, std::string_view name,
                        void* instance) {
    Member<Info> member;
    WalkUp(&type, instance, [&](const TypeInfo& level, void* part) {
        const auto found = std::ranges::find(level.*list, name, &Info::name);
        if (found != (level.*list).end()) member = {&*found, part};
        return member.info != nullptr;
    });
    return member;
}

void ReportUnknownKey(const TypeInfo& type, const Node::Entry& entry, Reader& reader) {
    std::vector<std::string_view> known;
    for (const TypeInfo* level = &type; level; level = level->base) {
        for (const FieldInfo& field : level->fields) {
            // State fields are left out, as content could not set them if they were suggested.
            if (field.isSettable) known.push_back(field.name);
        }
    }
    reader.Report(entry.source, fmt::format("{} has no field \"{}\"{}", type.name, entry.key,
                                            Suggestion(entry.key, known)));
}

void CheckRequired(const TypeInfo& type, const Node& node, Reader& reader) {
    for (const TypeInfo* level = &type; level; level = level->base) {
        for (const FieldInfo& field : level->fields) {
            // This asks the node and not the instance, so a default set by the class does not
            // count as given.
            if (!field.isRequired || !node[field.name].IsEmpty()) continue;
            reader.Report(node, fmt::format("{} needs \"{}\"", type.name, field.name));
        }
    }
}

void WriteFields(const TypeInfo& type, void* instance, Purpose purpose, std::vector<Node::Entry>& entries) {
    // Base fields come first, each level working on its own part of the instance.
    if (type.base) WriteFields(*type.base, type.toBase(instance), purpose, entries);
    for (const FieldInfo& field : type.fields) {
        // Read would refuse to set these again, so a save leaves them out; with Purpose::Authoring
        // they are written.
        if (!field.isSettable && purpose == Purpose::Storage) continue;
        entries.push_back(
            {std::string(field.name), field.type->write(AddressOf({&field, instance}), purpose)});
    }
}

}  // namespace

FieldInfo& FieldInfo::Required() {
    isRequired = true;
    return *this;
}

FieldInfo& FieldInfo::Names(const NameSet& set) {
    names = &set;
    return *this;
}

OperationInfo& OperationInfo::Names(const NameSet& set) {
    names = &set;
    return *this;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (base && base->IsA(other));
}

Member<FieldInfo> TypeInfo::FindField(std::string_view fieldName, void* instance) const {
    return FindMember(*this, &TypeInfo::fields, fieldName, instance);
}

Member<OperationInfo> TypeInfo::FindOperation(std::string_view operationName, void* instance) const {
    return FindMember(*this, &TypeInfo::operations, operationName, instance);
}

void TypeInfo::Read(void* instance, const Node& node, Reader& reader) const {
    // A null node passes, and when authored it still goes through CheckRequired.
    if (!node.IsMap() && !node.IsNull()) return reader.Expected(node, "the fields of " + name);
    const bool isAuthored = reader.GetPurpose() == Purpose::Authoring;
    for (const Node::Entry& entry : node.Entries()) {
        const Member<FieldInfo> field = FindField(entry.key, instance);
        // To content, a state field is as unknown as a misspelt one; a save skips both silently.
        if (!field || !field.info->isSettable) {
            if (isAuthored) ReportUnknownKey(*this, entry, reader);
        } else if (!entry.value.IsNull()) {
            // A null value never gets here, so the field keeps what it held.
            field.info->type->read(AddressOf(field), entry.value, reader);
            // The value's type is erased here, so the texts are checked in the node. An unknown
            // name is reported, but the value stays as read.
            if (field.info->names) CheckNames(entry.value, *field.info->names, reader);
        }
    }
    if (isAuthored) CheckRequired(*this, node, reader);
}

Node TypeInfo::Write(const void* instance, Purpose purpose) const {
    std::vector<Node::Entry> entries;
    // The cast only satisfies the signature of toBase; the fields are read through a const
    // pointer.
    WriteFields(*this, const_cast<void*>(instance), purpose, entries);
    return Node::Map(std::move(entries));
}

void* AddressOf(const Member<FieldInfo>& field) {
    // The offset counts from the start of the describing class, so the instance must be the part
    // that FindField returned, not the whole object. With that part at byte 16 of the object and
    // an offset of 8, the value lies at byte 24.
    return static_cast<std::byte*>(field.instance) + field.info->offset;
}

void CheckNames(const Node& node, const NameSet& set, Reader& reader) {
    for (const Node& item : node.Items()) CheckNames(item, set, reader);
    // Without content, as in a save, there is nothing to look the name up in, so it passes.
    if (node.Text().empty() || !reader.GetContent() || set.contains(*reader.GetContent(), node.Text()))
        return;
    reader.Report(node, fmt::format("there is no {} \"{}\"", set.what, node.Text()));
}

std::string PlainTypeName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence std::free. It returns null on failure, and then
    // the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (const std::string_view scope : {"varuk::", "(anonymous namespace)::"}) {
        // Scopes are erased wherever they occur, so "varuk::Box<varuk::Item>" becomes "Box<Item>".
        for (std::size_t at; (at = name.find(scope)) != std::string::npos;) name.erase(at, scope.size());
    }
    return name;
}

const std::vector<const TypeInfo*>& RegisteredTypes() {
    // This is built once, so a class registered after the first call would not appear.
    static const std::vector<const TypeInfo*> types = [] {
        std::map<std::string_view, const TypeInfo*> byName;
        for (const auto describe : Registrations()) {
            for (const TypeInfo* type = &describe(); type; type = type->base) {
                // emplace keeps an entry that is already there. The same pointer means that two
                // classes share this base; another pointer means a clash of names, where the first
                // class stays.
                if (byName.emplace(type->name, type).first->second == type) continue;
                Log::Error("Two registered classes are called {}", type->name);
            }
        }
        std::vector<const TypeInfo*> sorted;
        // The map yields the names in order, which the binary search in FindType relies on.
        for (const auto& [name, type] : byName) sorted.push_back(type);
        return sorted;
    }();
    return types;
}

const TypeInfo* FindType(std::string_view name) {
    const auto& types = RegisteredTypes();
    const auto found = std::ranges::lower_bound(types, name, {}, &TypeInfo::name);
    // lower_bound stops at the first name that is not less, which may be a different one.
    return found != types.end() && (*found)->name == name ? *found : nullptr;
}

bool RegisterType(const TypeInfo& (*describe)()) {
    // The result merely lets VARUK_REGISTER make this call from the initialiser of a constant.
    Registrations().push_back(describe);
    return true;
}

namespace {

std::vector<const TypeInfo& (*)()>& AddedByCode() {
    static std::vector<const TypeInfo& (*)()> added;
    return added;
}

}  // namespace

bool NoteAddedByCode(const TypeInfo& (*describe)()) {
    AddedByCode().push_back(describe);
    return true;
}

bool IsAddedByCode(const TypeInfo& type) {
    // TypeOf keeps one TypeInfo for each class, so equal addresses mean the same class. Bases of
    // an added class do not match.
    return std::ranges::any_of(AddedByCode(), [&](const auto describe) { return &describe() == &type; });
}

}  // namespace varuk
