#pragma once

#include <string>
#include <vector>

namespace engine {

// The skeleton description an animator is bound to. Headless, only its name and bone names are kept,
// so that code rebinding a model to another avatar can be checked.
struct Avatar {
    std::string name;
    std::vector<std::string> boneNames;
    bool isHuman = true;
    bool isValid = true;
};

}  // namespace engine
