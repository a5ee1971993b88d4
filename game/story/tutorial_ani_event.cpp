/*
 * Plays a sound from an animation event, if one is possible.
 */
#include "game/story/tutorial_ani_event.h"

#include "game/foundation/sound/sound_manager.h"

void TutorialAniEvent::PlayOnSkillButton() {
    if (SoundManager::instance) SoundManager::instance->PlaySetFusionItme();
}
