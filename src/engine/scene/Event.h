#pragma once

#include <functional>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "engine/scene/Entity.h"

namespace varuk {

/// A call that content binds: `{on: Door, call: DoorScript.Open, with: 90}`.
///
/// `call` alone may stand for the map. Without `on`, the target is the nearest such component on this object
/// or above it, else the class's `Instance()`. A `call` without a class is one of `Object`'s. Without `with`,
/// an operation that has parameters is given the event's arguments.
class BoundCall {
public:
    /// `offered` are the types of the arguments that could be forwarded.
    static std::optional<BoundCall> Read(const Node& node, Reader& reader,
                                         std::span<const std::type_info* const> offered = {});
    /// Does nothing when the target has been destroyed.
    void Invoke(void* const* forwarded = nullptr) const;
    Node Write() const;

private:
    /// The class whose operation is called; null after a mistake.
    const TypeInfo* ReadTarget(std::string_view className, const Node& node, Reader& reader);

    Handle<Entity> target;
    /// Set in place of `target` when the class's `Instance()` is meant.
    const TypeInfo* sharedType = nullptr;
    std::string operation;
    std::vector<std::shared_ptr<void>> constants;
};

/// Reads the constant arguments of an operation: one value, or a list for several parameters.
std::optional<std::vector<std::shared_ptr<void>>> ReadArguments(const OperationInfo& operation,
                                                                const Node& node, Reader& reader);
void Invoke(const Member<OperationInfo>& operation, const std::vector<std::shared_ptr<void>>& arguments);

enum class ListenerId : int { None = 0 };

/// The half of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    /// A copy has the bound calls, but no listeners.
    EventBase(const EventBase& other) : bound(other.bound) {}
    EventBase(EventBase&&) noexcept = default;
    EventBase& operator=(EventBase other) noexcept;
    ~EventBase();

    void Remove(ListenerId id);
    /// Removes every listener of that owner.
    void Remove(const Lifetime* owner);
    /// Removes the listeners added in code. What content bound stays.
    void RemoveAll();
    /// Whether a raise would call nothing.
    bool IsEmpty() const;
    /// The listeners that all events hold now, those of owners that have gone and not yet been dropped
    /// included.
    static std::size_t HeldListeners();

    void ReadBound(const Node& node, Reader& reader, std::span<const std::type_info* const> offered);
    Node WriteBound() const;

protected:
    using Call = std::function<void(void* const*)>;
    using MethodBytes = OperationInfo::MethodBytes;

    ListenerId AddListener(const Lifetime* owner, Call call, const MethodBytes& method = {});
    void RemoveMethod(const Lifetime* owner, const MethodBytes& method);
    bool HasBound() const { return bound != nullptr; }
    void Dispatch(void* const* arguments, void* const* kept) const;

private:
    struct Listener;

    void RemoveIf(const std::function<bool(const Listener&)>& matches);

    std::shared_ptr<const std::vector<BoundCall>> bound;
    std::vector<std::shared_ptr<Listener>> listeners;
    int lastId = 0;
};

/// Calls what content bound to it, then the listeners added in code, each in order. A listener ends with its
/// owner. One that is removed during a raise is not called any more; one that is added waits for the next.
template <class... Args>
class Event : public EventBase {
public:
    /// `listener` takes the event's arguments, or none.
    template <class F>
    requires(!std::is_member_function_pointer_v<F>) ListenerId Add(const Lifetime* owner, F listener) {
        return AddListener(owner, Erase(std::move(listener)));
    }

    /// `onOpened.Add(this, &Door::Creak)`; the method takes the event's arguments, or none.
    template <class O, class C, class R, class... P>
    ListenerId Add(O* owner, R (C::*method)(P...)) {
        const auto call = [owner, method](P... arguments) { (owner->*method)(arguments...); };
        return AddListener(owner, Erase(call), std::bit_cast<MethodBytes>(method));
    }

    using EventBase::Remove;
    template <class C, class R, class... P>
    void Remove(const Lifetime* owner, R (C::*method)(P...)) {
        RemoveMethod(owner, std::bit_cast<MethodBytes>(method));
    }

    void Raise(Args... arguments) const {
        void* const pointers[] = {Address(arguments)..., nullptr};
        if constexpr (kBindable) {
            if (HasBound()) {
                std::tuple<typename Argument<Args>::Kept...> kept{Argument<Args>::Keep(arguments)...};
                const auto dispatch = [&](auto&... values) {
                    void* const keptPointers[] = {Address(values)..., nullptr};
                    Dispatch(pointers, keptPointers);
                };
                return std::apply(dispatch, kept);
            }
        }
        Dispatch(pointers, nullptr);
    }

    /// Whether the event can be a field that content binds calls to.
    static constexpr bool kBindable = (std::is_copy_constructible_v<typename Argument<Args>::Kept> && ...);

private:
    template <class V>
    static void* Address(V& value) {
        return const_cast<void*>(static_cast<const void*>(std::addressof(value)));
    }

    template <class F, std::size_t... I>
    static void Unpack(F& listener, [[maybe_unused]] void* const* pointers, std::index_sequence<I...>) {
        listener(*static_cast<std::remove_reference_t<Args>*>(pointers[I])...);
    }

    template <class F>
    static Call Erase(F listener) {
        return [listener = std::move(listener)]([[maybe_unused]] void* const* pointers) mutable {
            if constexpr (std::is_invocable_v<F&, Args&...>) {
                Unpack(listener, pointers, std::index_sequence_for<Args...>{});
            } else {
                listener();
            }
        };
    }
};

/// One bound call, or a list of them.
template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(Event<Args...>& event, const Node& node, Reader& reader) {
        static_assert(Event<Args...>::kBindable);
        const std::array<const std::type_info*, sizeof...(Args)> offered{
            &typeid(typename Argument<Args>::Kept)...};
        event.ReadBound(node, reader, offered);
    }
    static Node Write(const Event<Args...>& event, Purpose) { return event.WriteBound(); }
};

}  // namespace varuk
