#include "app/screen_tour.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "app/client_run.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "game/account/options/option_manager.h"
#include "game/account/record/player_info.h"
#include "game/castle/screens/castle_hero_special_manager.h"
#include "game/castle/screens/castle_replay_special_manager.h"
#include "game/castle/world/castle_manager.h"
#include "game/castle/world/castle_mini_map.h"
#include "game/events/event_manager.h"
#include "game/events/event_mode_manager.h"
#include "game/events/event_new_manager.h"
#include "game/events/event_pvp_manager.h"
#include "game/events/event_shop_manager.h"
#include "game/events/event_tap_panel_manger.h"
#include "game/events/sub_story_panel_manager.h"
#include "game/events/tax_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/items/ability_manager.h"
#include "game/items/character_select_manager.h"
#include "game/items/combine_hero_panel.h"
#include "game/items/inventory.h"
#include "game/items/item_slot.h"
#include "game/items/level_up_multi_manager.h"
#include "game/lobby/chapter_select_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby_core/notice_reward_manager.h"
#include "game/lobby_core/tap_manager.h"
#include "game/shop/buy_box_result_panel.h"
#include "game/shop/diamond_shop_manager.h"
#include "game/shop/notice_reward_nametag.h"
#include "game/shop/shop_manager.h"
#include "game/social/friend_manager.h"
#include "game/social/plaza/square_manager.h"
#include "game/social/pvp_panels.h"
#include "game/social/raid_manager.h"
#include "game/social/ranking_manager.h"

namespace {

using Fault = engine::ScreenCheck::Fault;

// Game seconds the look of a scene that moves on by itself must stand still to be taken again.
constexpr float kPassingStill = 0.1f;
constexpr float kPassingRetake = 0.25f;
// The lobby's page of content modes, whose tabs are panels of their own.
constexpr int32_t kModesPage = 4;
// The least chapter progress the raid lobby opens to.
constexpr int32_t kRaidProgress = 60;
// How many rounds deep the tour looks for popups made by the screens it opened.
constexpr int32_t kPopupRounds = 3;

std::string ActiveScene() {
    return engine::SceneManager::GetActiveScene().name();
}

// The texts of the current language's table, read once a tour.
std::set<std::string>& TableTextCache() {
    static std::set<std::string> texts;
    return texts;
}
const std::set<std::string>& TableTexts() {
    std::set<std::string>& texts = TableTextCache();
    if (!texts.empty()) return texts;
    LocalizationService* service = MonoSingleton<LocalizationService>::Instance();
    const std::optional<std::vector<std::string>> keys = LocalizationService::GetLocalizationKeys();
    if (!service || !keys) return texts;
    for (const std::string& key : *keys) texts.insert(service->GetTextByKey(key));
    return texts;
}

// Whether a text that reads like its object's name is a text for a player all the same: one of the
// language table's texts (the scene builders label controls from the tables by their names, a "Claim"
// button reads "Claim"), or one made with a number ("Level 3").
bool FromTable(const engine::GameObject&, std::string_view shown) {
    if (std::any_of(shown.begin(), shown.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
    return TableTexts().count(std::string(shown)) > 0;
}

// The popup on top of the scene's popup stack, if any.
const engine::GameObject* TopOfStack() {
    const PopupManager* manager = PopupManager::instance;
    if (!manager) return nullptr;
    for (auto it = manager->stacks.rbegin(); it != manager->stacks.rend(); ++it) {
        if (const PopupFade* popup = it->get()) return popup->gameObject();
    }
    return nullptr;
}

// Closes at once the popups opened since the stack held `depth` (the popup a screen opened, and what it
// opened in turn: a notice), so that the next screen starts from the scene as it was.
void CloseDownTo(size_t depth) {
    for (int32_t guard = 0; guard < 64; ++guard) {
        PopupManager* manager = PopupManager::instance;
        if (!manager || manager->stacks.size() <= depth) return;
        PopupFade* top = manager->stacks.back().get();
        if (!top) {
            manager->stacks.pop_back();
            continue;
        }
        top->close = true;
        top->FastClose();
        if (top->gameObject()->activeSelf()) top->gameObject()->SetActive(false);
    }
}

// Opens `popup` the way the game does where a screen fills it as it opens, so that it is taken as a
// player sees it: the friend window loads its first list, the castle's story list lists a placed hero's
// stories, and the castle's story dialogue plays a story (a replay of a placed hero's first one, which
// changes nothing). False for a popup the game opens as it is.
bool OpenThroughItsScreen(PopupFade* popup) {
    for (Friend_Manager* friends : engine::FindObjectsOfType<Friend_Manager>(true)) {
        if (friends->friend_panel.get() != popup) continue;
        friends->Open_Friend_Panel();
        return true;
    }
    for (CastleReplaySpecialManager* list : engine::FindObjectsOfType<CastleReplaySpecialManager>(true)) {
        if (list->replaySpecialPanle.get() != popup || !CastleManager::instance) continue;
        const CastleHeroSpecialManager* special = CastleManager::instance->castleHeroSpecialManager.get();
        const int32_t hero = special ? special->GetHeroMarkHeroIdx(0) : -1;
        if (hero < 0) return false;
        list->OnPanel(hero);
        return popup->gameObject()->activeSelf();
    }
    for (CastleHeroSpecialManager* special : engine::FindObjectsOfType<CastleHeroSpecialManager>(true)) {
        if (special->myPanel.get() != popup) continue;
        CastleReplaySpecialManager* replay =
            CastleManager::instance ? CastleManager::instance->replaySpecialManager.get() : nullptr;
        if (!replay) return false;
        for (int32_t mark = 0; mark < static_cast<int32_t>(special->heroMarks.size()); ++mark) {
            const int32_t hero = special->GetHeroMarkHeroIdx(mark);
            if (hero < 0) continue;
            // The hero's story list, and in it the replay of its first story (hero 0's list starts at its
            // second).
            replay->OnPanel(hero);
            replay->TouchButton(hero == 0 ? 1 : 0);
            if (popup->gameObject()->activeSelf()) return true;
        }
        return false;
    }
    return false;
}

// Opens `popup` through its screen's opener where that screen fills it as it opens (the tax panel from
// the player's progress and heroes, the diamond shop's balance from the player's diamonds), as the game
// shows it; false for a popup opened plainly.
bool OpenThroughItsOpener(PopupFade& popup) {
    for (Diamond_Shop_Manager* shop : engine::FindObjectsOfType<Diamond_Shop_Manager>(true)) {
        if (shop->shop_panel.get() != &popup) continue;
        shop->Open_Shop();
        return popup.gameObject()->activeSelf();
    }
    for (TaxManager* tax : engine::FindObjectsOfType<TaxManager>(true)) {
        if (tax->taxPanel.get() != &popup) continue;
        tax->OpenPanel();
        return popup.gameObject()->activeSelf();
    }
    for (Raid_Manager* raid : engine::FindObjectsOfType<Raid_Manager>(true)) {
        if (raid->raid_panel.get() != &popup) continue;
        // The raid lobby opens to a player past the first chapter's third stage: the tour's new player
        // has that progress for the opening and its own again after.
        PlayerInfo* player = PlayerInfo::instance;
        if (!player) return false;
        const int32_t progress = player->Record().chapter_clear;
        player->SetChapterClear(std::max(progress, kRaidProgress));
        raid->Open_Raid_Panel2();
        player->SetChapterClear(progress);
        return popup.gameObject()->activeSelf();
    }
    return false;
}

// The first key of the player's bag (an item a box could have given), or -1.
int32_t FirstBagItem() {
    const PlayerInfo* player = PlayerInfo::instance;
    return player && !player->Record().invenItems.empty() ? player->Record().invenItems.begin()->first : -1;
}

// Opens the lobby's `popup` through the operation that fills it as the game shows it, where that
// operation only shows (a result of a draw, a reward, a confirmation or a picker, drawn from what the
// player holds); returns what puts the lobby back after it, or nothing for another popup.
std::optional<std::function<void()>> OpenWithWhatItShows(LobbyManager& lobby, PopupFade& popup) {
    // The box's result shows the first item of the bag, as a gold box's draw of it does.
    if (BuyBoxResultPanel* box = lobby.buyBoxResultPanel.get(); box && box->panel.get() == &popup) {
        if (FirstBagItem() < 0) return std::nullopt;
        box->InitPanel(1, 0, FirstBagItem());
        // Taken as the player sees it once the box's opening has played: the item named, the next box and
        // the exit offered.
        box->Anim_End();
        const engine::Ref<BuyBoxResultPanel> ref(box);
        return [ref] {
            if (ref) ref->CloseResultPanel();
        };
    }
    // The hero box's result shows the active hero come as its tokens (a hero the player has).
    if (ShopManager* shop = lobby.shopManager.get(); shop && shop->result_hero_panel_parent.get() == &popup) {
        const PlayerInfo* player = PlayerInfo::instance;
        if (!player) return std::nullopt;
        shop->Open_Result_Hero_Panel(1, 2, player->Record().currentHeroIdx + 1);
        const engine::Ref<ShopManager> ref(shop);
        return [ref] {
            if (ref) ref->CloseHeroResultPanel();
            if (LobbyManager* back = LobbyManager::instance) back->Lobby_Canvas_Active(true);
        };
    }
    // The chapter's hero picker lists the player's heroes, as the chapter panel's hero button opens it.
    if (Chapter_Select_Manager* chapters = lobby.chapterSelectManager.get();
        chapters && chapters->character_select_parent.get() == &popup) {
        chapters->Open_Character_Select();
        return [] {};
    }
    // A season's name tag reward shows the first name tag.
    if (Notice_Reward_NameTag* tags = lobby.notice_reward_nametag.get();
        tags && tags->notice_nametag_panel.get() == &popup) {
        const DataManager* data = DataManager::instance;
        if (!data || data->nameTagInfo.empty()) return std::nullopt;
        tags->Open_Reward_Panel_NameTag(0, data->nameTagInfo.begin()->first);
        return [] {};
    }
    // The event shop's confirmation asks about its first good, as that good's buy button opens it.
    if (Event_Shop_Manager* goods = Event_Shop_Manager::instance;
        goods && goods->Buy_Confirm_Panel.get() == &popup) {
        goods->Open_Confirm_Panel(1);
        return [] {};
    }
    // The option change opens on the item the equipment page shows: the first worn item, as a tap on its
    // slot and the option change button open it.
    if (Inventory* bag = lobby.inven.get(); bag && bag->itemOptionChangePanelParent.get() == &popup) {
        for (const engine::Ref<ItemSlot>& slot : bag->equipSlots) {
            if (!slot || slot->invenIdx < 0) continue;
            bag->OnTouchEquipSlot(*slot, static_cast<int32_t>(&slot - bag->equipSlots.data()));
            bag->TouchItemOptionChangeButton();
            return [] {};
        }
        return std::nullopt;
    }
    // A talent's result shows the first talent risen to its next level, as its level-up shows it; the
    // several talents' result the first three risen by one, as a multiple level-up shows them.
    if (AbilityManager* talents = AbilityManager::instance; talents && talents->popupFade.get() == &popup) {
        const PlayerInfo* player = PlayerInfo::instance;
        if (!player || player->Record().userAbilityLevelInfo.empty()) return std::nullopt;
        talents->ShowResult(0, player->Record().userAbilityLevelInfo[0] + 1);
        return [] {};
    }
    for (Level_Up_Multi_Manager* multi : engine::FindObjectsOfType<Level_Up_Multi_Manager>(true)) {
        if (multi->ability_result_panel.get() != &popup) continue;
        const PlayerInfo* player = PlayerInfo::instance;
        if (!player) return std::nullopt;
        multi->ability_before_levels = player->Record().userAbilityLevelInfo;
        std::vector<int32_t> risen = player->Record().userAbilityLevelInfo;
        for (size_t a = 0; a < risen.size() && a < 3; ++a) ++risen[a];
        multi->ShowAbilityResults(risen);
        const engine::Ref<Level_Up_Multi_Manager> ref(multi);
        return [ref] {
            if (ref && PlayerInfo::instance)
                ref->ability_before_levels = PlayerInfo::instance->Record().userAbilityLevelInfo;
        };
    }
    // The new players' board and its follow-up show their first day's reward, as that day's claim does.
    if (Event_New_Manager* board = Event_New_Manager::instance;
        board && (board->reward_panel.get() == &popup || board->attend_reward_panel.get() == &popup)) {
        const bool followUp = board->attend_reward_panel.get() == &popup;
        board->ShowDayReward(followUp ? Event_New_Manager::kNewDays + 1 : 1, followUp);
        return [] {};
    }
    // The tower's weapon error names the tower the active hero's weapon does not enter, as the tower's
    // start shows it.
    if (lobby.topWeaponErrorPanel.get() == &popup) {
        const PlayerInfo* player = PlayerInfo::instance;
        if (!player || player->Record().playerAttackType < 1 || player->Record().playerAttackType > 3)
            return std::nullopt;
        lobby.LoadStage_Top(player->Record().playerAttackType % 3 + 1);
        return [] {};
    }
    return std::nullopt;
}

// Opens `popup` as the game opens it where the game fills it while opening it (the chapter select fills
// its stages from the player's progress), so that its screen shows what a player sees; returns what puts
// the screen under it back once it is closed, or nothing when the popup is opened as it stands.
std::optional<std::function<void()>> OpenAsTheGameDoes(PopupFade& popup) {
    // A notice opens with its message (the one an unreachable server shows), in every scene.
    if (PopupManager* popups = PopupManager::instance; popups && popups->notice_panel.get() == &popup) {
        LocalizationService* texts = MonoSingleton<LocalizationService>::Instance();
        popups->Open_Notice_Panel(texts ? texts->GetTextByKey("Server_Error_Restart") : "");
        return [] {};
    }
    // A material's notice opens on a material: the first scroll, as a tap on a scroll in a list shows it.
    if (PopupManager* popups = PopupManager::instance;
        popups && popups->notice_material_panel.get() == &popup) {
        popups->Open_Notice_Panel_Material(0, 1, "1");
        return [] {};
    }
    // The castle's map opens by the minimap's button, which marks the player and the heroes in its
    // rooms; its close gives the minimap back.
    for (CastleMiniMap* map : engine::FindObjectsOfType<CastleMiniMap>(true)) {
        if (map->castleMap.get() != &popup) continue;
        map->OpenMap();
        const engine::Ref<CastleMiniMap> ref(map);
        return [ref] {
            if (ref) ref->CloseMap();
        };
    }
    // The plaza's hero detail is of a seated player's hero picked by a tap: the player's own, the one
    // seat the tour is sure of.
    for (SquareManager* plaza : engine::FindObjectsOfType<SquareManager>(true)) {
        if (plaza->heroInfoDetailPanel.get() != &popup || !PlayerInfo::instance) continue;
        plaza->SetSelectedUserInfo(PlayerInfo::instance->Record().userNickname);
        plaza->OpenSelectedHeroInfoDetail();
        return [] {};
    }
    LobbyManager* lobby = LobbyManager::instance;
    if (!lobby) return std::nullopt;
    if (Chapter_Select_Manager* chapters = lobby->chapterSelectManager.get();
        chapters && chapters->chapter_panel.get() == &popup) {
        chapters->Open_Chapter_Panel();
        return [] {
            if (LobbyManager* back = LobbyManager::instance) back->Lobby_Canvas_Active(true);
        };
    }
    // The reward popup opens showing a reward: as a mail's claim of 1,000 gold shows it (a display only).
    if (Notice_Reward_Manager* rewards = lobby->notice_reward_manager.get();
        rewards && rewards->notice_reward_panel.get() == &popup) {
        rewards->Open_Reward_Panel_Mail(1, 1000);
        return [] {};
    }
    // The side story's window loads its event, which fills its missions, as the lobby's button does.
    if (SubStoryPanelManager* story = popup.gameObject()->GetComponent<SubStoryPanelManager>()) {
        popup.FastOpen();
        story->OpenPanel(true);
        return [] {};
    }
    // The tower ranking opens on its first tower, its page loaded from the backend.
    if (Ranking_Manager* towers = Ranking_Manager::instance;
        towers && towers->ranking_panel.get() == &popup) {
        towers->Open_Ranking_Panel();
        return [] {};
    }
    // The hero's detail opens with its story shown (and the story's close button in place of its open),
    // and its skill panel on the hero's unique skill: both of the hero the hero page shows (the active
    // one, as the page opens on it).
    if (CharacterSelectManager* heroes = lobby->characterSelectManager.get();
        heroes && (heroes->heroDetailPanel.get() == &popup || heroes->skillPanel.get() == &popup)) {
        if (const PlayerInfo* player = PlayerInfo::instance)
            heroes->TouchCharacterButton(player->Record().currentHeroIdx);
        if (heroes->heroDetailPanel.get() == &popup) {
            heroes->ShowHeroDetail();
        } else {
            heroes->Open_Skill_Panel(1);
        }
        return [] {};
    }
    // A hero's unlock from its tokens reveals the hero the hero page shows (the active one here).
    if (CharacterSelectManager* heroes = lobby->characterSelectManager.get();
        heroes && heroes->combine_hero_panel.get() == &popup && heroes->combine_hero) {
        if (const PlayerInfo* player = PlayerInfo::instance)
            heroes->TouchCharacterButton(player->Record().currentHeroIdx);
        popup.FastOpen();
        heroes->combine_hero->Init_Combine_Hero();
        const engine::Ref<CharacterSelectManager> ref(heroes);
        return [ref] {
            if (ref) ref->Close_Combine_Panel();
        };
    }
    return OpenWithWhatItShows(*lobby, popup);
}

// Opens `popup` by pressing the button that opens it, where that button fills it as it opens (the package
// shop, the season pass, the golden carriage and the mystic cube make their screens inside the popup on
// their first press, and the arena's windows load their lists, so that the popup opened by itself is an
// empty frame); whether `popup` is such a popup.
bool PressItsButton(const PopupFade& popup) {
    // The arena page's buttons load what their windows list (the ranking, the season's rewards, the rules).
    for (Event_PVP_Manager* pvp : engine::FindObjectsOfType<Event_PVP_Manager>(true)) {
        const std::pair<const PopupFade*, void (Event_PVP_Manager::*)()> kArena[] = {
            {pvp->ranker_parent.get(), &Event_PVP_Manager::Open_Ranker_Panel},
            {pvp->reward_parent.get(), &Event_PVP_Manager::Open_Reward_Panel},
            {pvp->description_parent.get(), &Event_PVP_Manager::Open_Description_Panel},
        };
        for (const auto& [opened, open] : kArena) {
            if (opened != &popup) continue;
            (pvp->*open)();
            return true;
        }
    }
    const LobbyManager* lobby = LobbyManager::instance;
    if (!lobby) return false;
    const ShopManager* shop = lobby->shopManager.get();
    const std::pair<const PopupFade*, const engine::GameObject*> kOpeners[] = {
        {lobby->package_shop_parent.get(), lobby->package_shop_btn.get()},
        {lobby->crownpass_parent.get(), lobby->crownpass_button.get()},
        {lobby->gold_carriage_parent.get(), lobby->golden_carriage_button.get()},
        {shop ? shop->mystic_parent.get() : nullptr, lobby->mystic_cube_button.get()},
    };
    for (const auto& [opened, opener] : kOpeners) {
        if (opened != &popup || !opener) continue;
        engine::Button* button = opener->GetComponent<engine::Button>();
        if (!button) return false;
        button->Press();
        return true;
    }
    return false;
}

size_t StackDepth() {
    return PopupManager::instance ? PopupManager::instance->stacks.size() : 0;
}

// The screens of one scene, each fault given once.
class SceneScreens {
public:
    SceneScreens(const ScreenTour::Shot& shot, int32_t& count) : shot_(shot), count_(count) {}

    void Take(const std::string& name, const engine::GameObject* top) {
        std::string unique = name;
        for (int32_t n = 2; !names_.insert(unique).second; ++n) unique = name + "_" + std::to_string(n);
        last_.clear();
        ScreenTour::Screen screen{unique, true, {}};
        for (Fault& fault : engine::ScreenCheck::Check(top, FromTable)) {
            const std::string key = fault.path + "\n" + fault.what;
            if (!seen_.insert(key).second) continue;
            last_.push_back(key);
            screen.faults.push_back(std::move(fault));
        }
        shot_(screen);
        ++count_;
    }
    // Takes the screen taken last again, in its place (the same name, its faults found anew).
    void Retake(const std::string& name, const engine::GameObject* top) {
        for (const std::string& key : last_) seen_.erase(key);
        names_.erase(name);
        --count_;
        Take(name, top);
    }

private:
    const ScreenTour::Shot& shot_;
    int32_t& count_;
    std::set<std::string> names_;
    std::set<std::string> seen_;
    std::vector<std::string> last_;
};

// Opens `popup` the way the game does where a screen fills it before it opens: the event-mode start
// panel and its hero picker are opened by the tower tab's start (the start panel shown for the first
// tower, then its hero button, which fills the picker). Whether `popup` is such a popup.
bool OpenThroughTheTowerTab(const PopupFade* popup) {
    for (Event_Mode_Manager* start : engine::FindObjectsOfType<Event_Mode_Manager>(true)) {
        const bool picker = popup == start->character_select_panel.get();
        if (!picker && popup != start->start_panel.get()) continue;
        start->Character_Select_Top(0);
        if (picker) start->Open_Character_Select();
        return true;
    }
    return false;
}

// Opens the arena's roster of a ranked player as a player does: the ranking window, its page loaded from
// the backend, then a tap on its first row, whose player's heroes the roster loads in turn. Whether
// `popup` is that roster.
bool OpenThroughARankingRow(PopupFade* popup, const ScreenTour::Step& step) {
    for (Event_PVP_Manager* pvp : engine::FindObjectsOfType<Event_PVP_Manager>(true)) {
        if (pvp->ranker_info_parent.get() != popup) continue;
        const engine::Ref<PopupFade> roster(popup);
        pvp->Open_Ranker_Panel();
        ScreenTour::Settle(step);
        if (PVP_Ranker_Manager* list = pvp->ranker_manager.get()) {
            for (const engine::Ref<PVP_Ranking_Panel>& row : list->ranking_panels) {
                if (!row || !row->gameObject()->activeInHierarchy()) continue;
                row->Open_Ranker();
                ScreenTour::Settle(step);
                break;
            }
        }
        if (roster && !roster->gameObject()->activeSelf()) roster->FastOpen();
        return true;
    }
    return false;
}

// Opens each popup of the scene's stack that is closed now, with the panels it lies in, takes its screen
// and closes it again.
bool VisitPopupsOnce(const std::string& scene, const ScreenTour::Step& step, SceneScreens& screens,
                     const ScreenTour::Log& log, std::vector<engine::Ref<PopupFade>>& visited);

void VisitPopups(const std::string& scene, const ScreenTour::Step& step, SceneScreens& screens,
                 const ScreenTour::Log& log, std::vector<engine::Ref<PopupFade>>& visited) {
    // A screen a button makes as it opens brings popups of its own (the package shop's confirmation):
    // they are visited in a further round, up to a few rounds deep.
    for (int32_t round = 0; round < kPopupRounds; ++round) {
        if (!VisitPopupsOnce(scene, step, screens, log, visited)) return;
    }
}

// One round of VisitPopups over the popups not visited yet; whether there were any and the scene stayed.
bool VisitPopupsOnce(const std::string& scene, const ScreenTour::Step& step, SceneScreens& screens,
                     const ScreenTour::Log& log, std::vector<engine::Ref<PopupFade>>& visited) {
    std::vector<std::pair<std::string, engine::Ref<PopupFade>>> popups;
    for (PopupFade* popup : engine::FindObjectsOfType<PopupFade>(true)) {
        if (popup->gameObject()->activeSelf()) continue;
        // A popup kept across scene changes (the scene flow's own) is one screen, taken in the first
        // scene.
        const bool seen = std::any_of(visited.begin(), visited.end(),
                                      [popup](const engine::Ref<PopupFade>& v) { return v.get() == popup; });
        if (seen) continue;
        visited.emplace_back(popup);
        popups.emplace_back(engine::ScreenCheck::PathOf(popup->gameObject()), engine::Ref<PopupFade>(popup));
    }
    std::sort(popups.begin(), popups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [path, ref] : popups) {
        PopupFade* popup = ref.get();
        if (!popup || ActiveScene() != scene || popup->gameObject()->activeSelf()) continue;
        const size_t depth = StackDepth();
        // The panels it lies in open first (a popup of the popup), then the popup.
        std::vector<engine::Ref<PopupFade>> opened;
        std::vector<engine::Ref<engine::GameObject>> shown;
        std::vector<engine::GameObject*> chain;
        for (engine::Transform* t = popup->transform(); t; t = t->parent()) chain.push_back(t->gameObject());
        std::reverse(chain.begin(), chain.end());
        std::optional<std::function<void()>> putBack;
        if (OpenThroughItsScreen(popup)) {
            opened.emplace_back(popup);
        } else if (OpenThroughTheTowerTab(popup) || OpenThroughARankingRow(popup, step)) {
            chain.clear();
        }
        for (engine::GameObject* go : chain) {
            if (go->activeSelf()) continue;
            if (PopupFade* fade = go->GetComponent<PopupFade>()) {
                if (PressItsButton(*fade)) {
                    // The button's screen may open the popup a moment later (after its reply).
                    ScreenTour::Settle(step);
                    if (!go->activeSelf()) fade->FastOpen();
                } else {
                    if (fade == popup) putBack = OpenAsTheGameDoes(*fade);
                    // An opener that found nothing to show leaves it to open as it stands.
                    if ((!putBack && !OpenThroughItsOpener(*fade)) || !go->activeSelf()) fade->FastOpen();
                }
                opened.emplace_back(fade);
            } else {
                go->SetActive(true);
                shown.emplace_back(go);
            }
        }
        ScreenTour::Settle(step);
        if (ActiveScene() != scene) {
            log("screens: opening " + path + " left the scene " + scene);
            return false;
        }
        screens.Take(scene + "_" + ClientRun::ScreenWord(popup->gameObject()->name), TopOfStack());
        for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
            if (PopupFade* fade = it->get()) {
                fade->close = true;
                fade->FastClose();
                if (fade->gameObject()->activeSelf()) fade->gameObject()->SetActive(false);
            }
        }
        CloseDownTo(depth);
        if (putBack) (*putBack)();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            if (engine::GameObject* go = it->get()) go->SetActive(false);
        }
        if (PopupManager* manager = PopupManager::instance) manager->close = true;
        step();
    }
    return !popups.empty() && ActiveScene() == scene;
}

// The lobby's pages, one per tab, the home page last again.
void VisitPages(const ScreenTour::Step& step, SceneScreens& screens) {
    TapManager* tabs = TapManager::instance;
    if (!tabs) return;
    const int32_t home = tabs->currentTap;
    for (int32_t page = 0; page < TapManager::tapCount && page < static_cast<int32_t>(tabs->taps.size());
         ++page) {
        if (page == home || !tabs->taps[page]) continue;
        const std::string tab = tabs->taps[page]->gameObject()->name;
        const size_t depth = StackDepth();
        tabs->MoveTap(page);
        ScreenTour::Settle(step);
        screens.Take(ActiveScene() + "_" + ClientRun::ScreenWord(tab), TopOfStack());
        CloseDownTo(depth);
        if (!TapManager::instance) return;
    }
    // The content-mode page's own tabs (adventure, tower, raid, PvP), each a panel of the page.
    const LobbyManager* lobby = LobbyManager::instance;
    if (EventTapPanelManger* modes = lobby ? lobby->eventTapPanelManger.get() : nullptr) {
        tabs->MoveTap(kModesPage);
        ScreenTour::Settle(step);
        for (int32_t t = 0; t < EventTapPanelManger::kTabs; ++t) {
            const engine::GameObject* panel = modes->eventTapPanels[static_cast<size_t>(t)].get();
            if (!panel) continue;
            const size_t depth = StackDepth();
            modes->TouchCategoryButton(t);
            ScreenTour::Settle(step);
            screens.Take(ActiveScene() + "_Modes_" + ClientRun::ScreenWord(panel->name), TopOfStack());
            CloseDownTo(depth);
            if (!TapManager::instance || !LobbyManager::instance) return;
        }
    }
    tabs->MoveTap(home);
    ScreenTour::Settle(step);
}

// Presses the button named `name` among the children of `parent`; whether there was one to press.
bool PressChild(const engine::Transform* parent, std::string_view name) {
    const engine::Transform* child = parent ? parent->Find(name) : nullptr;
    engine::Button* button = child ? child->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return false;
    button->Press();
    return true;
}

// The options window on each of its tabs, opened by its button as a player opens it (it is shown through
// its canvas group, not the popup stack), then closed by its own close button.
void VisitOptions(const ScreenTour::Step& step, SceneScreens& screens) {
    for (OptionManager* options : engine::FindObjectsOfType<OptionManager>(true)) {
        const engine::Ref<OptionManager> ref(options);
        if (!options->gameObject()->activeInHierarchy()) continue;
        if (!PressChild(options->transform()->parent(), "Options Button")) continue;
        ScreenTour::Settle(step);
        for (int32_t tab = 0; tab < 3 && ref; ++tab) {
            ref->TouchOptionButton(tab);
            ScreenTour::Settle(step);
            if (!ref) return;
            screens.Take(ActiveScene() + "_Options_Tab_" + std::to_string(tab), ref->gameObject());
        }
        if (!ref) return;
        ref->TouchOptionButton(0);
        PressChild(ref->transform(), "Close Button");
        ScreenTour::Settle(step);
    }
}

// The event window on each of its categories (the gifts, the special event, the draw or bingo, the cube
// missions), each a panel of the window.
void VisitEventWindow(const ScreenTour::Step& step, SceneScreens& screens) {
    for (Event_Manager* hub : engine::FindObjectsOfType<Event_Manager>()) {
        const engine::Ref<Event_Manager> ref(hub);
        for (int32_t c = 0; c < Event_Manager::kCategories; ++c) {
            if (!ref || !ref->event_popup) return;
            const engine::GameObject* entry = ref->event_btn_objs[static_cast<size_t>(c)].get();
            const size_t depth = StackDepth();
            ref->Open_Event_Panel(c);
            ScreenTour::Settle(step);
            if (!ref || !ref->event_popup) return;
            screens.Take(
                ActiveScene() + "_Event_Window_" + ClientRun::ScreenWord(entry ? entry->name : "Category"),
                TopOfStack());
            CloseDownTo(depth);
            step();
        }
    }
}

// What the lobby's launch of a mode writes into the record before it loads the mode's scene, where the
// record holds no choice yet: an adventure stage is entered with its mode and level chosen (the first
// mode at its first level), as the adventure's start panel chooses them.
void ChooseAsTheLaunchDoes(const std::string& scene) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (scene == "Event_Stage" && player->Record().selectedEventDifficulty < 0) {
        player->SelectGameMode(1);
        player->SelectEventDifficulty(0);
    }
}

// Changes to the named scene through the scene flow where it has a number, else at once; whether it
// became the active scene and its loading ended.
bool Enter(const std::string& scene, const ScreenTour::Step& step) {
    const auto& numbered = ScenesManager::SceneNames();
    const auto it = std::find(numbered.begin(), numbered.end(), scene);
    ChooseAsTheLaunchDoes(scene);
    if (ScenesManager::instance && it != numbered.end()) {
        ScenesManager::instance->LoadScene(static_cast<int32_t>(it - numbered.begin()));
    } else {
        // Outside a frame the scene replaces the loaded one at once.
        return engine::SceneManager::LoadScene(scene) && ActiveScene() == scene;
    }
    for (float waited = 0.0f; waited < ScreenTour::kLongestLoad;
         waited += engine::Time::unscaledDeltaTime()) {
        step();
        const bool loading = ScenesManager::instance && ScenesManager::instance->isLoading;
        if (ActiveScene() == scene && !loading) return true;
    }
    return false;
}

void VisitScene(const std::string& scene, const ScreenTour::Step& step, const ScreenTour::Shot& shot,
                const ScreenTour::Log& log, int32_t& count, std::vector<engine::Ref<PopupFade>>& visited) {
    SceneScreens screens(shot, count);
    const auto& numbered = ScenesManager::SceneNames();
    if (std::find(numbered.begin(), numbered.end(), scene) == numbered.end() && scene != "Lobby") {
        // A scene without a number may move on by itself (the first scene, the loading scene): it is
        // taken as it arrives, and again each time its look has stood still for a moment while it stays.
        screens.Take(scene, TopOfStack());
        uint64_t look = engine::ScreenCheck::Look();
        float still = 0.0f;
        bool retaken = false;
        float sinceTaken = 0.0f;
        for (float waited = 0.0f;
             waited < ScreenTour::kLongestSettle && still < ScreenTour::kSettleSeconds;) {
            step();
            if (ActiveScene() != scene) break;
            const float dt = engine::Time::unscaledDeltaTime();
            waited += dt;
            const uint64_t now = engine::ScreenCheck::Look();
            const bool stood = still >= kPassingStill;
            still = now == look ? still + dt : 0.0f;
            look = now;
            sinceTaken += dt;
            // A progress screen never stands still: it is taken again every little while, so that the
            // last picture shows it as it was just before it moved on.
            if ((!stood && still >= kPassingStill) || sinceTaken >= kPassingRetake) {
                screens.Retake(scene, TopOfStack());
                retaken = true;
                sinceTaken = 0.0f;
            }
        }
        if (ActiveScene() != scene) {
            if (!retaken) log("screens: the scene " + scene + " moved on to " + ActiveScene() + " at once");
            return;
        }
    } else {
        ScreenTour::Settle(step);
        if (ActiveScene() != scene) {
            log("screens: the scene " + scene + " moved on to " + ActiveScene() + " by itself");
            return;
        }
        screens.Take(scene, TopOfStack());
    }
    if (scene == "Lobby") {
        VisitPages(step, screens);
        VisitEventWindow(step, screens);
    }
    VisitOptions(step, screens);
    VisitPopups(scene, step, screens, log, visited);
}

}  // namespace

void ScreenTour::Settle(const Step& step) {
    const std::string scene = ActiveScene();
    uint64_t look = engine::ScreenCheck::Look();
    float still = 0.0f;
    for (float waited = 0.0f; waited < kLongestSettle && still < kSettleSeconds;) {
        step();
        const float dt = engine::Time::unscaledDeltaTime();
        waited += dt;
        if (ActiveScene() != scene) return;
        const uint64_t now = engine::ScreenCheck::Look();
        still = now == look ? still + dt : 0.0f;
        look = now;
    }
}

int32_t ScreenTour::Visit(const Step& step, const Shot& shot, const Log& log) {
    int32_t count = 0;
    TableTextCache().clear();
    if (PopupManager* manager = PopupManager::instance) manager->CloseAllFast(true);
    const std::string start = ActiveScene();
    std::string names;
    for (const std::string& scene : engine::SceneManager::SceneNames())
        names += (names.empty() ? "" : " ") + scene;
    log("screens: scenes " + names);
    std::vector<engine::Ref<PopupFade>> visited;
    VisitScene(start, step, shot, log, count, visited);
    for (const std::string& scene : engine::SceneManager::SceneNames()) {
        if (scene == start) continue;
        if (!Enter(scene, step)) {
            log("screens: the scene " + scene + " did not open (the client is in " + ActiveScene() + ")");
            shot(Screen{scene, false, {Fault{scene, "the scene does not open"}}});
            ++count;
            continue;
        }
        VisitScene(scene, step, shot, log, count, visited);
    }
    return count;
}
