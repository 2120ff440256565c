#pragma once

#include <bit>
#include <concepts>
#include <type_traits>
#include <utility>

#include "engine/content/Codec.h"

namespace varuk {

enum class ObjectChange;

/// How an argument of type P is kept between content and the call: as a plain value, unless specialised.
template <class P>
struct Argument {
    using Kept = std::remove_cvref_t<P>;
    static const Kept& Keep(const Kept& value) { return value; }
    static Kept& Pass(Kept& kept) { return kept; }
};

template <>
struct Argument<std::string_view> {
    using Kept = std::string;
    static Kept Keep(std::string_view value) { return Kept(value); }
    static std::string_view Pass(const Kept& kept) { return kept; }
};

/// What a class fills in, in its `static void Describe(Type<T>&)`, to say what content may set and call.
/// Loading, checking, saving and inspecting all follow from it.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// Takes over all that a base class describes. `Asset` and the `ImpliedBase` go without saying.
    template <class B>
    void Base() {
        info.base = &TypeOf<B>();
        info.toBase = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
        info.order = info.base->order;
    }

    /// A value that content may set, or that a record stores.
    template <class V, class C>
    FieldInfo& Field(std::string_view name, V C::*member) {
        // A pointer to a data member is its offset, in the ABI of both g++ and clang.
        const auto offset = std::bit_cast<std::ptrdiff_t>(static_cast<V T::*>(member));
        return info.fields.emplace_back(FieldInfo{name, offset, &kValueType<V>});
    }

    /// Run-time state that inspection shows and content may not set.
    template <class V, class C>
    void State(std::string_view name, V C::*member) {
        Field(name, member).isSettable = false;
    }

    /// A function that events, clips and sequences in content may call.
    template <class R, class C, class... P>
    OperationInfo& Operation(std::string_view name, R (C::*method)(P...)) {
        using Method = R (T::*)(P...);
        return info.operations.emplace_back(OperationInfo{
            name,
            {{&kValueType<typename Argument<P>::Kept>, &Make<typename Argument<P>::Kept>}...},
            std::bit_cast<OperationInfo::MethodBytes>(static_cast<Method>(method)),
            [](const OperationInfo::MethodBytes& bytes, void* instance, void* const* arguments) {
                Invoke(std::bit_cast<Method>(bytes), *static_cast<T*>(instance), arguments,
                       std::index_sequence_for<P...>{});
            }});
    }

    /// Components of a lower order get each hook first. The game's default is 0; see `kEngineOrder`.
    void Order(int order) { info.order = order; }

    /// For a component that neither content places nor code adds, and that the game keeps all the same:
    /// says why, so that `varuk-dev check --unused` tells it from one that is missing from play.
    void KeptUnplaced(std::string_view why) { info.keptUnplaced = why; }

private:
    template <class V>
    static std::shared_ptr<void> Make() {
        return std::make_shared<V>();
    }

    template <class R, class... P, std::size_t... I>
    static void Invoke(R (T::*method)(P...), T& instance, [[maybe_unused]] void* const* arguments,
                       std::index_sequence<I...>) {
        (instance.*method)(Argument<P>::Pass(*static_cast<typename Argument<P>::Kept*>(arguments[I]))...);
    }

    TypeInfo& info;
};

namespace detail {

template <class B>
B* DescribedClass(void (*)(Type<B>&));

// A hook that is not Component's own public one has been overridden.
template <class M>
concept InheritedHook =
    std::same_as<M, void (Component::*)()> || std::same_as<M, void (Component::*)(ObjectChange)>;

template <class T>
void DescribeComponent(TypeInfo& info) {
    // clang-format off
    if constexpr (!requires { { &T::OnStep } -> InheritedHook; }) info.hooks |= TypeInfo::Step;
    if constexpr (!requires { { &T::OnFrame } -> InheritedHook; }) info.hooks |= TypeInfo::Frame;
    if constexpr (!requires { { &T::OnLateFrame } -> InheritedHook; }) info.hooks |= TypeInfo::LateFrame;
    if constexpr (!requires { { &T::OnObjectChanged } -> InheritedHook; }) info.hooks |= TypeInfo::ObjectChanged;
    // clang-format on
    info.isComponent = true;
    if constexpr (std::is_default_constructible_v<T>)
        info.newComponent = []() -> Component* { return new T; };
    if constexpr (requires { T::Instance().Get(); }) {
        info.sharedInstance = []() -> Component* { return T::Instance().Get(); };
    }
}

template <class T>
TypeInfo MakeTypeInfo() {
    TypeInfo info{PlainTypeName(typeid(T))};
    Type<T> type(info);
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
        using Implied = typename T::ImpliedBase;
        type.template Base<std::conditional_t<std::is_same_v<Implied, T>, Component, Implied>>();
        DescribeComponent<T>(info);
    } else if constexpr (std::is_base_of_v<Asset, T> && !std::is_same_v<Asset, T>) {
        info.isAsset = true;
        if constexpr (std::is_default_constructible_v<T>) info.newAsset = []() -> Asset* { return new T; };
    }

    using Described = std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>;
    if constexpr (std::is_same_v<Described, T>) {
        T::Describe(type);
    } else if constexpr (!std::is_same_v<Described, Asset>) {
        type.template Base<Described>();
    }
    return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = detail::MakeTypeInfo<T>();
    return info;
}

namespace detail {

/// Made for each class that code passes to `Object::Add<T>` or the like, and so noted before `main`.
template <class T>
inline const bool kAddedByCode = NoteAddedByCode(&TypeOf<T>);

}  // namespace detail

/// Lets content name a component or asset class. Stands once, in the class's source file.
#define VARUK_REGISTER(T) [[maybe_unused]] static const bool registered##T = RegisterType(&TypeOf<T>)

}  // namespace varuk
