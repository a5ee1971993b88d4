#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// Developer language switch: changes the design-table language, stores "Language" and reloads the
// language-dependent tables and the localisation service. It reloads no scene, so texts already on
// screen keep their old language.
class Test_Lang : public engine::Behaviour {
public:
    void Lang_Change(int32_t languageIdx);
};
