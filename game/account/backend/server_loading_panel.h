#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// The small caption of the network-wait overlay (and of the stage pause panel): build, platform, device
// language, player id and the server-zone time.
class ServerLoadingPanel : public engine::Behaviour {
public:
    // The first caption created; later ones do not replace it.
    static ServerLoadingPanel* instance;

    engine::Ref<engine::Text> myText;
    std::string b;  // version
    std::string c;  // platform name
    std::string d;  // system language name
    std::string e;  // user id, empty for 0

    // Recomputes the user id and the time and writes the caption again.
    void StartSetTime();
    // The caption for the given parts at the current server-zone time.
    std::string Caption() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    static std::string UserIdText();
    void Write();
    bool cached_ = false;
};
