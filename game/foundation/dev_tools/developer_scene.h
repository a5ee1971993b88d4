#pragma once

#include <string_view>

// The developer tools live in a scene of their own that the normal run never registers: no screen a
// player can reach loads it. A developer build or a test registers it, with its templates, through
// content::RegisterDeveloperContent and loads it by name; it holds the language switch, the monster preview,
// the stage counter overlay, the sequence test, the movement and camera-follow tests, the property-block grid
// and the beam effect test.
class DeveloperScene {
public:
    static constexpr std::string_view kSceneName = "DeveloperTools";
    // Templates the scene copies (registered by content with the scene).
    static constexpr std::string_view kRimCubePath = "DeveloperTools/RimCube";
    static constexpr std::string_view kBeamStartPath = "DeveloperTools/BeamStart";
    static constexpr std::string_view kBeamEndPath = "DeveloperTools/BeamEnd";
    static constexpr std::string_view kBeamLinePath = "DeveloperTools/BeamLine";
    static void Register();
};
