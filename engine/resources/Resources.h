#pragma once
// The registry of everything the game loads "by path". Content registers
// assets (or factories that build them on first load) under paths such as
// "Textures/Icons/BigButton"; paths are case-insensitive, asset names exact.
// A missing path loads as null and the caller decides what to do.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Asset {
public:
    Asset() = default;
    explicit Asset(std::string name) : mName(std::move(name)) {}
    virtual ~Asset() = default;
    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

private:
    std::string mName;
};

// A plain text resource ("RepairPositions").
class TextAsset final : public Asset {
public:
    TextAsset(std::string name, std::string text) : Asset(std::move(name)), mText(std::move(text)) {}
    const std::string& Text() const { return mText; }

private:
    std::string mText;
};

class Resources {
public:
    using Factory = std::function<std::shared_ptr<Asset>()>;

    // The asset's name defaults to the last segment of its path.
    static void Register(std::string_view path, std::shared_ptr<Asset> asset);
    // Built on its first load and kept from then on.
    static void RegisterFactory(std::string_view path, Factory factory);
    static void Unregister(std::string_view path);

    static std::shared_ptr<Asset> LoadAsset(std::string_view path);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path));
    }
    // Every asset of type T under the folder (and its subfolders), in the
    // order they were registered.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& path : PathsUnder(folder))
            if (auto asset = std::dynamic_pointer_cast<T>(LoadAsset(path))) out.push_back(std::move(asset));
        return out;
    }

    static bool Contains(std::string_view path);
    static std::vector<std::string> PathsUnder(std::string_view folder);
    static std::string Normalize(std::string_view path);
    static std::size_t Count();
    static void Clear();
};

}  // namespace engine
