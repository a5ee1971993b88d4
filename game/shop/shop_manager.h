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
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/backend_api/records/box_draw_reply.h"
#include "game/foundation/popups/popup_fade.h"

class BuyBoxResultPanel;
class Box_Hero_Result_Panel;

// The lobby shop on page 0: five category pages (0 boxes, 1 ruby, 2 gold, 3 diamond, 4 pick-up hero),
// the box page with its key and card buttons and the three advertisement boxes with their cool-downs,
// the daily goods, and every purchase for ruby, keys and summon cards. Each purchase tests the price
// it knows against the record, sends one request and, only on the success code, takes the price off
// the record's copy, counts the missions and opens the result.
class ShopManager : public engine::Behaviour {
public:
    // Box art of the purchase panel and the advertisement-box cool-downs.
    static constexpr int32_t kGoldAdsHours = 24;
    static constexpr int32_t kRubyAdsHours = 72;
    static constexpr int32_t kHeroAdsHours = 168;
    static constexpr const char* kHeroResultPath = "Lobby/Box Hero Result Panel";
    static constexpr const char* kMysticCubePath = "Lobby/Mystic_Cube_Panel_New";

    // ---- pages ----
    engine::Ref<engine::Text> boxText, rubyText, goldText, diaText, heroText;
    engine::Ref<engine::GameObject> box_panel, ruby_panel, gold_panel, dia_panel, hero_panel;
    int32_t now_panel = 0;
    // The category page shown last.
    int32_t currentCategory = 0;
    std::array<engine::Ref<engine::GameObject>, 2> boxButtons_gold, boxButtons_ruby, boxButtons_card;
    std::array<engine::Ref<engine::Text>, 3> keyCountTexts;
    std::array<engine::Ref<engine::GameObject>, 3> shop_ads;
    engine::Ref<engine::GameObject> pickup_panel, hero_new_mark;
    engine::Ref<engine::Text> pickup_title, pickup_remain;
    engine::DateTime pickup_event_end{2023, 6, 1, 6, 0, 0};
    engine::Ref<engine::GameObject> new_item_obj, new_item_package_1, new_item_package_2, new_item_block_1,
        new_item_block_2;
    engine::Ref<engine::Text> new_item_remain;
    // The box page's fitter: its layout is rebuilt once the strip has been shown or hidden.
    engine::Ref<engine::ContentSizeFitter> box_panel_fitter;
    engine::DateTime new_item_package_end{2023, 1, 16, 6, 0, 0};
    engine::TimeSpan remain_span;
    engine::Ref<engine::Button> daily_ruby, daily_dia;
    engine::Ref<engine::GameObject> daily_ruby_block, daily_dia_block;
    engine::Ref<engine::Text> daily_ruby_remain, daily_dia_remain;
    engine::Ref<engine::Button> diaOneButton;
    engine::Ref<engine::GameObject> diaOneSoldOut;
    engine::Ref<engine::Text> diaOneDailyText;
    std::array<engine::Ref<engine::Button>, 5> diaButtons;
    engine::Ref<engine::GameObject> dia_shop_btn;
    engine::Ref<engine::GameObject> mystic_cube_manager;
    engine::Ref<PopupFade> mystic_parent;

    // ---- purchases ----
    int32_t boxIndex = -1;
    int32_t pickup_hero_index = 0;
    int32_t gold_index = 0;
    // The gold page's six offers: the rubies each costs and the gold it gives.
    static constexpr std::array<int32_t, 6> kGoldOfferRuby{50, 100, 250, 500, 1000, 3000};
    static constexpr std::array<int32_t, 6> kGoldOfferGold{8000, 20000, 55000, 120000, 280000, 1000000};
    // The hero the pick-up offers summon (the pick-up panel's title names it).
    static constexpr int32_t kPickupHero = 21;
    engine::Ref<PopupFade> buyBoxPanel;
    engine::Ref<engine::Text> boxPriceText;
    // The box's name and what it can give, by its box art.
    engine::Ref<engine::Text> boxTitleText, boxContentsText;
    engine::Ref<engine::Image> goodsImage, boxImage;
    std::array<std::shared_ptr<engine::Sprite>, 5> boxSprites;
    engine::Ref<engine::GameObject> buy_10_mark;
    engine::Ref<engine::GameObject> buy_Key_10_btn;
    engine::Ref<engine::Image> goodsImage_10;
    engine::Ref<engine::GameObject> buy_Ads, buy_Free;
    engine::Ref<engine::Button> buy_Ads_btn;
    engine::Ref<engine::Text> buy_Ads_text;
    engine::Ref<engine::Image> product_image;
    engine::Ref<engine::Text> product_text, product_price;
    engine::Ref<engine::Button> energy_ads_btn;
    engine::Ref<engine::GameObject> energy_ads_ok, energy_ads_no, energyFreeBtn;
    std::array<bool, 3> is_ads_ok{false, false, false};
    std::array<engine::Ref<engine::Text>, 3> ads_remain_times;
    engine::DateTime Now_Date, ads_gold_ok_Date, ads_ruby_ok_Date, ads_hero_ok_Date;
    engine::TimeSpan Remain_Span_Gold, Remain_Span_Ruby, Remain_Span_Hero;
    engine::Ref<BuyBoxResultPanel> buyBoxResulPanel;
    engine::Ref<Box_Hero_Result_Panel> result_hero_panel;
    engine::Ref<PopupFade> result_hero_panel_parent;
    // Times the energy popup was asked for (the lobby's launches open it when energy is short).
    int32_t energyBarTouches = 0;

    // ---- screen ----
    void Tap_Category(int32_t category);
    void TouchBox();
    void TouchRubyBar();
    void TouchGoldBar();
    void TouchDiamondBar();
    void InitShopBox();
    void Set_Daily_Goods();
    void Set_Daily_Time();
    void Open_Mystic_Cube();
    // Steps the cube screen back from the current season to season `offeredIn` (1 the first), once the
    // cube screen has been made.
    void MysticCubeStepBack(int32_t offeredIn);
    void Close_Mystic_Cube();
    void Play_Sound_Click();
    // The next daily reset of the shop's goods after `serverZoneNow` (UTC + 9 h): 06:00 of the same day
    // before six in the morning, else 06:00 of the next day.
    static engine::DateTime NextDailyReset(const engine::DateTime& serverZoneNow);

    // ---- purchases ----
    void Set_Buy_Box(int32_t offer);
    void Set_Buy_Box_Pickup(int32_t hero);
    void Set_Buy_Box_Pickup_10(int32_t hero);
    void TouchBuyBoxButton();
    void TouchBuyBoxButton(int32_t box_kind);
    void TouchBuyBoxButton_Key_10();
    void TouchBuyBoxButton_Ads();
    void Set_Buy_Gold(int32_t offer);
    void Buy_Gold_Server();
    void TouchEnergyBar();
    void TouchBuyEnergyButton(int32_t way);
    void BuyHero_Type_Server(int32_t weapon_type);
    void BuyHero_Type_10_Server(int32_t weapon_type);
    // An advertisement's box or summon was granted: `drawn` is what it drew.
    void Ads_Ends(int32_t type, const BoxDrawReply& drawn);
    void Set_Ads_Time();
    void Invoke_Remain_Time_Gold();
    void Invoke_Remain_Time_Ruby();
    void Invoke_Remain_Time_Hero();
    // `drawn`: the summon's reply, whose tokens or ten heroes the panel shows.
    void Open_Result_Hero_Panel(int32_t box_type, int32_t result_kind, int32_t hero,
                                const BoxDrawReply& drawn = {});
    // The back key's close route of the hero result panel's popup.
    void CloseHeroResultPanel();

protected:
    void Awake() override;
    // The box page and the first-enable set-up run once the scene has given the shop its references.
    void Start() override;
    void OnDestroy() override;

private:
    void FirstEnable();
    void BuyBox_Server(int32_t kind, bool rebuy);
    void BuyBox10_Server();
    void BuyBox10_Key_Server(bool rubyKeys);
    void BuyEnergy_Server();
    void BuyDiamondOne_Server();
    // The hero boxes: one and ten for ruby, for summon cards, and of the pick-up hero.
    void BuyBoxHero_Server();
    void BuyBoxHero_Card_Server();
    void BuyBoxHero10_Server();
    void BuyBoxHero10_Card_Server();
    void BuyBoxHero_Pickup_Server(int32_t hero);
    void BuyBoxHero_Pickup_10_Server(int32_t hero);
    // The single and ten hero draws: the request to send, the ruby or cards they cost, and whether the
    // golden carriage's ruby label follows.
    enum class HeroDraw : int32_t { Ruby = 0, Card = 1, Pickup = 2, Type = 3 };
    void BuyHeroSingle(HeroDraw draw, int32_t argument);
    void BuyHeroTen(HeroDraw draw, int32_t argument);
    void AfterHeroDebit(HeroDraw draw);

    void Remain_Time_Tick(int32_t box);
    engine::Routine AdsClock(int32_t box);
    engine::DateTime AdsEnd(int32_t box) const;
    void WriteAdsLabel(int32_t box, engine::TimeSpan span);

    static void Notice(const char* key);
    static void RubyLack();
    static void ServerError();
    static void ClosePopup();
    static bool Flag(int32_t index);
    static bool Flag2(int32_t index);
    static bool PackageFlag(int32_t index);
    static void MissionDaily();
    static void MissionWeekly();

    std::array<engine::CoroutineHandle, 3> adsClocks_;
};
