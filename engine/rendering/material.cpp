/*
 * Keeps a material's values in maps keyed by property id, one for floats, one shared by colours
 * and vectors, and one for texture slots. Overloads taking a name turn it into an id first.
 * Construction settles on a shader and fills in its defaults; later writes go straight to the maps
 * and raise changeCount_. Reading an absent number, colour or vector is reported and gives zeros,
 * while absent textures, offsets and scales quietly give their defaults.
 */
#include "engine/rendering/material.h"

#include <cmath>
#include <utility>

#include "engine/math/mathf.h"
#include "engine/rendering/rendering_system.h"

namespace engine {

namespace {
Vector4 ToVector(const Color& c) {
    return Vector4(c.r, c.g, c.b, c.a);
}
Color ToColor(const Vector4& v) {
    return Color(v.x, v.y, v.z, v.w);
}
}  // namespace

Material::Material() : Material(std::string("Standard")) {}

Material::Material(std::string shaderName) : name(shaderName) {
    shader_ = Shader::Find(shaderName);
    // A name that Find does not know still gets a shader, because the other methods use shader_
    // without a null check.
    if (!shader_) shader_ = Shader::Default(shaderName);
    ApplyDefaults();
}

Material::Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {
    if (!shader_) shader_ = Shader::Default("Standard");
    // Read after the fallback, so a null argument yields the default shader's name.
    name = shader_->name;
    ApplyDefaults();
}

// try_emplace leaves existing entries alone, which lets construction, SetShader and
// CopyPropertiesFromMaterial share this method. If "_Color" is already red and the shader's
// default is white, it stays red.
void Material::ApplyDefaults() {
    for (const ShaderProperty& p : shader_->properties) {
        const int32_t id = Shader::PropertyToID(p.name);
        switch (p.type) {
            case ShaderPropertyType::Float:
            case ShaderPropertyType::Range:
            case ShaderPropertyType::Int:
                // All three kinds land in floats_, so GetFloat and GetInt read the same entry.
                floats_.try_emplace(id, p.defaultFloat);
                break;
            case ShaderPropertyType::Color:
                vectors_.try_emplace(id, ToVector(p.defaultColor));
                break;
            case ShaderPropertyType::Vector:
                vectors_.try_emplace(id, p.defaultVector);
                break;
            case ShaderPropertyType::Texture:
                textures_.try_emplace(id, TextureSlot{});
                break;
        }
    }
}

void Material::SetShader(std::shared_ptr<const Shader> shader) {
    // Null is ignored and not counted as a change, keeping shader_ usable.
    if (!shader) return;
    shader_ = std::move(shader);
    ApplyDefaults();
    ++changeCount_;
}

bool Material::HasProperty(int32_t id) const {
    // Asks the shader and not the maps, unlike HasFloat, HasColor and HasTexture.
    return shader_->FindProperty(id) != nullptr;
}

void Material::ReportMissing(int32_t id, const char* kind) const {
    RenderingSystem::Warn(
        "material:" + name + ":" + kind + ":" + std::to_string(id),
        "material \"" + name + "\" has no " + kind + " property with id " + std::to_string(id));
}

void Material::SetFloat(std::string_view propertyName, float value) {
    SetFloat(Shader::PropertyToID(propertyName), value);
}
// Creates the entry if needed, whether or not the shader declares the property. The count rises
// even when the value is the same.
void Material::SetFloat(int32_t id, float value) {
    floats_[id] = value;
    ++changeCount_;
}
float Material::GetFloat(std::string_view propertyName) const {
    return GetFloat(Shader::PropertyToID(propertyName));
}
float Material::GetFloat(int32_t id) const {
    auto it = floats_.find(id);
    if (it != floats_.end()) return it->second;
    ReportMissing(id, "float");
    return 0.0f;
}
int32_t Material::GetInt(std::string_view propertyName) const {
    // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. A missing property is
    // reported by GetFloat and gives 0.
    return static_cast<int32_t>(std::trunc(GetFloat(propertyName)));
}
int32_t Material::GetInt(int32_t id) const {
    return static_cast<int32_t>(std::trunc(GetFloat(id)));
}

void Material::SetColor(std::string_view propertyName, const Color& value) {
    SetColor(Shader::PropertyToID(propertyName), value);
}
void Material::SetColor(int32_t id, const Color& value) {
    vectors_[id] = ToVector(value);
    ++changeCount_;
}
Color Material::GetColor(std::string_view propertyName) const {
    return GetColor(Shader::PropertyToID(propertyName));
}
Color Material::GetColor(int32_t id) const {
    auto it = vectors_.find(id);
    if (it != vectors_.end()) return ToColor(it->second);
    ReportMissing(id, "colour");
    return Color(0.0f, 0.0f, 0.0f, 0.0f);
}

void Material::SetVector(std::string_view propertyName, const Vector4& value) {
    SetVector(Shader::PropertyToID(propertyName), value);
}
// Overwrites a colour stored under the same id, as SetColor writes to this map too.
void Material::SetVector(int32_t id, const Vector4& value) {
    vectors_[id] = value;
    ++changeCount_;
}
Vector4 Material::GetVector(std::string_view propertyName) const {
    return GetVector(Shader::PropertyToID(propertyName));
}
Vector4 Material::GetVector(int32_t id) const {
    auto it = vectors_.find(id);
    if (it != vectors_.end()) return it->second;
    ReportMissing(id, "vector");
    return Vector4();
}

void Material::SetTexture(std::string_view propertyName, std::shared_ptr<const Texture> texture) {
    SetTexture(Shader::PropertyToID(propertyName), std::move(texture));
}
void Material::SetTexture(int32_t id, std::shared_ptr<const Texture> texture) {
    // Replaces only the texture; the slot's offset and scale survive. Passing null empties the
    // slot but does not remove it, so HasTexture stays true.
    textures_[id].texture = std::move(texture);
    ++changeCount_;
}
std::shared_ptr<const Texture> Material::GetTexture(std::string_view propertyName) const {
    return GetTexture(Shader::PropertyToID(propertyName));
}
// Null can mean no slot or a slot without a texture; neither is reported.
std::shared_ptr<const Texture> Material::GetTexture(int32_t id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second.texture;
}
void Material::SetTextureOffset(std::string_view propertyName, Vector2 offset) {
    // May create a slot that has no texture yet, with scale (1, 1). A texture set later picks up
    // this offset.
    textures_[Shader::PropertyToID(propertyName)].offset = offset;
    ++changeCount_;
}
Vector2 Material::GetTextureOffset(std::string_view propertyName) const {
    auto it = textures_.find(Shader::PropertyToID(propertyName));
    return it == textures_.end() ? Vector2() : it->second.offset;
}
void Material::SetTextureScale(std::string_view propertyName, Vector2 scale) {
    textures_[Shader::PropertyToID(propertyName)].scale = scale;
    ++changeCount_;
}
Vector2 Material::GetTextureScale(std::string_view propertyName) const {
    auto it = textures_.find(Shader::PropertyToID(propertyName));
    // The same scale a new slot starts with, so callers cannot tell an absent slot from an
    // untouched one.
    return it == textures_.end() ? Vector2(1.0f, 1.0f) : it->second.scale;
}

bool Material::HasFloat(std::string_view propertyName) const {
    return floats_.count(Shader::PropertyToID(propertyName)) > 0;
}
// Also true for a property set as a vector, since the map does not record which kind was written.
bool Material::HasColor(std::string_view propertyName) const {
    return vectors_.count(Shader::PropertyToID(propertyName)) > 0;
}
bool Material::HasTexture(std::string_view propertyName) const {
    return textures_.count(Shader::PropertyToID(propertyName)) > 0;
}

void Material::EnableKeyword(std::string_view keyword) {
    keywords_.emplace(keyword);
    ++changeCount_;
}
void Material::DisableKeyword(std::string_view keyword) {
    // The set's transparent comparison finds a string_view without building a string. The count
    // below rises even if the keyword was not enabled.
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) keywords_.erase(it);
    ++changeCount_;
}
bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.find(keyword) != keywords_.end();
}
std::vector<std::string> Material::shaderKeywords() const {
    // The keywords come out in sorted order, not in the order they were enabled.
    return {keywords_.begin(), keywords_.end()};
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    floats_ = other.floats_;
    vectors_ = other.vectors_;
    textures_ = other.textures_;
    keywords_ = other.keywords_;
    renderQueue_ = other.renderQueue_;
    // The assignments above drop values only this material had, so the defaults of its own shader
    // must be filled in again afterwards. A property both materials hold takes the other's value.
    // The name and isInstance_ are left alone.
    ApplyDefaults();
    ++changeCount_;
}

}  // namespace engine
