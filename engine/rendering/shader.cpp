/*
 * Builds shader descriptions and turns property names into ids. The Add methods go through one
 * helper and return the shader, so calls can be chained. Ids are computed from the name alone,
 * with no registry, so they do not depend on the order in which names are first used.
 */
#include "engine/rendering/shader.h"

#include <array>
#include <utility>

#include "engine/core/resources.h"

namespace engine {

namespace {

constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        // Eight steps of the reflected CRC-32, one per bit. For i = 128, seven shifts leave 1, and
        // the eighth gives 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

Shader& Add(Shader& shader, std::string name, ShaderPropertyType type, float f, const Color& c,
            const Vector4& v) {
    ShaderProperty p;
    p.name = std::move(name);
    p.type = type;
    p.defaultFloat = f;
    p.defaultColor = c;
    p.defaultVector = v;
    shader.properties.push_back(std::move(p));
    return shader;
}

}  // namespace

// The usual CRC-32 with inverted start and end: "123456789" gives 0xCBF43926, which is -873187034
// as int32_t. Ids can therefore be negative, and a sign test cannot tell whether one is valid.
int32_t Shader::PropertyToID(std::string_view name) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : name) crc = kCrcTable[(crc ^ static_cast<uint8_t>(ch)) & 0xFFu] ^ (crc >> 8);
    return static_cast<int32_t>(crc ^ 0xFFFFFFFFu);
}

Shader& Shader::AddFloat(std::string propertyName, float defaultValue) {
    return Add(*this, std::move(propertyName), ShaderPropertyType::Float, defaultValue, Color::white,
               Vector4());
}
Shader& Shader::AddInt(std::string propertyName, int32_t defaultValue) {
    // The default is kept as a float, which is exact for whole numbers up to 16777216 in size.
    return Add(*this, std::move(propertyName), ShaderPropertyType::Int, static_cast<float>(defaultValue),
               Color::white, Vector4());
}
Shader& Shader::AddColor(std::string propertyName, const Color& defaultValue) {
    return Add(*this, std::move(propertyName), ShaderPropertyType::Color, 0.0f, defaultValue, Vector4());
}
Shader& Shader::AddVector(std::string propertyName, const Vector4& defaultValue) {
    return Add(*this, std::move(propertyName), ShaderPropertyType::Vector, 0.0f, Color::white, defaultValue);
}
Shader& Shader::AddTexture(std::string propertyName) {
    return Add(*this, std::move(propertyName), ShaderPropertyType::Texture, 0.0f, Color::white, Vector4());
}

// Hashes the names on each call, so `properties` can be edited freely; the first match wins. The
// pointer leads into that vector and may dangle once a property is added.
const ShaderProperty* Shader::FindProperty(int32_t id) const {
    for (const ShaderProperty& p : properties) {
        if (PropertyToID(p.name) == id) return &p;
    }
    return nullptr;
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    return Resources::Load<Shader>(name);
}

std::shared_ptr<const Shader> Shader::Default(std::string_view name) {
    auto shader = std::make_shared<Shader>(std::string(name));
    shader->AddColor("_Color", Color::white);
    shader->AddTexture("_MainTex");
    return shader;
}

}  // namespace engine
