#pragma once

#include <string>

namespace engine {

// Opens a link in the device's browser or mail application. Application::OpenURL comes here.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

}  // namespace engine
