#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

// What a component tells the layout about the size it wants. A negative value means "no opinion":
// among the components of one object, the highest layoutPriority with a value of zero or more wins, and
// equal priorities take the largest value.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called children first before the sizes are read, horizontal pass before vertical pass.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int32_t layoutPriority() const { return 0; }
};

// A component that sets rectangles during a layout rebuild: its own (a self controller such as a
// content size fitter) or its children's (a layout group). Horizontal pass first, parents first.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};

// A component that can take its object out of its parent's layout group.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

// A component whose public layout inputs the UI system compares once per frame; a change marks the
// layout for rebuild, so game code can set plain fields (a text, a spacing) without calling anything.
class ILayoutWatched {
public:
    virtual ~ILayoutWatched() = default;
    virtual uint64_t LayoutInputHash() const = 0;
};

// FNV-1a over the values that make up a layout input.
class LayoutHash {
public:
    LayoutHash& Add(float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return AddBytes(&bits, sizeof bits);
    }
    LayoutHash& Add(int32_t value) { return AddBytes(&value, sizeof value); }
    LayoutHash& Add(uint64_t value) { return AddBytes(&value, sizeof value); }
    LayoutHash& Add(bool value) { return Add(static_cast<int32_t>(value ? 1 : 0)); }
    LayoutHash& Add(const void* pointer) {
        const auto value = reinterpret_cast<uintptr_t>(pointer);
        return AddBytes(&value, sizeof value);
    }
    LayoutHash& Add(std::string_view text) {
        Add(static_cast<uint64_t>(text.size()));
        return AddBytes(text.data(), text.size());
    }
    uint64_t value() const { return hash_; }

private:
    LayoutHash& AddBytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 1099511628211ull;
        }
        return *this;
    }
    uint64_t hash_ = 1469598103934665603ull;
};

}  // namespace engine
