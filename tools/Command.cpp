/*
 * Keeps the list of subcommands, which static initialisers fill and which stays sorted by name.
 */
#include "Command.h"

namespace varuk {
namespace {

// A local static is ready for the first registration, whatever order the files initialise in.
std::vector<Command::Entry>& Entries() {
    static std::vector<Command::Entry> entries;
    return entries;
}

}  // namespace

const std::vector<Command::Entry>& Command::All() {
    return Entries();
}

bool Command::Register(Entry entry) {
    Entries().push_back(std::move(entry));
    std::ranges::sort(Entries(), {}, &Entry::name);
    return true;
}

}  // namespace varuk
