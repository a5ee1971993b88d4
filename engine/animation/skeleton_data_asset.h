#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A 2D skeletal figure's data as content registers it (Resources::Register<SkeletonDataAsset>): its
// animations with their lengths in seconds, and its skins.
struct SkeletonDataAsset {
    std::string name;
    std::map<std::string, float, std::less<>> animations;  // name -> duration in seconds
    std::vector<std::string> skins{"default"};

    SkeletonDataAsset() = default;
    explicit SkeletonDataAsset(std::string name_) : name(std::move(name_)) {}

    SkeletonDataAsset& AddAnimation(std::string animationName, float duration) {
        animations[std::move(animationName)] = duration;
        return *this;
    }
    std::optional<float> FindAnimationDuration(std::string_view animationName) const {
        auto it = animations.find(animationName);
        if (it == animations.end()) return std::nullopt;
        return it->second;
    }
    bool HasSkin(std::string_view skin) const {
        for (const std::string& s : skins) {
            if (s == skin) return true;
        }
        return false;
    }
};

}  // namespace engine
