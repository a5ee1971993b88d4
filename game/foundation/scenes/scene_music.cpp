/*
 * Passes music requests on to whichever callbacks are installed, and remembers the last request in
 * one shared state.
 */
#include "game/foundation/scenes/scene_music.h"

#include <utility>

namespace {
struct State {
    SceneMusic::ChangeBGM change;
    SceneMusic::PauseBGM pause;
    int32_t lastMusic = -1;
    int32_t lastChapter = 0;
};
// The state is created on first use, so a call made during static initialisation still finds it
// ready.
State& state() {
    static State s;
    return s;
}
}  // namespace

void SceneMusic::Install(ChangeBGM change, PauseBGM pause) {
    state().change = std::move(change);
    state().pause = std::move(pause);
}

void SceneMusic::Uninstall() {
    state().change = nullptr;
    state().pause = nullptr;
}

void SceneMusic::ChangeBGMClip(int32_t musicNumber, int32_t chapterNumber) {
    // The request is recorded before the callback is checked, so lastMusic and lastChapter are
    // right even when nothing is installed.
    state().lastMusic = musicNumber;
    state().lastChapter = chapterNumber;
    if (state().change) state().change(musicNumber, chapterNumber);
}

void SceneMusic::Pause() {
    if (state().pause) state().pause();
}

int32_t SceneMusic::lastMusic() {
    return state().lastMusic;
}

int32_t SceneMusic::lastChapter() {
    return state().lastChapter;
}

void SceneMusic::ResetForTests() {
    state() = State{};
}
