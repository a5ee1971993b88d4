#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"

// The won-name-tag popup of the lobby: the tag's picture and title line. The caller has credited the tag
// already; the popup only shows it and closes through its panel's own close action.
class Notice_Reward_NameTag : public engine::Behaviour {
public:
    engine::Ref<PopupFade> notice_nametag_panel;
    engine::Ref<engine::Image> reward_image;
    engine::Ref<engine::Text> reward_name;

    // Shows name tag `index` for `type` 0; any other type shows the previous tag again.
    void Open_Reward_Panel_NameTag(int32_t type, int32_t index = -1);
};
