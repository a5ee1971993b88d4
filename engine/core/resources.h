#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class GameObject;
class Transform;

// A text file from the content root (a design table, a localisation table, a script).
struct TextAsset {
    std::string name;
    std::string text;
};

// An object template: builds a copy of itself into a fresh root object.
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;
    Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}
    const std::string& name() const { return name_; }
    void Build(GameObject& root) const { builder_(root); }

private:
    std::string name_;
    Builder builder_;
};

// Registers a template under a resource path ("Items/Arrow"); its name is the last path part.
void RegisterTemplate(std::string path, Prefab::Builder builder);

// Creates a copy of a template, named "<template name>(Clone)", placed at a world position and
// rotation under a parent (or at its local origin under the parent when no position is given).
// Awake and OnEnable of its components run after the whole copy is built.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

class Resources {
public:
    // A text asset by bare name ("Item_Info") or path relative to the content root ("Tables/Item_Info"),
    // with or without its extension (.csv, .txt, .json, .tsv). Null when there is none.
    static std::shared_ptr<const TextAsset> LoadText(std::string_view name);
    // A registered template. Null when none is registered under the path.
    static const Prefab* LoadPrefab(std::string_view path);
    // Other assets (clips, sprites, controllers) registered by content under a path.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAsset(typeid(T), path));
    }
    template <typename T>
    static void Register(std::string path, std::shared_ptr<T> asset) {
        RegisterAsset(typeid(T), std::move(path), std::move(asset));
    }

private:
    static std::shared_ptr<void> LoadAsset(std::type_index type, std::string_view path);
    static void RegisterAsset(std::type_index type, std::string path, std::shared_ptr<void> asset);
};

}  // namespace engine
