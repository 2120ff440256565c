/*
 * Turns a map of file texts into assets that are made on demand. The constructor parses the YAML
 * files on several threads, then indexes the trees one after another by ID and by class; no asset
 * exists yet at that point. Find, Get, All, Unnamed and LoadAll all end in Load, which creates an
 * asset once, merges its "from" chain through Inherit and has the asset read the resulting fields.
 * Entries own their assets, so the pointers handed out stay valid as long as the Content does.
 */
#include "engine/content/Content.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/Log.h"
#include "engine/content/Yaml.h"

namespace varuk {
namespace {

struct Parse {
    // Points into the map of files, whose elements do not move, so the map must outlive the parse.
    const Content::Files::value_type* file;
    Node root = {};
    // Each parse collects its own problems, so the threads share nothing but the counter.
    Problems problems = {};
};

/// Parsing is most of the time that start-up takes, and files are independent: share them out.
void ParseAll(std::vector<Parse>& parses) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic increment hands each index to exactly one thread, and a slow file does not
        // hold up the others.
        for (std::size_t i; (i = next++) < parses.size();) {
            Parse& parse = parses[i];
            parse.root = ParseYaml(parse.file->second, parse.file->first, parse.problems);
        }
    };
    // With 8 cores and 3 files this is 3: two workers and the calling thread.
    // hardware_concurrency() may return 0; then no worker starts and the calling thread does
    // everything.
    const std::size_t threads = std::min<std::size_t>(std::thread::hardware_concurrency(), parses.size());
    // Declared after `next` and `work`, so the threads are joined before what they refer to is
    // destroyed.
    std::vector<std::jthread> workers;
    for (std::size_t i = 1; i < threads; ++i) workers.emplace_back(work);
    work();
}

/// Classes with a common base share one set of IDs.
const TypeInfo& FamilyOf(const TypeInfo& type) {
    return type.base && type.base->isAsset ? FamilyOf(*type.base) : type;
}

std::string UnknownClass(std::string_view name) {
    std::vector<std::string_view> known;
    for (const TypeInfo* type : RegisteredTypes()) {
        if (type->newAsset) known.push_back(type->name);
    }
    return fmt::format("\"{}\" is not a class of asset{}", name, Suggestion(name, known));
}

}  // namespace

// Held by unique_ptr, so the raw pointers in the indexes survive when the owning vector grows.
// `asset` is null until Load.
struct Content::Entry {
    const TypeInfo* type;
    std::string id;
    Node fields;
    Source source;
    std::unique_ptr<Asset> asset = {};
    // True while Inherit is following this entry's "from"; meeting it again then means a circle.
    bool isInheriting = false;
};

Content::Files Content::ReadFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    Files files;
    try {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
            std::ifstream stream(entry.path(), std::ios::binary);
            if (!stream) throw Fault(fmt::format("Cannot read the content file {}", entry.path().string()));
            std::ostringstream text;
            // An empty file inserts nothing and sets the fail bit of `text`, but the result is
            // still an empty string.
            text << stream.rdbuf();
            files[entry.path().lexically_relative(folder).string()] = std::move(text).str();
        }
    } catch (const fs::filesystem_error& error) {
        throw Fault(fmt::format("Cannot read the content folder {}: {}", folder, error.code().message()));
    }
    return files;
}

Content::Content(Files allFiles, const Content* base) : files(std::move(allFiles)) {
    // Every path in `documents` is also in `files`, so the second lookup needs no check. `base` is
    // used only during construction, and the copied Document keeps the shared tree alive.
    const auto parsedBefore = [base](const Files::value_type& file) -> const Document* {
        if (!base) return nullptr;
        const auto document = base->documents.find(file.first);
        if (document == base->documents.end() || base->files.find(file.first)->second != file.second)
            return nullptr;
        return &document->second;
    };
    std::vector<Parse> parses;
    for (const auto& file : files) {
        if (!file.first.ends_with(".yaml")) continue;
        if (const Document* document = parsedBefore(file)) {
            documents.emplace(file.first, *document);
        } else {
            parses.push_back({&file});
        }
    }
    ParseAll(parses);
    for (Parse& parse : parses)
        documents.emplace(parse.file->first, Document{parse.root, parse.problems.Lines()});
    // In the order of the files' paths, as the assets are listed.
    for (const auto& [path, document] : documents) {
        // Problems are kept as lines with the document, so a file taken over from `base` reports
        // its mistakes again here.
        for (const std::string& line : document.problems) problems.Add({}, line);
        Index(document.root);
    }
    problems.SetLogged(true);
}

Content::~Content() = default;

// `- Door: oak` with `sound: creak` below it becomes class Door, ID "oak" and fields {sound:
// creak}. A bad entry is reported and skipped, and the rest of the list still counts.
void Content::Index(const Node& document) {
    Reader reader(*this);
    if (!document.IsList() && !document.IsNull()) return reader.Expected(document, "a list of entries");
    for (const Node& item : document.Items()) {
        if (item.Entries().empty() || item.Entries().front().value.Text().empty()) {
            reader.Report(item, "an entry begins with \"Class: id\"");
            continue;
        }
        const Node::Entry& head = item.Entries().front();
        const std::string& id = head.value.Text();
        const TypeInfo* type = FindType(head.key);
        if (!type || !type->newAsset) {
            reader.Report(head.source, UnknownClass(head.key));
        } else if (const Entry* earlier = FindEntry(FamilyOf(*type), id)) {
            // The first definition stays. The whole family is searched, so two classes with a
            // common asset base cannot both use an ID.
            reader.Report(head.source, fmt::format("{} \"{}\" is already defined at {}:{}", type->name, id,
                                                   *earlier->source.file, earlier->source.line));
        } else {
            entries.push_back(
                std::make_unique<Entry>(Entry{type, id, item.Without({head.key}), head.source}));
            entriesById.emplace(id, entries.back().get());
            // Listed under its own class and every base, so that asking for a base class also
            // finds the derived ones.
            for (; type; type = type->base) entriesByType[type].push_back(entries.back().get());
        }
    }
}

// Different families may use the same ID, so the class decides among the matches.
Content::Entry* Content::FindEntry(const TypeInfo& type, std::string_view id) const {
    for (auto [it, end] = entriesById.equal_range(id); it != end; ++it) {
        if (it->second->type->IsA(type)) return it->second;
    }
    return nullptr;
}

std::span<Content::Entry* const> Content::EntriesOf(const TypeInfo& type) const {
    const auto found = entriesByType.find(&type);
    return found == entriesByType.end() ? std::span<Entry* const>{} : found->second;
}

// The nearest value wins: {from: base, hp: 5} over a base of {hp: 10, speed: 2} gives {hp: 5,
// speed: 2}.
Node Content::Inherit(Entry& entry) const {
    const Node& from = entry.fields["from"];
    // A class that describes a field "from" gives the word its own meaning.
    if (from.IsNull() || entry.type->FindField("from", nullptr)) return entry.fields;

    const Node own = entry.fields.Without({"from"});
    Entry* base = FindEntry(FamilyOf(*entry.type), from.Text());
    // If a is from b and b from a, loading a visits a, b, then a again; that last visit finds the
    // mark, reports it and returns a's own fields, which ends the recursion.
    if (!base || entry.isInheriting) {
        problems.Add(from.Where(), base
                                       ? "\"from\" leads back to itself"
                                       : fmt::format("there is no {} \"{}\"", entry.type->name, from.Text()));
        return own;
    }
    entry.isInheriting = true;
    const Node inherited = Inherit(*base);
    entry.isInheriting = false;
    return inherited.Merged(own);
}

const Asset* Content::Load(Entry& entry) const {
    // Within a circle of references this returns an asset whose fields may be only partly read.
    if (entry.asset) return entry.asset.get();
    // It exists before its fields are read, so that assets can refer to each other in a circle.
    entry.asset.reset(entry.type->newAsset());
    Asset& asset = *entry.asset;
    asset.id = entry.id;
    asset.type = entry.type;
    asset.content = this;
    asset.source = entry.source;
    Reader reader(*this);
    asset.Load(Inherit(entry), reader);
    return &asset;
}

const Asset* Content::Find(const TypeInfo& type, std::string_view id) const {
    Entry* entry = FindEntry(type, id);
    return entry ? Load(*entry) : nullptr;
}

const Asset& Content::Get(const TypeInfo& type, std::string_view id) const {
    if (const Asset* asset = Find(type, id)) return *asset;
    throw Fault(fmt::format("There is no {} \"{}\"{}", type.name, id, Suggestion(id, Ids(type))));
}

// Unnamed assets are kept out of entriesByType, so they are not listed here, and loading cannot
// change the list during the loop.
std::vector<const Asset*> Content::All(const TypeInfo& type) const {
    std::vector<const Asset*> assets;
    for (Entry* entry : EntriesOf(type)) assets.push_back(Load(*entry));
    return assets;
}

std::vector<std::string_view> Content::Ids(const TypeInfo& type) const {
    std::vector<std::string_view> ids;
    for (const Entry* entry : EntriesOf(type)) ids.push_back(entry->id);
    return ids;
}

// One asset per node and class. The entry holds a copy of the node, so its address cannot pass to
// another node while it serves as a key.
const Asset* Content::Unnamed(const TypeInfo& type, const Node& node) const {
    for (auto [it, end] = unnamedByNode.equal_range(node.Identity()); it != end; ++it) {
        if (it->second->type == &type) return Load(*it->second);
    }
    Entry& entry = *unnamed.emplace_back(std::make_unique<Entry>(Entry{&type, "", node, node.Where()}));
    // Registered before loading, since reading the fields can lead back here and make `unnamed`
    // grow.
    unnamedByNode.emplace(node.Identity(), &entry);
    return Load(entry);
}

std::vector<const Asset*> Content::LoadAll() const {
    std::vector<const Asset*> assets;
    for (const auto& entry : entries) assets.push_back(Load(*entry));
    // Must follow the first loop, because loading the named entries can add unnamed ones.
    for (const auto& entry : unnamed) assets.push_back(entry->asset.get());
    return assets;
}

}  // namespace varuk
