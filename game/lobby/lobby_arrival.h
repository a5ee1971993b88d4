#pragma once

#include <cstdint>

class ScenesManager;

// The rules of an arrival in the lobby, which the lobby root hands to the scene flow: the story of a
// chapter just cleared, the first-lobby tutorial, the resume popup of an interrupted run and the notice
// of a failed stage start.
class LobbyArrival {
public:
    static void Run(ScenesManager& scenes);

private:
    static void TutorialRule(ScenesManager& scenes);
    static bool OpenLobbyStory(int32_t chapter);
};
