#pragma once

#include <string_view>

#include "engine/core/behaviour.h"

// Switches every user-interface text to the Thai font when asked. Nothing in the game's code asks;
// content may call it.
class FontChanger : public engine::Behaviour {
public:
    static constexpr std::string_view kThaiFontPath = "Font/Thai";
    // Texts on objects with this tag keep their font.
    static constexpr std::string_view kFreezeTag = "Font_Freeze";

    // Gives the font "Font/Thai" to every UI text of the loaded scenes, active or not, except those
    // that already have it and those on objects tagged "Font_Freeze". Without that font resource
    // nothing changes.
    void ChangeAllFonts();
};
