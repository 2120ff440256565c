/*
 * Turns entities into text for messages and content, and references in content back into entities.
 * A reference is written as the path of its object only; on reading, the wanted type decides
 * whether the object itself or one of its components is meant.
 */
#include "engine/scene/Entity.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace varuk {

std::string Entity::Label() const {
    return this == object ? object->Path() : fmt::format("{} ({})", object->Path(), type->name);
}

Node Entity::Inspect() const {
    // The cast to `void` gives the address of the whole object, not of its `Entity` part, to match
    // the most derived type that `type` describes.
    return type->Write(dynamic_cast<const void*>(this), Purpose::Authoring);
}

void detail::ThrowEmptyHandle(const std::type_info& handleType) {
    throw Fault(fmt::format("Used an empty {}", PlainTypeName(handleType)));
}

void* detail::ReadReference(const Node& node, Reader& reader, const std::type_info& wanted,
                            void* (*cast)(Entity&)) {
    // A null is a valid way to leave a reference empty, so it is not reported.
    if (node.IsNull()) return nullptr;
    if (!reader.GetObject()) {
        reader.Report(node, "only a component can refer to an object");
        return nullptr;
    }
    if (!node.IsScalar()) {
        reader.Expected(node, "the name of an object");
        return nullptr;
    }

    bool ambiguous = false;
    Object* object = reader.GetObject()->Resolve(node.Text(), &ambiguous);
    if (!object) {
        reader.Report(node, fmt::format("there is no object \"{}\"", node.Text()));
        return nullptr;
    }
    // This is reported but does not stop the reading: the object that was found is still used.
    if (ambiguous)
        reader.Report(node, fmt::format("\"{}\" could be several objects; give a path", node.Text()));

    // The object is tried before its components, so a handle to `Entity` gets the object itself.
    if (void* found = cast(*object)) return found;
    for (Component* component : object->Components()) {
        if (void* found = cast(*component)) return found;
    }
    reader.Report(node, fmt::format("\"{}\" has no {}", node.Text(), PlainTypeName(wanted)));
    return nullptr;
}

Node detail::WriteReference(const Lifetime* target) {
    const auto* entity = dynamic_cast<const Entity*>(target);
    return entity ? Node::Scalar(Node::Kind::Text, entity->GetObject().Path()) : Node{};
}

void ReportFault(const std::exception& fault, const Lifetime* culprit) {
    const auto* entity = dynamic_cast<const Entity*>(culprit);
    Log::Error("{}{}", entity ? entity->Label() + ": " : "", fault.what());
}

}  // namespace varuk
