#pragma once

// The two sound switches that every sound reads at each call: music off and effects off. The options
// holder of a scene publishes its switches here when it is created and whenever one changes; the
// values of the holder published last hold in every later scene, also in one without a holder. Before
// any holder has published, the stored settings "IsMuteBGM" and "IsMuteFBX" are read (1 means off).
// The published values belong to the running engine, so a new engine starts from the stored settings.
class SoundSwitches {
public:
    static bool isMuteBGM();
    static bool isMuteFBX();
    static bool isMuteVoice();

    // Called by the options holder.
    static void Publish(bool isMuteBGM, bool isMuteFBX, bool isMuteVoice = false);
    // Forgets the published values: the stored settings are read again.
    static void Clear();
    static bool published();
};
