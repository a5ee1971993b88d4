#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// On a cut-scene object: silences its audio source when it is created while effects are off. It does
// nothing afterwards, so switching effects on later leaves a cut scene already created silent.
class TimeLineAudioEvent : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;

protected:
    void Awake() override;
};
