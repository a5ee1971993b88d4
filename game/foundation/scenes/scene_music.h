#pragma once

#include <cstdint>
#include <functional>

// The scene flow's calls into the sound service: the music of an arrival and the pause at the start of
// every change. The sound service installs the two calls when it is created; without one nothing plays.
class SceneMusic {
public:
    using ChangeBGM = std::function<void(int32_t musicNumber, int32_t chapterNumber)>;
    using PauseBGM = std::function<void()>;

    static void Install(ChangeBGM change, PauseBGM pause);
    static void Uninstall();

    static void ChangeBGMClip(int32_t musicNumber, int32_t chapterNumber = 0);
    static void Pause();

    // The last music number asked for (-1 before any), for tests and the log.
    static int32_t lastMusic();
    static int32_t lastChapter();
    static void ResetForTests();
};
