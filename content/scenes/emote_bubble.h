#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// Shows, over a plaza avatar's head, the emote its animator is playing: the avatars have no art, so the
// emote's word stands in a bubble for as long as the emote plays, for the player's own avatar and for
// every other player's alike.
class EmoteBubble : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> bubble;
    engine::Ref<engine::Text> words;
    // The words of the emotes, by emote number.
    std::vector<std::string> emotes;

    // The emote number of an animator state's name ("Emote2" is 2); -1 for any other state.
    static int32_t EmoteOf(const std::string& state);

protected:
    void LateUpdate() override;
};
