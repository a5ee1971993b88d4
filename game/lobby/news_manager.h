#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/text/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"

// The news of the lobby: when the lobby first runs it either starts the click tutorial the player's
// progress calls for or, once per run of the app, shows the running hero pick-up, mystic-cube season and
// PvP season with their remaining times and the newest chapter's banner. A check box hides the news for
// the rest of the day ("News_Once").
class News_Manager : public engine::Behaviour {
public:
    engine::Ref<PopupFade> news_panel;
    engine::Ref<engine::GameObject> once_check;
    int32_t check = 0;
    engine::Ref<engine::GameObject> news_pickup, news_mystic_cube, news_pvp, news_chapter;
    engine::Ref<engine::Text> pickup_remain, pickup_detail, mystic_remain, pvp_remain, news_chapter_detail;
    // The end of the running hero pick-up on the UTC + 9 clock; set with the banner's content (the
    // default, long past, hides the banner).
    engine::DateTime pickup_end;
    // What the panel shows.
    bool pickupShown = false, mysticShown = false, pvpShown = false;
    std::string pickupRemainText, mysticRemainText, pvpRemainText, chapterDetailText;
    int32_t panelOpenings = 0;

    void Open_News_Panel();
    void Once_Check();
    // What the lobby's first run does (also the lobby start's route when the component starts).
    void LobbyStart();
    // The remaining-time text of a span: minutes under an hour, else days and hours.
    static std::string RemainText(engine::TimeSpan span);
    // The device's clock in UTC + 9 hours.
    static engine::DateTime ZoneNow();

protected:
    void Start() override;
};

// A small panel listing up to five rewards, each as its kind's icon and "x" + amount.
class LobbyRewardPanel : public engine::Behaviour {
public:
    static constexpr int32_t kSlots = 5;
    std::vector<std::shared_ptr<engine::Sprite>> rewardSprites;
    std::vector<engine::Ref<engine::GameObject>> rewardSlot;
    std::vector<engine::Ref<engine::Image>> rewardImages;
    std::vector<engine::Ref<engine::Text>> valueTexts;
    engine::Ref<PopupFade> myPanel;
    // What the slots show: shown, kind, text.
    std::array<bool, kSlots> slotShown{};
    std::array<std::string, kSlots> slotTexts;
    bool opened = false;

    void OpenPanel(int32_t _idx0, int32_t _value0, int32_t _idx1, int32_t _value1, int32_t _idx2,
                   int32_t _value2, int32_t _idx3, int32_t _value3, int32_t _idx4, int32_t _value4);
    void ClosePanel();
};
