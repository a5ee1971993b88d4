#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/texture.h"

namespace engine {

// A material: a shader and the values of its named properties (floats and ints, colours and vectors,
// textures with their offset and scale), keywords and a render queue. Content registers shared
// materials with Resources::Register<Material>; a renderer's `material()` makes its own copy.
// HasProperty answers for the properties the shader declares (its registered description, else the
// built-in "_Color" and "_MainTex"); a value set for an undeclared property is kept and read back but
// does not make HasProperty true, as in the game's engine.
class Material {
public:
    Material();
    explicit Material(std::string shaderName);
    explicit Material(std::shared_ptr<const Shader> shader);
    // A copy with every value, named like the source (what `new Material(source)` makes).
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    std::string name;

    const std::shared_ptr<const Shader>& shader() const { return shader_; }
    const std::string& shaderName() const { return shader_->name; }
    // Another shader: values are kept, its properties' defaults fill what is not set yet.
    void SetShader(std::shared_ptr<const Shader> shader);
    int32_t renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue; }
    // -1 goes back to the shader's queue.
    void SetRenderQueue(int32_t queue) { renderQueue_ = queue < 0 ? -1 : queue; }

    // "_Color" and "_MainTex", the shorthands of the game's code.
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    std::shared_ptr<const Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<const Texture> texture) {
        SetTexture("_MainTex", std::move(texture));
    }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale("_MainTex", scale); }

    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    bool HasProperty(int32_t id) const;

    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t id) const;
    // Ints are kept as floats, as the game's engine does.
    void SetInt(std::string_view name, int32_t value) { SetFloat(name, static_cast<float>(value)); }
    void SetInt(int32_t id, int32_t value) { SetFloat(id, static_cast<float>(value)); }
    int32_t GetInt(std::string_view name) const;
    int32_t GetInt(int32_t id) const;
    void SetColor(std::string_view name, const Color& value);
    void SetColor(int32_t id, const Color& value);
    Color GetColor(std::string_view name) const;
    Color GetColor(int32_t id) const;
    // Colours and vectors share their storage: a colour reads back as (r, g, b, a).
    void SetVector(std::string_view name, const Vector4& value);
    void SetVector(int32_t id, const Vector4& value);
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int32_t id) const;
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    void SetTexture(int32_t id, std::shared_ptr<const Texture> texture);
    std::shared_ptr<const Texture> GetTexture(std::string_view name) const;
    std::shared_ptr<const Texture> GetTexture(int32_t id) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;

    // Whether a value of that kind is held (set or a shader default).
    bool HasFloat(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    bool HasVector(std::string_view name) const { return HasColor(name); }
    bool HasTexture(std::string_view name) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    std::vector<std::string> shaderKeywords() const;

    // Takes every value and keyword of the other material (the shader stays).
    void CopyPropertiesFromMaterial(const Material& other);

    // True for a renderer's own copy made by Renderer::material().
    bool isInstance() const { return isInstance_; }
    // Counts writes to values, keywords and the queue (tests check that a shared material was untouched).
    int32_t changeCount() const { return changeCount_; }

private:
    friend class Renderer;
    struct TextureSlot {
        std::shared_ptr<const Texture> texture;
        Vector2 offset;
        Vector2 scale = Vector2(1.0f, 1.0f);
    };
    void ApplyDefaults();
    void ReportMissing(int32_t id, const char* kind) const;

    std::shared_ptr<const Shader> shader_;
    std::map<int32_t, float> floats_;
    std::map<int32_t, Vector4> vectors_;
    std::map<int32_t, TextureSlot> textures_;
    std::set<std::string, std::less<>> keywords_;
    int32_t renderQueue_ = -1;
    bool isInstance_ = false;
    int32_t changeCount_ = 0;
};

}  // namespace engine
