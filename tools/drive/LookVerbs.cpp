// The commands that only look.

#include "drive/Driver.h"
#include "drive/WidgetVerbs.h"
#include "engine/Engine.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scenes.h"

namespace varuk {
namespace {

std::vector<std::string> ComponentNames(const Object& object) {
    std::vector<std::string> names;
    for (const Component* component : object.Components()) names.push_back(component->GetType().name);
    return names;
}

Driver::Answer See(Driver& driver, Words& words) {
    words.ExpectEnd();
    World& world = driver.GetWorld();
    // Without an object tagged `Player` the position is an empty optional, so `see` still answers
    // in a scene that has no player.
    const Object* player = world.FindWithTag("Player");
    Driver::Answer answer{Say("scene", world.Get<Scenes>().ActiveName()),
                          Say("player", player ? std::optional(player->Position()) : std::nullopt)};
    std::ranges::move(SeeWidgets(), std::back_inserter(answer));
    // Present only while the game is quitting, so an answer without it means that the game goes
    // on.
    if (world.Get<Host>().IsQuitting()) answer.push_back(Say("quit", true));
    return answer;
}

Driver::Answer Find(Driver& driver, Words& words) {
    std::vector<Node> objects;
    for (const Object* object : driver.FindAll(words.Rest())) {
        objects.push_back(
            Node::Map({Say("path", object->Path()), Say("active", object->IsActive()),
                       Say("position", object->Position()), Say("components", ComponentNames(*object))}));
    }
    return {{"objects", Node::List(std::move(objects))}};
}

Driver::Answer Get(Driver& driver, Words& words) {
    // The component name comes off the end first, because `Rest` then takes all that is left: `get
    // Front Door Collider` looks for `Collider` on what is found for `Front Door`.
    const std::string typeName = words.Last();
    const std::vector<Object*> objects = driver.FindAll(words.Rest());
    const TypeInfo* type = FindType(typeName);
    for (const Object* object : objects) {
        for (const Component* component : object->Components()) {
            // A component matches by its exact name or because its type is the named one or
            // derives from it, so a base type finds derived components too. While `type` is null,
            // the name alone decides.
            if (component->GetType().name != typeName && !(type && component->GetType().IsA(*type))) continue;
            return {Say("path", object->Path()), {"fields", component->Inspect()}};
        }
    }
    throw Fault(fmt::format("{} has no {}; it has [{}]", objects.front()->Path(), typeName,
                            fmt::join(ComponentNames(*objects.front()), ", ")));
}

// Runs while the program's globals are initialised. The `&&` goes on to the next command only when
// the registration before it gave true.
const bool registered = Driver::Register({"see", "", &See}) && Driver::Register({"find", "NAME", &Find}) &&
                        Driver::Register({"get", "OBJECT COMPONENT", &Get});

}  // namespace
}  // namespace varuk
