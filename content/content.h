#pragma once

#include <string_view>

namespace content {

// The scene the application starts in.
inline constexpr std::string_view kFirstScene = "FirstScene";

// Registers every scene builder, object template and animation event handler of the normal run with the
// current engine.
void RegisterContent();

// Registers the developer tools' scene and its templates. The normal run never calls it; a developer
// build or a test does, after RegisterContent, and loads the scene by name.
void RegisterDeveloperContent();

}  // namespace content
