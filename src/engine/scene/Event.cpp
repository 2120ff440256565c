/*
 * Carries a raise to its receivers: first the calls that content bound, then the listeners added
 * in code. A bound call keeps a target, an operation name and perhaps constants, and finds the
 * operation by name again at each invocation. Listeners are shared records, held by the event and
 * by each dispatch in progress, so a removal flag set through the event is seen by the dispatch as
 * well. Each call is guarded separately, so a fault in one does not keep the others from running.
 */
#include "engine/scene/Event.h"

#include <atomic>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace varuk {
namespace {

Component* ComponentOfType(const Object& object, const TypeInfo& type) {
    const auto found =
        std::ranges::find_if(object.Components(), [&](auto* c) { return c->GetType().IsA(type); });
    return found == object.Components().end() ? nullptr : *found;
}

// Walks up the bases too, so the suggestion can be an inherited operation.
std::string UnknownOperation(const TypeInfo& type, std::string_view name) {
    std::vector<std::string_view> known;
    for (const TypeInfo* level = &type; level; level = level->base) {
        for (const OperationInfo& operation : level->operations) known.push_back(operation.name);
    }
    return fmt::format("{} has no operation \"{}\"{}", type.name, name, Suggestion(name, known));
}

// Parameters are matched from the front and by exact type, and surplus arguments are ignored. An
// event of (int, float) fits an operation that takes (int) or nothing, but not one that takes
// (float).
bool CanForward(const OperationInfo& operation, std::span<const std::type_info* const> offered) {
    if (operation.parameters.size() > offered.size()) return false;
    return std::ranges::all_of(operation.parameters, [next = offered.begin()](const auto& parameter) mutable {
        return parameter.type->id == **next++;
    });
}

}  // namespace

std::optional<std::vector<std::shared_ptr<void>>> ReadArguments(const OperationInfo& operation,
                                                                const Node& node, Reader& reader) {
    const std::size_t count = operation.parameters.size();
    // A list is spread only over several parameters: with two, [1, 2] gives 1 and 2, while a
    // single parameter receives the whole list as its one value. A null counts as no arguments,
    // which fits only an operation without parameters.
    const std::span<const Node> given = node.IsNull()                ? std::span<const Node>{}
                                        : count > 1 && node.IsList() ? node.Items()
                                                                     : std::span(&node, 1);
    if (given.size() != count) {
        reader.Report(node,
                      fmt::format("{} takes {} argument(s), not {}", operation.name, count, given.size()));
        return std::nullopt;
    }
    std::vector<std::shared_ptr<void>> values;
    for (std::size_t i = 0; i < count; ++i) {
        values.push_back(operation.parameters[i].make());
        operation.parameters[i].type->read(values.back().get(), given[i], reader);
    }
    if (operation.names && count > 0) CheckNames(given.front(), *operation.names, reader);
    return values;
}

// The pointers lead into `arguments`, which has to stay alive until the call returns.
void Invoke(const Member<OperationInfo>& operation, const std::vector<std::shared_ptr<void>>& arguments) {
    std::vector<void*> pointers;
    for (const auto& argument : arguments) pointers.push_back(argument.get());
    operation.info->invoke(operation.info->method, operation.instance, pointers.data());
}

std::optional<BoundCall> BoundCall::Read(const Node& node, Reader& reader,
                                         std::span<const std::type_info* const> offered) {
    const Node& callNode = node.IsMap() ? node["call"] : node;
    // A key other than these three is refused, so a misspelt one does not go unnoticed.
    if (callNode.Text().empty() || !node.Without({"on", "call", "with"}).Entries().empty()) {
        reader.Expected(node, "{on: Object, call: Class.Operation, with: value}");
        return std::nullopt;
    }

    BoundCall call;
    const std::string& text = callNode.Text();
    const std::size_t dot = text.find('.');
    // "DoorScript.Open" splits into the class "DoorScript" and the operation "Open"; "Open" alone
    // leaves the class name empty.
    call.operation = dot == text.npos ? text : text.substr(dot + 1);
    const TypeInfo* type = call.ReadTarget(dot == text.npos ? "" : text.substr(0, dot), node, reader);
    if (!type) return std::nullopt;

    // No instance is needed here: the lookup only proves that the operation exists and tells its
    // parameters. What is kept is the name.
    const OperationInfo* operation = type->FindOperation(call.operation, nullptr).info;
    if (!operation) {
        reader.Report(callNode, UnknownOperation(*type, call.operation));
        return std::nullopt;
    }
    if (node["with"].IsNull()) {
        // `constants` stays empty, which later tells `Invoke` to pass on the event's arguments.
        if (CanForward(*operation, offered)) return call;
        reader.Report(callNode, fmt::format("{} needs \"with\": the event's arguments do not fit it", text));
        return std::nullopt;
    }
    auto values = ReadArguments(*operation, node["with"], reader);
    if (!values) return std::nullopt;
    call.constants = std::move(*values);
    return call;
}

// On success exactly one of `target` and `sharedType` is set. The search starts at the object
// named by `on`, or else at the one being read.
const TypeInfo* BoundCall::ReadTarget(std::string_view className, const Node& node, Reader& reader) {
    const Node& on = node["on"];
    Handle<Object> object = reader.GetObject();
    if (!on.IsNull()) {
        reader.Read(on, object);
        if (!object) return nullptr;
    }
    if (className.empty() && object) {
        target = object;
        return &object->GetType();
    }

    const TypeInfo* type = FindType(className);
    if (!type || !type->isComponent) {
        reader.Report(node, fmt::format("\"{}\" is not a class of component", className));
        return nullptr;
    }
    // With `on`, the object becomes empty after one round, so only that object is searched.
    // Without it the search climbs: for a lamp in "Town/Stall/Lamp" it tries Lamp, then Stall,
    // then Town, and stops at the first match.
    for (; object && !target; object = on.IsNull() ? object->Parent() : Handle<Object>{}) {
        target = ComponentOfType(*object, *type);
    }
    // This is the component's actual type, so content may name a base class and still call an
    // operation of the derived one.
    if (target) return &target->GetType();
    if (on.IsNull() && type->sharedInstance) return sharedType = type;
    reader.Report(node, on.IsNull() ? fmt::format("there is no {} on this object or above it", className)
                                    : fmt::format("\"{}\" has no {}", on.Text(), className));
    return nullptr;
}

void BoundCall::Invoke(void* const* forwarded) const {
    Entity* receiver = target;
    // The instance is fetched at each call, not at reading. There is no receiver to blame yet, so
    // a fault is reported without one; `receiver` then stays null and the call is dropped.
    if (sharedType) Guarded(nullptr, [&] { receiver = sharedType->sharedInstance(); });
    if (!receiver) return;
    Guarded(receiver, [&] {
        // The address of the whole object goes with its actual type, since the lookup works out
        // the instance for the method from the two.
        const auto member = receiver->GetType().FindOperation(operation, dynamic_cast<void*>(receiver));
        if (!member) throw Fault(UnknownOperation(receiver->GetType(), operation));
        // An operation without parameters also comes this way, as it never has constants.
        if (constants.empty()) {
            member.info->invoke(member.info->method, member.instance, forwarded);
        } else {
            // The qualification is needed because the member function `Invoke` hides the free one.
            varuk::Invoke(member, constants);
        }
    });
}

Node BoundCall::Write() const {
    const std::string receiver = sharedType ? sharedType->name : target ? target->Label() : "(destroyed)";
    return Node::Scalar(Node::Kind::Text, receiver + "." + operation);
}

namespace {

std::atomic<std::size_t> heldListeners = 0;

/// Counts the listeners held, so that a long run can tell whether they pile up.
struct Tally {
    Tally() { ++heldListeners; }
    // Copies have to count because each one is also destroyed. `AddListener` builds a temporary
    // and moves it into the shared record, which copies the tally: two up, one down, so one
    // listener remains counted.
    Tally(const Tally&) { ++heldListeners; }
    Tally& operator=(const Tally&) = default;
    ~Tally() { --heldListeners; }
};

}  // namespace

// `owner` may point to something already destroyed. It can be compared, but is used only after
// `ownerKey` says that it is alive.
struct EventBase::Listener {
    ListenerId id;
    const Lifetime* owner;
    Lifetime::Key ownerKey;
    MethodBytes method;
    Call call;
    bool isRemoved = false;
    Tally tally{};
};

std::size_t EventBase::HeldListeners() {
    return heldListeners;
}

// The argument is already a copy or a moved value, so swapping is enough. The old listeners leave
// with `other`, whose destructor marks them as removed. Taking the larger `lastId` keeps IDs from
// being given twice: with 5 here and 3 there, the next is 6.
EventBase& EventBase::operator=(EventBase other) noexcept {
    std::swap(bound, other.bound);
    std::swap(listeners, other.listeners);
    lastId = std::max(lastId, other.lastId);
    return *this;
}

EventBase::~EventBase() {
    // Letting go of the list is not enough: a dispatch in progress may hold the same records, and
    // the flag stops it from calling them after the event is gone.
    RemoveAll();
}

ListenerId EventBase::AddListener(const Lifetime* owner, Call call, const MethodBytes& method) {
    if (!owner) throw Fault("A listener needs an owner");
    // Dropping listeners of dead owners at each addition keeps them from piling up in an event
    // that lives long.
    RemoveIf([](const Listener& listener) { return !listener.ownerKey.IsAlive(); });
    // Counting starts at 1, so no listener gets `ListenerId::None`.
    const ListenerId id{++lastId};
    listeners.push_back(
        std::make_shared<Listener>(Listener{id, owner, owner->LifetimeKey(), method, std::move(call)}));
    return id;
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& matches) {
    // The assignment is intended: it marks the record for any dispatch that still holds it, and
    // its value decides whether the record is erased here.
    std::erase_if(listeners, [&](const auto& listener) { return listener->isRemoved = matches(*listener); });
}

void EventBase::Remove(ListenerId id) {
    RemoveIf([id](const Listener& listener) { return listener.id == id; });
}

void EventBase::Remove(const Lifetime* owner) {
    RemoveIf([owner](const Listener& listener) { return listener.owner == owner; });
}

void EventBase::RemoveMethod(const Lifetime* owner, const MethodBytes& method) {
    RemoveIf([&](const Listener& listener) { return listener.owner == owner && listener.method == method; });
}

void EventBase::RemoveAll() {
    RemoveIf([](const Listener&) { return true; });
}

bool EventBase::IsEmpty() const {
    return !bound && std::ranges::none_of(listeners, [](const auto& l) { return l->ownerKey.IsAlive(); });
}

// Bound calls get `kept`, whose objects are held as handles, while listeners get the raw
// `arguments`. Once the calls begin, only locals may be used, as the event itself may be gone.
void EventBase::Dispatch(void* const* arguments, void* const* kept) const {
    // Copies, because a call may change either list, or destroy the event.
    const auto boundNow = bound;
    const auto listenersNow = listeners;
    if (boundNow) {
        for (const BoundCall& call : *boundNow) call.Invoke(kept);
    }
    for (const auto& listener : listenersNow) {
        // Tested just before each call, because an earlier one may have removed this listener or
        // destroyed its owner.
        if (listener->isRemoved || !listener->ownerKey.IsAlive()) continue;
        Guarded(listener->owner, [&] { listener->call(arguments); });
    }
}

void EventBase::ReadBound(const Node& node, Reader& reader, std::span<const std::type_info* const> offered) {
    std::vector<BoundCall> calls;
    for (const Node& item : detail::ItemsOf(node, reader)) {
        // A null stands where a template's parameter was left out; a list, where one holds several calls.
        for (const Node& single : detail::ItemsOf(item, reader)) {
            // A call with a mistake is left out and the rest are kept. Both levels are flattened
            // in order, so [A, [B, C]] gives A, B, C.
            if (auto call = BoundCall::Read(single, reader, offered)) calls.push_back(std::move(*call));
        }
    }
    // Null stands for no calls, so `HasBound` is false and a raise need not keep its arguments.
    // Copies of the event share the list, which is replaced here and never changed in place.
    bound = calls.empty() ? nullptr : std::make_shared<std::vector<BoundCall>>(std::move(calls));
}

Node EventBase::WriteBound() const {
    std::vector<Node> calls;
    if (bound) {
        for (const BoundCall& call : *bound) calls.push_back(call.Write());
    }
    return Node::List(std::move(calls));
}

}  // namespace varuk
