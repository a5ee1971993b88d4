#pragma once

#include <string>
#include <vector>

namespace QvTool {

// Marks a field so that an editor inspector shows one or two buttons calling named methods.
struct MethodButton {
    std::vector<std::string> methods;
    std::vector<std::string> showNames;
    float buttonWidth = 80.0f;

    // The method's name is its caption.
    MethodButton(std::string method, float width)
        : methods{method}, showNames{std::move(method)}, buttonWidth(width) {}
    MethodButton(std::string method, std::string caption, float width)
        : methods{std::move(method)}, showNames{std::move(caption)}, buttonWidth(width) {}
    MethodButton(std::string method, std::string caption, std::string method2, std::string caption2,
                 float width)
        : methods{std::move(method), std::move(method2)},
          showNames{std::move(caption), std::move(caption2)},
          buttonWidth(width) {}
};

}  // namespace QvTool
