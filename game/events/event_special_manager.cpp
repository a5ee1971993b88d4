/*
 * Runs the special event's attendance rows, prize wheel and token shop. A claim, a spin and a
 * purchase follow one pattern: check the player record, ask the backend, and on OK refresh the
 * display and open the reward popup. The wheel decides nothing: the backend names the prize,
 * RouletteSpin works out a motion that ends on that prize's slot, and Spin draws it frame by
 * frame. isEndRouletteAni is false while the wheel turns and bars a new spin. Days and shop rows
 * count from 0 here and are sent to the backend plus one.
 */
#include "game/events/event_special_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/text/string_util.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_special.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_hooks.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/lobby_screen_hooks.h"
#include "game/lobby_core/notice_reward_manager.h"

Event_Special_Manager* Event_Special_Manager::instance = nullptr;

namespace {
// A spin that has not stopped after this many frames is stopped on its prize (it cannot happen with a
// frame time above zero; it keeps a stalled clock from holding the wheel for ever).
constexpr int32_t kMaxSpinSteps = 200000;
constexpr int32_t kChromaAtlas = 19;

std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}
void Notice(const std::string& text) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(text);
}
void Show(const engine::Ref<engine::GameObject>& target, bool on) {
    if (target) target->SetActive(on);
}
Notice_Reward_Manager* RewardPopup() {
    return LobbyRootHooks::rewardPopup();
}
bool Entry(const std::vector<bool>& list, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() && list[static_cast<size_t>(i)];
}
int32_t Season() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server ? server->event_special_season : 0;
}
// fmod keeps the sign of its input, hence the added turn: -30 becomes 330, and 750 becomes 30.
float Wrap(float angle) {
    float a = std::fmod(angle, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a;
}
std::string HeroLastName(int32_t hero) {
    const DataManager* data = DataManager::instance;
    if (!data) return std::string();
    const auto it = data->heroInfo.find(hero);
    return it == data->heroInfo.end() ? std::string() : it->second.heroLastName;
}
std::string ScrollName(int32_t kind) {
    const DataManager* data = DataManager::instance;
    if (!data) return std::string();
    const auto it = data->scrollInfo.find(kind);
    return it == data->scrollInfo.end() ? std::string() : it->second.scrollName;
}
}  // namespace

// ---- the wheel ----

std::array<float, RouletteSpin::kSlots> RouletteSpin::SlotAngles() {
    // Slot 0 sits at 90 degrees and the rest follow at equal steps. The division is on integers,
    // so the slot count has to divide 360 for even spacing round the wheel.
    std::array<float, kSlots> angles{};
    for (int32_t i = 0; i < kSlots; ++i)
        angles[static_cast<size_t>(i)] = static_cast<float>((90 + i * (360 / kSlots)) % 360);
    return angles;
}

// Resets the whole spin state, since one object serves spin after spin. The stop slot is fixed
// here from the prize; the final braking starts at the slot six further on.
void RouletteSpin::Begin(int32_t kind, float startAngle, float startPreAngle) {
    indexAngle = SlotAngles();
    z = Wrap(startAngle);
    preAngle = startPreAngle;
    speed = kStartSpeed;
    phase = 1;
    steps = 0;
    stopSlot = StopSlotOf(kind);
    passSlot = (stopSlot + 6) % kSlots;
    stopped = false;
    ticks = 0;
    lowestSpeed.fill(kStartSpeed);
}

// Moves at the speed held before this frame's slowing, and hands back the start and the distance
// so the caller can tell what the turn swept over.
void RouletteSpin::Turn(float dt, float& from, float& travel) {
    from = z;
    travel = speed * dt;
    z = Wrap(z + travel);
}

bool RouletteSpin::TurnTowards(float dt, float target) {
    float from = 0.0f;
    float travel = 0.0f;
    Turn(dt, from, travel);
    // How far ahead of the wheel the target lay before the turn.
    const float ahead = Wrap(target - from);
    // Measuring the distance ahead works across the 0 seam: from 350 with a travel of 20, a target
    // at 5 lies 15 ahead and counts as crossed.
    return ahead <= travel;
}

void RouletteSpin::TickCheck() {
    // At most one tick per turn. The mark moves on by 36, not to the wheel's angle: with the mark
    // at 90, a wheel at 130 ticks and leaves it at 126.
    if (std::fabs(z - preAngle) > 36.0f) {
        preAngle = std::fmod(preAngle + 36.0f, 360.0f);
        ++ticks;
    }
}

// Advances one frame through three phases: a run counted in frames, a glide to the pass slot, then
// braking to the stop angle. Each phase turns first and slows afterwards, down to a floor of 500,
// 300 and 20, so the wheel keeps moving until the phase's end condition is met.
void RouletteSpin::Step(float dt, const std::function<float()>& offset) {
    if (stopped) return;
    const auto note = [this] {
        lowestSpeed[static_cast<size_t>(phase)] = std::min(lowestSpeed[static_cast<size_t>(phase)], speed);
    };
    if (phase == 1) {
        float from = 0.0f;
        float travel = 0.0f;
        Turn(dt, from, travel);
        speed = std::max(speed - 300.0f * dt, 500.0f);
        note();
        ++steps;
        TickCheck();
        if (steps >= kPhaseOneSteps) phase = 2;
        return;
    }
    if (phase == 2) {
        const float target = indexAngle[static_cast<size_t>(passSlot)];
        const bool crossed = TurnTowards(dt, target);
        speed = std::max(speed - 200.0f * dt, 300.0f);
        note();
        TickCheck();
        // Coming within 10 degrees ends the glide, but a turn can jump that window: 300 a second
        // over a 0.1 second frame is 30 degrees. The crossing test catches this, and also the 0
        // seam, where the plain difference is near 360.
        if (!crossed && std::fabs(z - target) >= 10.0f) return;
        speed = 300.0f;
        // The offset is drawn once, on entering phase 3, so the target stays put while the wheel
        // brakes.
        stopAngle = Wrap(indexAngle[static_cast<size_t>(stopSlot)] + (offset ? offset() : 0.0f));
        phase = 3;
    }
    // Phase 3 (also run in the frame that entered it).
    const bool crossed = TurnTowards(dt, stopAngle);
    speed = std::max(speed - 350.0f * dt, 20.0f);
    note();
    TickCheck();
    // Inside 7 degrees the wheel rests where it is; if it jumped past, it is set back on the stop
    // angle. With Spin's offset of up to 5 either way, it rests less than 12 degrees from the
    // slot's own angle.
    if (std::fabs(z - stopAngle) < 7.0f) {
        stopped = true;
    } else if (crossed) {
        z = stopAngle;
        stopped = true;
    }
}

// ---- rows ----

void Event_Special_Panel::InitAttendencePanel() {
    // With 2 days claimed and 4 logins, rows 0 and 1 are covered, row 2 can be pressed, row 3 has
    // the frame effect but no active button, and row 4 has neither.
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    const int32_t d = panelIdx;
    const int32_t c = player->Record().special_login_clear;
    const int32_t n = player->Record().special_login_cnt;
    const bool claimed = d < c;
    const bool claimable = d == c && d < n;
    const bool reached = d < n && !claimed;
    Show(blockImage, claimed);
    if (myButton) myButton->interactable = claimable;
    if (myAnimator) myAnimator->SetEnabled(claimable);
    Show(frameEffect, claimable || (reached && c < d));
}

void Event_Special_Panel::InitShopPanel() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (player && Entry(player->Record().special_shop_flags, panelIdx)) {
        Show(blockImage, true);
        if (myButton) myButton->interactable = false;
        transform()->SetAsLastSibling();
    }
    const std::string name = Event_Special_Manager::ShopName(panelIdx, Season());
    // An empty name leaves the text already on the label.
    if (shopNameText && !name.empty()) shopNameText->text = name;
}

void Event_Special_Panel::GetAttendanceReward() {
    if (SoundManager::instance) SoundManager::instance->PlayClick();
    if (event_special_manager) event_special_manager->GetAttendanceReward_Server(panelIdx);
}

void Event_Special_Panel::BuyItem() {
    if (SoundManager::instance) SoundManager::instance->PlayClick();
    // Just remembers the row; the purchase waits for TouchCheckPanelBuyButton.
    if (event_special_manager) event_special_manager->selecedShopItmeIdx = panelIdx;
}

// ---- the panel ----

void Event_Special_Manager::Awake() {
    // The shared reward popup shows this page's token picture in the token rows.
    if (engine::ClaimInstance(instance, this))
        LobbyScreenHooks::eventTokenSprite.Set(this, [this] { return event_token_sprite; });
    PopupHooks::specialRouletteRuns.Set(this, [this] { return !isEndRouletteAni; });
    indexAngle = RouletteSpin::SlotAngles();
    for (auto& label : buyRemainTexts) {
        if (label) label->text = Text("Shop_Speical_Box_Remain") + " 1";
    }
    preRouletteAngle = 0.0f;
    const int32_t season = Season();
    static constexpr int32_t kChromaSprites[] = {50, 51, 54, 55, 58, 59, 62, 63, 64, 65};
    // Ten seasons index ten sprites: season 13 takes entry 2, which is 54. The range check also
    // keeps the index inside the table; other seasons leave the picture alone.
    if (season >= 11 && season <= 20 && chromaImage && AtlasManager::instance) {
        chromaImage->sprite =
            AtlasManager::instance->GetSpriteFromAtlas(kChromaAtlas, kChromaSprites[season - 11]);
    }
}

void Event_Special_Manager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    // The hooked functions capture this, so they have to be cleared before the page is gone.
    PopupHooks::specialRouletteRuns.Clear(this);
    LobbyScreenHooks::eventTokenSprite.Clear(this);
}

void Event_Special_Manager::OpenPanel(const std::string& remainText) {
    TouchCategory(0);
    UpdateTokenUI();
    SetAttendancePanels();
    if (remain_time) remain_time->text = remainText;
    const PlayerInfo* player = PlayerInfo::instance;
    // The description opens by itself until the first day has been claimed.
    if (player && player->Record().special_login_clear == 0 && descriptionPanel) descriptionPanel->FastOpen();
}

void Event_Special_Manager::TouchCategory(int32_t page) {
    if (page == 2) {
        if (shop_content) shop_content->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
        InitShopPanel();
    } else if (page == 0 && attend_content) {
        attend_content->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
    for (size_t i = 0; i < innerPanels.size(); ++i) Show(innerPanels[i], static_cast<int32_t>(i) == page);
}

void Event_Special_Manager::UpdateTokenUI() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (tokenText) tokenText->text = std::to_string(player->Record().special_token);
    if (tokenLimitText) {
        tokenLimitText->text = engine::Concat({"(", std::to_string(player->Record().special_token_daily),
                                               " / ", std::to_string(kDailyCap), ")"});
        if (player->Record().special_token_daily > 99)
            tokenLimitText->color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    }
}

void Event_Special_Manager::SetAttendancePanels() {
    for (auto& row : attendancePanels) {
        if (row) row->InitAttendencePanel();
    }
}

void Event_Special_Manager::InitShopPanel() {
    for (int32_t row = 0; row < kLimitedRows; ++row) InitShopPanel_One(row);
}

void Event_Special_Manager::InitShopPanel_One(int32_t row) {
    for (auto& panel : shopPanels) {
        // Matches by panelIdx, not by place in the array, so the panels may stand in any order.
        if (panel && panel->panelIdx == row) panel->InitShopPanel();
    }
}

void Event_Special_Manager::GetAttendanceReward_Server(int32_t day) {
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameSpecial* server = ServerFunctionGameSpecial::Running();
    // Days are claimed strictly in order: with 3 claimed, only day 3 passes, and it is sent as 4.
    if (!player || !server || day != player->Record().special_login_clear) return;
    engine::Ref<Event_Special_Manager> self(this);
    server->Special_Event_Attend(player->Record().userID, day + 1, [self, day](const EventBoxReply& reply) {
        if (!self) return;
        const std::string& code = reply.msg;
        if (code == "OK") {
            // The count has to rise before the rows are redrawn, because they read it to find the
            // claimable one.
            if (PlayerInfo* p = PlayerInfo::instance) p->CountSpecialLoginClear();
            self->UpdateTokenUI();
            self->SetAttendancePanels();
            // The hero days' row shows the hero the reply credited.
            if (Notice_Reward_Manager* popup = RewardPopup())
                popup->Open_Reward_Panel_Event(0, day, reply.event_box_item_index);
        } else if (code != "NO") {
            Notice(Text("Lobby_ServerError_Detail"));
        }
    });
}

float Event_Special_Manager::WheelZ() const {
    return lastSpin.z;
}

void Event_Special_Manager::StartRoulette() {
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameSpecial* server = ServerFunctionGameSpecial::Running();
    if (!player || !server || !isEndRouletteAni) return;
    if (player->Record().special_token < kSpinCost) return Notice(Text("Special_Token_Lack"));
    for (auto& effect : rouletteFrameEffects) Show(effect, false);
    for (auto& effect : rouletteEffects) Show(effect, false);
    // isEndRouletteAni changes only once an OK answer is in, so until then the disabled button is
    // what holds off a second press.
    if (rouletteButton) rouletteButton->interactable = false;
    engine::Ref<Event_Special_Manager> self(this);
    server->Special_Roulette(player->Record().userID, [self](const ServerCallback& reply) {
        if (!self) return;
        if (reply.msg == "OK") {
            self->UpdateTokenUI();
            self->isEndRouletteAni = false;
            self->StartCoroutine(self->Spin(reply.idx, reply.value));
            return;
        }
        // A refused or failed spin gives the button back, so the wheel can be tried again.
        if (self->rouletteButton) self->rouletteButton->interactable = true;
        Notice(Text(reply.msg == "NO" ? "Special_Token_Lack" : "Lobby_ServerError_Detail"));
    });
}

engine::Routine Event_Special_Manager::Spin(int32_t kind, int32_t amount) {
    // WheelZ is read before Begin overwrites lastSpin, so the wheel starts where it last came to
    // rest.
    lastSpin.Begin(kind, WheelZ(), preRouletteAngle);
    const auto offset = [] { return engine::Random::Range(-5.0f, 5.0f); };
    lastSpin.Step(engine::Time::deltaTime(), offset);
    for (int32_t frame = 0; !lastSpin.stopped; ++frame) {
        tempSpeed = lastSpin.speed;
        if (rouletteRectT) rouletteRectT->SetLocalEulerAngles(rotateAngle * lastSpin.z);
        // Two ticks in one frame make one sound, as the count is cleared after playing.
        if (SoundManager::instance && lastSpin.ticks > 0) {
            SoundManager::instance->PlayItemOptionChange();
            lastSpin.ticks = 0;
        }
        if (frame >= kMaxSpinSteps) {
            lastSpin.z = lastSpin.indexAngle[static_cast<size_t>(lastSpin.stopSlot)];
            break;
        }
        co_await engine::NextFrame();
        lastSpin.Step(engine::Time::deltaTime(), offset);
    }
    // Needed after the frame limit, which leaves the loop with stopped still false.
    lastSpin.stopped = true;
    tempSpeed = lastSpin.speed;
    if (rouletteRectT) rouletteRectT->SetLocalEulerAngles(rotateAngle * lastSpin.z);
    const size_t s = static_cast<size_t>(lastSpin.stopSlot);
    // The next spin's tick mark starts 18 below the slot's nominal angle, 72 for a slot at 90,
    // whatever offset the wheel rests at.
    preRouletteAngle = indexAngle[s] - 18.0f;
    co_await engine::WaitForSeconds(0.1f);
    Show(rouletteFrameEffects[s], true);
    Show(rouletteEffects[s], true);
    co_await engine::WaitForSeconds(0.25f);
    // The button and the flag come back together, after the effects have had their moment; the
    // effects stay lit until the next spin starts.
    if (rouletteButton) rouletteButton->interactable = true;
    isEndRouletteAni = true;
    if (Notice_Reward_Manager* popup = RewardPopup()) popup->Open_Reward_Panel_Event(1, kind, amount);
}

// ---- the shop ----

int32_t Event_Special_Manager::PriceOf(int32_t row) {
    // A price of 0 means not for sale: Buy_Event_Shop turns such a row away before anything is
    // sent.
    switch (row) {
        case 0:
        case 1:
            return 500;
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            return 300;
        case 7:
        case 10:
            return 200;
        case 8:
            return 100;
        case 9:
            return 400;
        case 100:
        case 101:
            return 30;
        case 102:
            return 20;
        case 103:
            return 50;
        default:
            return 0;
    }
}

std::string Event_Special_Manager::ShopName(int32_t row, int32_t season) {
    static constexpr int32_t kHeroA[] = {7, 6, 8, 10, 11, 3, 12, 16, 9, 2, 14, 15, 17, 20, 18, 21, 19, 1};
    static constexpr int32_t kHeroB[] = {13, 4, 5, 0};
    switch (row) {
        case 0:
            // Season 3 is entry 0, so season 5 picks hero 8 here. The two tables hold 18 and 4
            // entries, which is why the limits are 20 and 6; extend a table and its limit
            // together.
            if (season < 3 || season > 20) return std::string();
            return HeroLastName(kHeroA[season - 3]) + " " + Text("Chroma");
        case 1:
            if (season < 3 || season > 6) return std::string();
            return HeroLastName(kHeroB[season - 3]) + " " + Text("Chroma");
        case 2:
        case 3:
        case 4:
            // Rows 2 to 4 name scroll kinds 9 to 11; row 5 follows with 12.
            return ScrollName(row + 7);
        case 5:
            return ScrollName(12);
        case 6:
            return Text("Item_Grade_4") + " " + Text("Lobby_Equip_Token");
        case 7:
            return Text("Item_Grade_3") + " " + Text("Lobby_Equip_Token");
        case 8:
            return Text("Item_Grade_0") + " " + Text("Lobby_Equip_Token");
        default:
            return std::string();
    }
}

void Event_Special_Manager::TouchCheckPanelBuyButton() {
    if (selecedShopItmeIdx == -1) return;
    const int32_t row = selecedShopItmeIdx;
    // Cleared before buying, so a second press finds -1 and sends nothing.
    selecedShopItmeIdx = -1;
    Buy_Event_Shop(row);
}

void Event_Special_Manager::Buy_Event_Shop(int32_t row) {
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameSpecial* server = ServerFunctionGameSpecial::Running();
    if (!player || !server) return;
    const int32_t price = PriceOf(row);
    if (price == 0) return;
    // A limited row already bought ends the call without a message.
    if (row < kLimitedRows && Entry(player->Record().special_shop_flags, row)) return;
    if (player->Record().special_token < price) return Notice(Text("Special_Token_Lack"));
    engine::Ref<Event_Special_Manager> self(this);
    server->Special_Event_Shop(player->Record().userID, row + 1, [self, row](const EventBoxReply& reply) {
        if (!self) return;
        const std::string& code = reply.msg;
        if (code == "OK") {
            // The row shows the goods the reply handed out.
            if (Notice_Reward_Manager* popup = RewardPopup())
                popup->Open_Reward_Panel_Event(2, row, reply.event_box_item_index);
            self->UpdateTokenUI();
            if (row <= 99) self->InitShopPanel_One(row);
        } else if (code == "NO") {
            Notice(Text("Special_Token_Lack"));
        } else if (code != "HERO") {
            // Reached for codes other than OK, NO and HERO; a HERO answer gets no message here.
            Notice(Text("Lobby_ServerError_Detail"));
        }
    });
}
