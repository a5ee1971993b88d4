#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/lobby_core/remain_time_label.h"

// The golden carriage, a seasonal ruby shop: one unique and two rare items chosen by the backend, each
// bought once a season; hero summons of a chosen weapon type, one or ten; and a free daily pack. The
// stock is asked once per screen; purchases are confirmed by the backend, whose answer the request
// applies to the record before this screen shows the reward and redraws.
class Golden_Carriage_Manager : public engine::Behaviour {
public:
    static constexpr int32_t kUniquePrice = 10000;
    static constexpr int32_t kRarePrice = 3000;
    static constexpr int32_t kSummonPrice = 800;
    static constexpr int32_t kTenSummonPrice = 7200;

    int32_t unique_item_index = -1;
    int32_t rare_item_index_1 = -1;
    int32_t rare_item_index_2 = -1;
    bool is_buy_unique = false;
    bool is_buy_rare_1 = false;
    bool is_buy_rare_2 = false;
    bool is_buy_free = false;
    int32_t shop_index = -1;
    engine::DateTime End_Date;
    engine::TimeSpan Remain_Span;

    engine::Ref<PopupFade> buy_check_panel;
    engine::Ref<engine::Button> buy_button;
    engine::Ref<engine::Button> package_btn, special_btn;
    std::shared_ptr<engine::Sprite> btn_on, btn_off;
    engine::Ref<engine::GameObject> package_scroll_view, special_scroll_view;
    engine::Ref<engine::RectTransform> package_content, special_content;
    engine::Ref<engine::Button> daily_package_btn;
    engine::Ref<engine::GameObject> daily_soldout;
    std::array<engine::Ref<engine::Text>, 3> item_names;
    std::array<engine::Ref<engine::Image>, 3> item_images;
    std::array<engine::Ref<engine::GameObject>, 3> item_soldouts;
    std::array<engine::Ref<engine::Text>, 3> summon_titles, summon_details;
    engine::Ref<engine::Text> remain_time, my_ruby;

    void Load_Info();
    void Init_Panel(bool first, bool packageTab);
    void Click_Category(bool packageTab);
    void Open_Buy_Check(int32_t offer);
    void Buy_Item();
    void Buy_Daily_Package();
    void After_Daily_Ads_Pack();
    void Close_Panel();
    void Remain_Time();
    void Event_Remain_Repeat();

    // True while a remaining-time repeat runs (one at most, however often the screen redraws).
    bool RemainTimerRunning() const { return remainLabel_ && remainLabel_->TimerRunning(); }
    int32_t remainTimerStarts = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool& BoughtFlag(int32_t offer);
    engine::Ref<RemainTimeLabel> remainLabel_;
    bool buying_ = false;
};
