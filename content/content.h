#pragma once

#include <string_view>

namespace content {

// The scene the application starts in.
inline constexpr std::string_view kFirstScene = "FirstScene";

// Registers every scene builder and object template with the current engine.
void RegisterContent();

}  // namespace content
