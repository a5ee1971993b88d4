#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector4.h"

namespace engine {

enum class ShaderPropertyType : int32_t { Color = 0, Vector = 1, Float = 2, Range = 3, Texture = 4, Int = 5 };

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    float defaultFloat = 0.0f;
    Color defaultColor = Color::white;
    Vector4 defaultVector;
};

// A shader as content describes it (Resources::Register<Shader>(name, ...)): the properties its
// materials have, with their defaults, and its render queue. Materials of a shader nobody described
// get the built-in set: "_Color" (white) and "_MainTex".
class Shader {
public:
    std::string name;
    std::vector<ShaderProperty> properties;
    int32_t renderQueue = 2000;

    Shader() = default;
    explicit Shader(std::string name_) : name(std::move(name_)) {}

    Shader& AddFloat(std::string propertyName, float defaultValue = 0.0f);
    Shader& AddInt(std::string propertyName, int32_t defaultValue = 0);
    Shader& AddColor(std::string propertyName, const Color& defaultValue = Color::white);
    Shader& AddVector(std::string propertyName, const Vector4& defaultValue = Vector4());
    Shader& AddTexture(std::string propertyName);

    const ShaderProperty* FindProperty(int32_t id) const;

    // A stable id for a property name (CRC-32 of its bytes); the same name always gives the same id.
    static int32_t PropertyToID(std::string_view name);
    // The registered description of that name, or null.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    // The built-in description used when none is registered.
    static std::shared_ptr<const Shader> Default(std::string_view name);
};

}  // namespace engine
