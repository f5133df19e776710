/*
 * Maps normalised paths to assets, or to factories that LoadAsset runs on demand. Entries sit in a
 * vector in registration order, and a hash map gives each live path its position there. Positions
 * must therefore stay fixed, so Unregister only marks an entry as removed, and Clear empties both
 * containers together.
 */
#include "engine/resources/Resources.h"

#include <cctype>
#include <unordered_map>

namespace engine {
namespace {

struct Entry {
    std::string path;  // normalised
    std::shared_ptr<Asset> asset;
    Resources::Factory factory;
    // Keeps the slot occupied so that later positions in the index stay right. Registering the
    // path again appends a new entry at the end.
    bool removed = false;
};

struct Registry {
    std::vector<Entry> entries;  // registration order
    std::unordered_map<std::string, std::size_t> index;
};

Registry& R() {
    static Registry registry;
    return registry;
}

std::string LastSegment(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Works on the path as given, because Normalize would lower the case: "Icons/BigButton/" yields
// "BigButton".
std::string OriginalLastSegment(std::string_view path) {
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return LastSegment(path);
}

// Registering a live path again replaces its asset and factory but keeps its place in the order.
// The returned reference holds only until the next Put, which may reallocate the vector.
Entry& Put(std::string_view path) {
    auto& r = R();
    const std::string key = Resources::Normalize(path);
    if (const auto it = r.index.find(key); it != r.index.end()) {
        Entry& e = r.entries[it->second];
        e = Entry{key, nullptr, nullptr, false};
        return e;
    }
    // Read before the push, the size is the new entry's position.
    r.index.emplace(key, r.entries.size());
    r.entries.push_back(Entry{key, nullptr, nullptr, false});
    return r.entries.back();
}

}  // namespace

std::string Resources::Normalize(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '\\') c = '/';
        // Skips leading and repeated slashes: "/Textures//Icons/" ends up as "textures/icons".
        if (c == '/' && (out.empty() || out.back() == '/')) continue;
        // The cast to unsigned char is required, as tolower is undefined for other negative
        // values.
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    while (!out.empty() && out.back() == '/') out.pop_back();
    return out;
}

void Resources::Register(std::string_view path, std::shared_ptr<Asset> asset) {
    // Names the caller's own object, and only when it has no name yet.
    if (asset && asset->Name().empty()) asset->SetName(OriginalLastSegment(path));
    Put(path).asset = std::move(asset);
}

void Resources::RegisterFactory(std::string_view path, Factory factory) {
    const std::string name = OriginalLastSegment(path);
    // The wrapper carries the default name along, since the asset to be named does not exist until
    // the first load.
    Put(path).factory = [factory = std::move(factory), name]() {
        auto asset = factory ? factory() : nullptr;
        if (asset && asset->Name().empty()) asset->SetName(name);
        return asset;
    };
}

void Resources::Unregister(std::string_view path) {
    auto& r = R();
    const auto it = r.index.find(Normalize(path));
    if (it == r.index.end()) return;
    r.entries[it->second].removed = true;
    r.entries[it->second].asset.reset();
    r.entries[it->second].factory = nullptr;
    r.index.erase(it);
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path) {
    auto& r = R();
    const auto it = r.index.find(Normalize(path));
    if (it == r.index.end()) return nullptr;
    // A position, unlike a reference, stays right when the factory's own registrations grow the
    // vector.
    const std::size_t i = it->second;
    if (!r.entries[i].asset && r.entries[i].factory) {
        // The factory may register further assets, which can move the entries.
        auto factory = std::move(r.entries[i].factory);
        auto built = factory();
        r.entries[i].asset = std::move(built);
    }
    return r.entries[i].asset;
}

bool Resources::Contains(std::string_view path) { return R().index.count(Normalize(path)) > 0; }

// The added slash makes "ui" match "ui/icon" but not "uikit/icon"; an empty folder matches
// everything. Returning copies lets LoadAll run factories that register more entries while it
// loops.
std::vector<std::string> Resources::PathsUnder(std::string_view folder) {
    std::string prefix = Normalize(folder);
    if (!prefix.empty()) prefix.push_back('/');
    std::vector<std::string> out;
    for (const auto& e : R().entries)
        if (!e.removed && e.path.compare(0, prefix.size(), prefix) == 0) out.push_back(e.path);
    return out;
}

// Counts the index, because the vector still holds removed entries.
std::size_t Resources::Count() { return R().index.size(); }

void Resources::Clear() {
    R().entries.clear();
    R().index.clear();
}

}  // namespace engine
