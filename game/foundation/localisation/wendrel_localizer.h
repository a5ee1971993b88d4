#pragma once

#include <string>

#include "engine/core/behaviour.h"

// A label that shows one of three texts set in the scene: Korean, Japanese or English, chosen once
// when it starts by the stored "localization" name (the device language by default), not by the
// chosen table.
class WendrelLocalizer : public engine::Behaviour {
public:
    std::string kor_string;
    std::string jap_string;
    std::string eng_string;
    // The label is a 3D text mesh rather than a user-interface text.
    bool Text3D = false;

protected:
    void Start() override;
};
