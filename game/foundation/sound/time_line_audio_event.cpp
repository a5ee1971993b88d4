/*
 * Sets the source's mute at most once and never clears it, so a source already muted stays muted.
 */
#include "game/foundation/sound/time_line_audio_event.h"

#include "game/foundation/sound/sound_switches.h"

void TimeLineAudioEvent::Awake() {
    if (!SoundSwitches::isMuteFBX()) return;
    if (engine::AudioSource* source = audioSource.get()) source->mute = true;
}
