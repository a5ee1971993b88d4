/*
 * Keeps per-renderer property overrides in three maps keyed by the integer ids that
 * Shader::PropertyToID returns. The overloads that take a name turn it into an id and forward to
 * the id form, so code that sets the same property often can look the id up once and reuse it.
 * Ints share the float map and colours share the vector map, so a property's kind is not
 * remembered, just its value.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector4.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/texture.h"

namespace engine {

// Property values that override a renderer's materials without copying them (tints, outline widths,
// a particle's picture). A renderer keeps a copy of the block it is given.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetFloat(int32_t id, float value) { floats_[id] = value; }
    // Stored as a float, so whole numbers are exact up to 16777216; 16777217 reads back as
    // 16777216.
    void SetInt(std::string_view name, int32_t value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    void SetColor(int32_t id, const Color& value) {
        // Colours and vectors share this map: a later SetVector with the same id replaces the
        // colour, and HasColor is also true for an id set through SetVector.
        vectors_[id] = Vector4(value.r, value.g, value.b, value.a);
    }
    void SetVector(std::string_view name, const Vector4& value) {
        SetVector(Shader::PropertyToID(name), value);
    }
    void SetVector(int32_t id, const Vector4& value) { vectors_[id] = value; }
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
        SetTexture(Shader::PropertyToID(name), std::move(texture));
    }
    void SetTexture(int32_t id, std::shared_ptr<const Texture> texture) {
        textures_[id] = std::move(texture);
    }

    // Values not in the block read as 0, clear black, zero and null.
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int32_t id) const;
    int32_t GetInt(std::string_view name) const { return static_cast<int32_t>(GetFloat(name)); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int32_t id) const;
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    Vector4 GetVector(int32_t id) const;
    std::shared_ptr<const Texture> GetTexture(std::string_view name) const {
        return GetTexture(Shader::PropertyToID(name));
    }
    std::shared_ptr<const Texture> GetTexture(int32_t id) const;

    std::optional<float> FindFloat(int32_t id) const;
    std::optional<Vector4> FindVector(int32_t id) const;
    // Tests for an entry, not for a picture: after SetTexture with a null pointer this is true
    // although the stored texture is null.
    bool HasTexture(int32_t id) const { return textures_.count(id) > 0; }
    bool HasFloat(std::string_view name) const { return floats_.count(Shader::PropertyToID(name)) > 0; }
    bool HasColor(std::string_view name) const { return vectors_.count(Shader::PropertyToID(name)) > 0; }

    void Clear();
    bool isEmpty() const { return floats_.empty() && vectors_.empty() && textures_.empty(); }

private:
    std::map<int32_t, float> floats_;
    std::map<int32_t, Vector4> vectors_;
    std::map<int32_t, std::shared_ptr<const Texture>> textures_;
};

}  // namespace engine
