#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

// The music a stage mode manager carries itself: the survival mode's main music, the dungeon mode's
// main and boss music and its side story's clear and change clips. A mode manager that has such music
// derives from this as well as from GameManager; the sound service finds it through the mode holder's
// current manager. A clip the mode does not have reads as null.
class StageMusic {
public:
    virtual ~StageMusic() = default;
    virtual std::shared_ptr<engine::AudioClip> mainBgm() const { return nullptr; }
    virtual std::shared_ptr<engine::AudioClip> bossBgm() const { return nullptr; }
    virtual std::shared_ptr<engine::AudioClip> dungeonClearClip() const { return nullptr; }
    virtual std::shared_ptr<engine::AudioClip> changeMiaClip() const { return nullptr; }
};
