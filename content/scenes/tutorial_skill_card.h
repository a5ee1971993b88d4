#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The tutorial stage's skill card, a card like the chapter stage's level-up offers: the skill's picture,
// its name and what it does, in the player's language, read from the in-stage skills' table when the
// card is shown. The tutorial grants nothing on the pick, so the card only shows the one skill it offers.
class TutorialSkillCard : public engine::Behaviour {
public:
    // The skill the card shows: the plain attack boost, the first of the table.
    int32_t skillIdx = 0;
    engine::Ref<engine::Image> skillImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> desText;

protected:
    void OnEnable() override;
};
