/*
 * Builds copies of registered templates and finds text files and other assets by name. The free
 * functions and the Resources class are thin fronts; the tables live in the Engine members at the
 * end. Text is looked up in stages: the name is checked and stripped of its extension, an index
 * built on the first request maps it to a file, and a cache keyed by that file holds the loaded
 * asset. Templates and other assets must be registered before they can be found, and a failed
 * lookup gives null.
 */
#include "engine/core/resources.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {

constexpr std::string_view kTextExtensions[] = {".csv", ".txt", ".json", ".tsv", ".bytes"};

bool HasTextExtension(std::string_view name) {
    return std::any_of(std::begin(kTextExtensions), std::end(kTextExtensions),
                       [&](std::string_view ext) { return name.ends_with(ext); });
}

// Removes one listed extension at most, with case counting: "Item_Info.csv" gives "Item_Info",
// "a.txt.csv" gives "a.txt", and "a.CSV" stays whole.
std::string StripTextExtension(std::string_view name) {
    for (std::string_view ext : kTextExtensions) {
        if (name.ends_with(ext)) return std::string(name.substr(0, name.size() - ext.size()));
    }
    return std::string(name);
}

// Resource names are relative paths inside the content root: no parent steps, no absolute paths.
bool IsSafeResourceName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    // Refusing backslashes and colons rules out drive prefixes and leaves '/' as the one separator
    // the loop below has to split on.
    if (name.find('\\') != std::string_view::npos || name.find(':') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t slash = name.find('/', start);
        const std::string_view part = name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        // Whole parts are compared, so "a/../b" is refused at its second part while "a..b/c"
        // passes.
        if (part == ".." || part == ".") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::string LastPart(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

void RegisterTemplate(std::string path, Prefab::Builder builder) {
    Engine::Current().RegisterTemplate(std::move(path), std::move(builder));
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* copy = nullptr;
    {
        // Awake and OnEnable are held back while this scope is open, so the copy must be built and
        // named before the closing brace.
        Engine::BuildScope scope;
        copy = GameObject::Create(prefab.name() + "(Clone)", parent);
        prefab.Build(*copy);
        // The builder receives the root and may have renamed it, so the name is set again.
        copy->name = prefab.name() + "(Clone)";
    }
    return copy;
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    GameObject* copy = nullptr;
    {
        Engine::BuildScope scope;
        copy = GameObject::Create(prefab.name() + "(Clone)", parent);
        prefab.Build(*copy);
        copy->name = prefab.name() + "(Clone)";
        // Placed after Build, so the caller's position wins over one the builder set, and the
        // transform is fetched anew in case the builder replaced it. Still inside the scope, so
        // Awake already sees the final place.
        copy->transform()->SetPositionAndRotation(position, rotation);
    }
    return copy;
}

std::shared_ptr<const TextAsset> Resources::LoadText(std::string_view name) {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->LoadText(name) : nullptr;
}

const Prefab* Resources::LoadPrefab(std::string_view path) {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindTemplate(path) : nullptr;
}

std::shared_ptr<void> Resources::LoadAsset(std::type_index type, std::string_view path) {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindAsset(type, path) : nullptr;
}

void Resources::RegisterAsset(std::type_index type, std::string path, std::shared_ptr<void> asset) {
    Engine::Current().RegisterAsset(type, std::move(path), std::move(asset));
}

// ---- engine side ----

void Engine::RegisterTemplate(std::string path, Prefab::Builder builder) {
    // Taken before the next line moves the path away.
    const std::string name = LastPart(path);
    // Registering a path again destroys the Prefab stored there, and with it any pointer
    // LoadPrefab returned for it.
    templates_[std::move(path)] = std::make_unique<Prefab>(name, std::move(builder));
}

const Prefab* Engine::FindTemplate(std::string_view path) const {
    auto it = templates_.find(std::string(path));
    return it == templates_.end() ? nullptr : it->second.get();
}

std::shared_ptr<const TextAsset> Engine::LoadText(std::string_view name) {
    if (!IsSafeResourceName(name) || config_.contentRoot.empty()) return nullptr;
    const std::string key = StripTextExtension(name);

    if (!textIndexBuilt_) {
        // Set before the scan, so the folder is walked once per engine even if the walk fails;
        // files added later are not found.
        textIndexBuilt_ = true;
        std::error_code error;
        std::vector<std::filesystem::path> files;
        // The error_code forms report a missing or unreadable folder through `error` instead of
        // throwing, and the loop then ends.
        for (auto it = std::filesystem::recursive_directory_iterator(config_.contentRoot, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_regular_file(error) && HasTextExtension(it->path().filename().string())) {
                files.push_back(it->path());
            }
        }
        // Sorted so that a bare name shared by two folders always finds the same file.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            const std::string relative =
                StripTextExtension(std::filesystem::relative(file, config_.contentRoot, error).generic_string());
            textIndex_.emplace(relative, file);
            // emplace keeps the first entry for a key: with A/Item.csv and B/Item.csv, "Item"
            // stays with A's file, while "A/Item" and "B/Item" reach each one.
            textIndex_.emplace(StripTextExtension(file.filename().string()), file);
        }
    }
    auto found = textIndex_.find(key);
    if (found == textIndex_.end()) return nullptr;
    // Cached by file, so a bare name and a path to the same file give the same asset.
    const std::string fileKey = found->second.generic_string();
    if (auto cached = textCache_.find(fileKey); cached != textCache_.end()) return cached->second;

    // Binary mode keeps the file's line endings as they are on every platform.
    std::ifstream in(found->second, std::ios::binary);
    // A failed open is not cached, so the next request tries again.
    if (!in) return nullptr;
    std::ostringstream contents;
    contents << in.rdbuf();
    auto asset = std::make_shared<TextAsset>();
    asset->name = LastPart(key);
    asset->text = contents.str();
    // A byte-order mark is not part of the text.
    if (asset->text.starts_with("\xEF\xBB\xBF")) asset->text.erase(0, 3);
    textCache_[fileKey] = asset;
    return asset;
}

std::shared_ptr<void> Engine::FindAsset(std::type_index type, std::string_view path) const {
    // The type is part of the key, so one path can hold assets of several types, and the cast in
    // Load gets back exactly the type registered. Asking for a base class finds nothing.
    auto it = assets_.find(std::make_pair(type, std::string(path)));
    return it == assets_.end() ? nullptr : it->second;
}

void Engine::RegisterAsset(std::type_index type, std::string path, std::shared_ptr<void> asset) {
    assets_[std::make_pair(type, std::move(path))] = std::move(asset);
}

}  // namespace engine
