/*
 * Answers each sound-switch query from one record held by the running engine, or from PlayerPrefs
 * while that record is missing or unpublished. Readers go through Find and accept null, while
 * Publish takes the record by reference from System.
 */
#include "game/foundation/sound/sound_switches.h"

#include "engine/core/engine.h"
#include "engine/storage/player_prefs.h"

namespace {
// Per-engine state: the switches the last options holder published.
class SoundSwitchState : public engine::EngineSystem {
public:
    bool published = false;
    bool muteBGM = false;
    bool muteFBX = false;
    bool muteVoice = false;
};

// Null without a running engine or before the record exists; the getters treat both cases as not
// published.
SoundSwitchState* Find() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    return e ? e->FindSystem<SoundSwitchState>() : nullptr;
}

// An absent key reads as 0 and so as not muted; a stored 2 would also count as not muted.
bool Stored(const char* key) {
    return engine::PlayerPrefs::GetInt(key, 0) == 1;
}
}  // namespace

bool SoundSwitches::isMuteBGM() {
    const SoundSwitchState* s = Find();
    return s && s->published ? s->muteBGM : Stored("IsMuteBGM");
}

bool SoundSwitches::isMuteFBX() {
    const SoundSwitchState* s = Find();
    return s && s->published ? s->muteFBX : Stored("IsMuteFBX");
}

bool SoundSwitches::isMuteVoice() {
    const SoundSwitchState* s = Find();
    return s && s->published ? s->muteVoice : Stored("IsMuteVoice");
}

void SoundSwitches::Publish(bool isMuteBGM, bool isMuteFBX, bool isMuteVoice) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    // Without an engine there is nowhere to keep the values, so they are dropped.
    if (!e) return;
    SoundSwitchState& s = e->System<SoundSwitchState>();
    s.published = true;
    s.muteBGM = isMuteBGM;
    s.muteFBX = isMuteFBX;
    s.muteVoice = isMuteVoice;
}

void SoundSwitches::Clear() {
    // The three flags keep their old values, but the getters ignore them until the next Publish.
    if (SoundSwitchState* s = Find()) s->published = false;
}

bool SoundSwitches::published() {
    const SoundSwitchState* s = Find();
    return s && s->published;
}
