// The multi level-up panel for items, heroes and talents: the proposed target, its price from the running
// totals of the level tables, the requests and what a confirmed one changes.
#include "game/items/level_up_multi_manager.h"

#include <algorithm>

#include "engine/core/instance_slot.h"
#include "engine/text/format.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/server_function_game_growth.h"
#include "game/backend_api/server_function_game_items.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/ability_manager.h"
#include "game/items/ability_multi_result_panel.h"
#include "game/items/character_select_manager.h"
#include "game/items/growth_ui.h"
#include "game/items/inventory.h"
#include "game/items/item_rules.h"
#include "game/items/lobby_item_pages.h"
#include "game/lobby_core/mission_progress.h"

Level_Up_Multi_Manager* Level_Up_Multi_Manager::instance = nullptr;

namespace {

constexpr int32_t kHeroMaxLevel = 65;
constexpr int32_t kItemDaily = 3, kHeroDaily = 4, kTalentDaily = 5;
// The two mission lists number their entries differently: heroes are 4 in the daily list and 6 in
// the achievement list, talents 5 and 4. Only items have the same index, 3, in both.
constexpr int32_t kItemAchieve = 3, kTalentAchieve = 4, kHeroAchieve = 6;
constexpr size_t kMultiClosedFlag = 2;
constexpr float kGrey = 0.5f;

Inventory* Page() {
    return LobbyItemPages::inventory();
}

CharacterSelectManager* HeroPage() {
    return LobbyItemPages::characterSelect();
}

// Wraps a design table as a lookup from level to running totals, so the price code needn't know
// which table it reads. A null table or a level without a row gives no value rather than 0, which
// would read as a free level. The lookup keeps only the pointer, so the table must outlive it.
Level_Up_Multi_Manager::TotalsAt LevelTable(const std::map<int32_t, UpgradeItemInfo>* table) {
    return [table](int32_t level) -> std::optional<Level_Up_Multi_Manager::Totals> {
        if (!table) return std::nullopt;
        const auto row = table->find(level);
        if (row == table->end()) return std::nullopt;
        return Level_Up_Multi_Manager::Totals{row->second.accumulated_Gold, row->second.accumulated_Scroll};
    };
}

std::string LevelText(int32_t level) {
    return "Lv. " + std::to_string(level);
}

}  // namespace

void Level_Up_Multi_Manager::Awake() {
    engine::ClaimInstance(instance, this);
}

void Level_Up_Multi_Manager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void Level_Up_Multi_Manager::Start() {
    firstRunDone_ = true;
    if (!Closed()) return;
    // This changes only the colour of the buttons. Each opening method asks Closed again, and that
    // check is what refuses to open the panel.
    for (const auto& button : {item_multi_btn, hero_multi_btn, ability_multi_btn}) {
        if (button) button->color = engine::Color(kGrey, kGrey, kGrey, 1.0f);
    }
}

// Without a server object, or with a flag list too short to hold this flag, the feature counts as
// open. The size test must come before the index.
bool Level_Up_Multi_Manager::Closed() const {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && kMultiClosedFlag < server->serverFlags_2.size() &&
           server->serverFlags_2[kMultiClosedFlag];
}

// The tables hold running totals, so the price of several levels is one subtraction: with 300 gold
// at level 5 and 1000 at level 8, going from 5 to 8 costs 700. Both rows must exist or there is no
// price. A negative difference becomes 0, so a price never pays out.
std::optional<Level_Up_Multi_Manager::Totals> Level_Up_Multi_Manager::PriceBetween(const TotalsAt& totals,
                                                                                   int32_t current,
                                                                                   int32_t target) {
    const std::optional<Totals> from = totals(current);
    const std::optional<Totals> to = totals(target);
    if (!from || !to) return std::nullopt;
    return Totals{std::max<int64_t>(0, to->gold - from->gold),
                  std::max<int64_t>(0, to->scrolls - from->scrolls)};
}

// Finds the highest level whose totals are covered by what is held plus what the current level
// already cost. With 500 gold held, 300 at level 5, and 600 and 900 at levels 6 and 7, the sum of
// 800 covers 6 but not 7, so the result is 6 if the scrolls suffice too. No value means that no
// level can be bought, or that the current level has no row.
std::optional<int32_t> Level_Up_Multi_Manager::HighestAffordable(const TotalsAt& totals, int32_t current,
                                                                 int32_t maximum, int64_t gold,
                                                                 int64_t scrolls) {
    const std::optional<Totals> paid = totals(current);
    if (!paid) return std::nullopt;
    std::optional<int32_t> best;
    for (int32_t level = current + 1; level <= maximum; ++level) {
        const std::optional<Totals> row = totals(level);
        // A gap in the table is skipped and the scan goes on, so a later row can still win, but a
        // level without a row is never proposed.
        if (!row) continue;
        if (gold + paid->gold >= row->gold && scrolls + paid->scrolls >= row->scrolls) best = level;
    }
    return best;
}

// Item and hero levels are read live from the player record, so after a confirmed request the new
// level is returned at once. The talent total is kept in the panel itself and must be updated
// there. A missing player, item or hero gives 0.
int32_t Level_Up_Multi_Manager::CurrentLevel() const {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return 0;
    if (multi_type == 0) {
        const InvenItem* item = player->Item(selected_index);
        return item ? item->itemLv : 0;
    }
    if (multi_type == 1) {
        const userHeroInfo* hero = player->Hero(selected_index);
        return hero ? hero->heroLevel : 0;
    }
    return now_ability_level;
}

// Index into the player's scroll counts: an item uses its own type, a hero 0. The value -1 means
// that no scroll applies, as for talents, or that the item can't be found.
int32_t Level_Up_Multi_Manager::ScrollKind() const {
    if (multi_type == 0 && PlayerInfo::instance) {
        const InvenItem* item = PlayerInfo::instance->Item(selected_index);
        return item ? item->itemType : -1;
    }
    return multi_type == 1 ? 0 : -1;
}

Level_Up_Multi_Manager::TotalsAt Level_Up_Multi_Manager::Table() const {
    const DataManager* data = DataManager::instance;
    if (multi_type == 0) return LevelTable(data ? &data->upgradeItemInfo : nullptr);
    if (multi_type == 1) return LevelTable(data ? &data->upgradeHeroInfo : nullptr);
    // Talents cost gold alone, so their lookup reports 0 scrolls and the shared price code works
    // for them unchanged.
    return [data](int32_t level) -> std::optional<Totals> {
        if (!data) return std::nullopt;
        const auto row = data->upgradeAbilityInfo.find(level);
        if (row == data->upgradeAbilityInfo.end()) return std::nullopt;
        return Totals{row->second.accumulated_Gold, 0};
    };
}

// ---- opening ----

void Level_Up_Multi_Manager::Open_LevelUp_Multi(int32_t user_item_index) {
    if (Closed()) return growth_ui::Notice("Lobby_Chapter_Maintainance");
    const PlayerInfo* player = PlayerInfo::instance;
    const InvenItem* item = player ? player->Item(user_item_index) : nullptr;
    if (!item) return;
    // The kind and index are set first because CurrentLevel, ScrollKind and Table all depend on
    // them. The texts and images are filled before the level check, but the panel opens only in
    // OpenCommon, so an item at its cap gives just the notice.
    multi_type = 0;
    selected_index = user_item_index;
    growth_ui::SetShown(levelUp_Multi_Material_Obj, true);
    if (DataManager::instance) {
        const auto design = DataManager::instance->itemInfo.find(item->itemIdx);
        if (design != DataManager::instance->itemInfo.end())
            growth_ui::SetText(item_Name, design->second.itemName);
        const auto scroll = DataManager::instance->scrollInfo.find(item->itemType);
        if (scroll != DataManager::instance->scrollInfo.end())
            growth_ui::SetText(levelUp_Multi_Material_Name, scroll->second.scrollName);
    }
    if (item_Image_Back) item_Image_Back->sprite = AtlasManager::Find(3, item->itemGrade);
    if (item_Image) item_Image->sprite = AtlasManager::Find(item->itemGrade > 3 ? 10 : 2, item->itemIdx);
    if (levelUp_Multi_Material_Image)
        levelUp_Multi_Material_Image->sprite = AtlasManager::Find(5, item->itemType);
    const int32_t cap = item_rules::LevelCap(item->itemGrade);
    if (cap > 0) max_level = cap;
    if (item->itemLv >= max_level) return growth_ui::Notice("Upgrade_Lots_Notice");
    OpenCommon(item->itemLv);
}

void Level_Up_Multi_Manager::Open_LevelUp_Multi_Hero(int32_t hero_index) {
    if (Closed()) return growth_ui::Notice("Lobby_Chapter_Maintainance");
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* hero = player ? player->Hero(hero_index) : nullptr;
    const DataManager* data = DataManager::instance;
    // A hero the player doesn't own opens nothing, and neither does one without a design row just
    // below.
    if (!hero || !hero->hasHero || !data) return;
    const auto design = data->heroInfo.find(hero_index);
    if (design == data->heroInfo.end()) return;
    multi_type = 1;
    selected_index = hero_index;
    growth_ui::SetShown(levelUp_Multi_Material_Obj, true);
    growth_ui::SetText(item_Name, design->second.heroFirstName + " " + design->second.heroLastName);
    if (item_Image) item_Image->sprite = AtlasManager::Find(2, 0);
    // For heroes the picture that differs from one to another goes into the background image: by
    // skin when heroSkin is 0 or more, otherwise by hero index.
    if (item_Image_Back) {
        item_Image_Back->sprite =
            hero->heroSkin >= 0 ? AtlasManager::Find(13, hero->heroSkin) : AtlasManager::Find(6, hero_index);
    }
    const auto scroll = data->scrollInfo.find(0);
    if (scroll != data->scrollInfo.end())
        growth_ui::SetText(levelUp_Multi_Material_Name, scroll->second.scrollName);
    if (levelUp_Multi_Material_Image) levelUp_Multi_Material_Image->sprite = AtlasManager::Find(5, 0);
    // Heroes share one cap, while an item's cap follows its grade.
    max_level = kHeroMaxLevel;
    if (hero->heroLevel >= max_level) return growth_ui::Notice("Upgrade_Lots_Notice");
    OpenCommon(hero->heroLevel);
}

void Level_Up_Multi_Manager::Open_LevelUp_Multi_Ability(int32_t total) {
    if (Closed()) return growth_ui::Notice("Lobby_Chapter_Maintainance");
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    multi_type = 2;
    now_ability_level = total;
    growth_ui::SetShown(levelUp_Multi_Material_Obj, false);
    growth_ui::SetText(levelUp_Multi_Material, "");
    growth_ui::SetText(levelUp_Multi_Material_Name, "");
    growth_ui::SetText(item_Name, growth_ui::Text("Lobby_Tap_Talent"));
    if (item_Image) item_Image->sprite = AtlasManager::Find(2, 0);
    if (levelUp_Multi_Material_Image) levelUp_Multi_Material_Image->sprite = AtlasManager::Find(2, 0);
    if (item_Image_Back) item_Image_Back->sprite = ability_image;
    // The talent cap depends on the player's user level, so it is worked out again at each
    // opening.
    max_level = AbilityManager::Cap(player->Record().userLevel);
    if (total >= max_level) return growth_ui::Notice("Upgrade_Lots_Notice");
    // Snapshot of the single talent levels before any request. The reply compares the raised
    // levels with it, both to move the stats and to list what rose.
    ability_before_levels = player->Record().userAbilityLevelInfo;
    OpenCommon(total);
}

// Proposes the highest level the player can pay for, or the next level when none is affordable, so
// that the panel can still show what is lacking. The callers must set multi_type, max_level and
// the index or talent total beforehand.
void Level_Up_Multi_Manager::OpenCommon(int32_t current) {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    growth_ui::SetText(levelUp_Multi_Before_Lv, LevelText(current));
    const int32_t kind = ScrollKind();
    const int64_t scrolls = kind >= 0 ? growth_ui::At(player->Record().userScrollInfo, kind) : 0;
    const std::optional<int32_t> best =
        HighestAffordable(Table(), current, max_level, player->Record().userGold, scrolls);
    target_level = best ? *best : current + 1;
    Redraw();
    if (!best) {
        // Not even one level: the panel shows the next one, its shortage, and no send.
        if (levelUp_btn) levelUp_btn->interactable = false;
        // The colour code tells whether Redraw has already written a red shortage message, which
        // is more precise and is kept. The general notice serves the case where the next level has
        // no price at all.
        if (levelUp_Multi_Ment && levelUp_Multi_Ment->text.find("#F83537") == std::string::npos)
            levelUp_Multi_Ment->text = growth_ui::Text("Upgrade_Lots_Notice");
    }
    if (levelUp_Multi_Panel) levelUp_Multi_Panel->Open();
}

// ---- the target ----

void Level_Up_Multi_Manager::Level_Set_Plus() {
    // The upper end is the cap, not what the player can afford: a target that is too dear can
    // still be viewed, with the send button off.
    if (target_level + 1 > max_level) return;
    ++target_level;
    Redraw();
}

void Level_Up_Multi_Manager::Level_Set_Minus() {
    // The target stays at least one above the current level: at level 10 a target of 12 can drop
    // to 11, but 11 stays.
    if (CurrentLevel() >= target_level - 1) return;
    --target_level;
    Redraw();
}

void Level_Up_Multi_Manager::Set_LevelUp_Multi() {
    Redraw();
}
void Level_Up_Multi_Manager::Set_LevelUp_Multi_Hero() {
    Redraw();
}
void Level_Up_Multi_Manager::Set_LevelUp_Multi_Ability() {
    Redraw();
}

// Brings the price, the texts and the send button in line with target_level for all three kinds,
// so it must run after a change of target, level, gold or scrolls. It also stores price_gold and
// price_material, which the requests later deduct from the player's record.
void Level_Up_Multi_Manager::Redraw() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    const std::optional<Totals> price = PriceBetween(Table(), CurrentLevel(), target_level);
    price_gold = price ? price->gold : 0;
    price_material = price ? price->scrolls : 0;
    // Without a price both amounts are shown as 0, so the missing value itself has to keep the
    // button off.
    bool touchable = price.has_value();
    growth_ui::SetText(levelUp_Multi_After_Lv, LevelText(target_level));
    // The order sets the priority: this plain text goes in first, a gold shortage replaces it, and
    // a scroll shortage replaces that. When both are short, the scroll message is the one that
    // stays.
    growth_ui::SetText(levelUp_Multi_Ment,
                       engine::Format(growth_ui::Text("Upgrade_Lots_Ment"), target_level));
    const std::string goldHeld = growth_ui::Thousands(player->Record().userGold);
    const std::string goldPrice = growth_ui::Thousands(price_gold);
    if (player->Record().userGold < price_gold) {
        touchable = false;
        growth_ui::SetText(levelUp_Multi_Gold, growth_ui::Red(goldHeld) + " / " + goldPrice);
        growth_ui::SetText(levelUp_Multi_Ment, growth_ui::Red(growth_ui::Text("Lobby_Gold_Lack_Detail")));
    } else {
        growth_ui::SetText(levelUp_Multi_Gold, goldHeld + " / " + goldPrice);
    }
    if (multi_type != 2) {
        const int64_t held = growth_ui::At(player->Record().userScrollInfo, ScrollKind());
        const std::string heldText = growth_ui::Thousands(held);
        const std::string priceText = growth_ui::Thousands(price_material);
        if (held < price_material) {
            touchable = false;
            growth_ui::SetText(levelUp_Multi_Material, growth_ui::Red(heldText) + " / " + priceText);
            growth_ui::SetText(levelUp_Multi_Ment,
                               growth_ui::Red(growth_ui::Text("Lobby_Ingredient_Lack_Detail")));
        } else {
            growth_ui::SetText(levelUp_Multi_Material, heldText + " / " + priceText);
        }
    }
    if (levelUp_btn) levelUp_btn->interactable = touchable;
}

// At the cap there is no next level to price, so Redraw isn't run and the button must be switched
// off here.
void Level_Up_Multi_Manager::DrawMax() {
    growth_ui::SetText(levelUp_Multi_Before_Lv, LevelText(max_level));
    growth_ui::SetText(levelUp_Multi_Gold, "MAX");
    if (multi_type != 2) growth_ui::SetText(levelUp_Multi_Material, "MAX");
    growth_ui::SetText(levelUp_Multi_Ment, growth_ui::Text("Lobby_HeroSelect_LevelUp_Button_MaxLevel"));
    if (levelUp_btn) levelUp_btn->interactable = false;
}

// Needs the record to hold the new level, gold and scrolls already. The next target is just one
// level up, not the highest affordable one that is proposed on opening.
void Level_Up_Multi_Manager::Update_Info() {
    const int32_t level = CurrentLevel();
    if (level >= max_level) return DrawMax();
    growth_ui::SetText(levelUp_Multi_Before_Lv, LevelText(level));
    target_level = level + 1;
    Redraw();
}
void Level_Up_Multi_Manager::Update_Info_Hero() {
    Update_Info();
}
void Level_Up_Multi_Manager::Update_Info_Ability() {
    Update_Info();
}

// ---- requests ----

void Level_Up_Multi_Manager::LevelUp_Click() {
    if (multi_type == 0) LevelUp_item_Server();
    if (multi_type == 1) LevelUp_item_Server_Hero();
    if (multi_type == 2) LevelUp_item_Server_Ability();
}

// The reply handlers call this before they change anything, so a refused request leaves the record
// as it was. Talents use no scrolls, so a scroll code for them falls through to the general error.
void Level_Up_Multi_Manager::OnFailure(const std::string& code) {
    if (code == "GOLD") return growth_ui::OpenGoldLack();
    if (code == "SCROLL" && multi_type != 2) return growth_ui::Notice("Lobby_Ingredient_Lack_Detail");
    if (code == "MAX") return growth_ui::Notice("Upgrade_Lots_Notice");
    growth_ui::Notice("Lobby_ServerError_Detail");
}

void Level_Up_Multi_Manager::LevelUp_item_Server() {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameItems* server = ServerFunctionGameItems::Running();
    const InvenItem* item = player ? player->Item(selected_index) : nullptr;
    if (!item || !server) return;
    // The request carries a number of levels, not a target: an item at 12 with target 15 sends 3.
    // The level is read afresh, so if it has reached the target in the meantime, nothing is sent
    // and the panel closes.
    const int32_t n = target_level - item->itemLv;
    if (n < 1) {
        growth_ui::Notice("Upgrade_Lots_Notice");
        if (levelUp_Multi_Panel) levelUp_Multi_Panel->Close();
        return;
    }
    // This achievement keeps the highest level reached, not a count: with 30 on record, a target
    // of 35 writes 35, while a target of 25 leaves it alone.
    const bool highest = growth_ui::At(player->Record().userAchieveInfo, kItemAchieve) < target_level;
    // The reply works from these copies because the target, the price or even the chosen item can
    // change on the panel before it arrives.
    const int32_t index = selected_index, from = item->itemLv, target = target_level, type = item->itemType;
    const int64_t gold = price_gold, scrolls = price_material;
    const engine::Ref<Level_Up_Multi_Manager> self(this);
    server->Upgrade_Item_Multi(
        player->Record().userID, index, type, highest, n,
        [self, index, from, target, type, highest, n, gold, scrolls](const std::string& code) {
            // The panel can be gone by the time the reply comes, so the reference is tested before
            // any member is used.
            if (!self) return;
            if (code != "OK") return self->OnFailure(code);
            PlayerInfo* record = PlayerInfo::instance;
            const InvenItem* owned = record ? record->Item(index) : nullptr;
            // The item must still stand where the request found it.
            if (!owned || owned->itemLv != from) return;
            growth_ui::SetShown(self->eff_LevelUp, true);
            if (SoundManager::instance) SoundManager::instance->PlayItemLevelUp();
            record->CountMission(PlayerInfo::Counter::Daily, kItemDaily, 1);
            mission_progress::RecheckDaily();
            if (highest) {
                record->SetMissionCount(PlayerInfo::Counter::Achieve, kItemAchieve, target);
                mission_progress::RecheckAchieve();
            }
            // From here on the record holds the new level, which is why the stat gain below is
            // computed from the copied levels and not from itemLv.
            record->LevelUpItem(index, from, target);
            Inventory* page = Page();
            const bool shownInPopup = page && page->GetSelecedItemInvenIdx() == index;
            if (owned->isEquipped) {
                record->Levelup_Item_Combat(index, n);
                // A worn item's stat slot moves by what its level gained (the item-info popup does it
                // itself when it shows this item).
                const auto design = DataManager::instance
                                        ? DataManager::instance->itemInfo.find(owned->itemIdx)
                                        : std::map<int32_t, ItemInfo>::const_iterator();
                // DataManager must be tested before the iterators are compared: without it, design
                // belongs to no map and the comparison wouldn't be valid.
                if (!shownInPopup && DataManager::instance &&
                    design != DataManager::instance->itemInfo.end()) {
                    // Only the difference is applied: if the value is 120 at the old level and 150
                    // at the new one, the stat moves by 30. The old level's share is already in
                    // the stat.
                    const int64_t gain =
                        static_cast<int64_t>(
                            record->GetItemStatusValue_Raid(owned->itemIdx, owned->itemGrade, target)) -
                        record->GetItemStatusValue_Raid(owned->itemIdx, owned->itemGrade, from);
                    record->SetPlayerStatusItem(design->second.itemStatusType, stat_math::ClampToInt32(gain),
                                                0);
                }
            }
            // The stored price is never below 0, so the clamped amount can be negated without
            // overflowing.
            record->UpdateUserGold(-stat_math::ClampToInt32(gold), true);
            // Only one branch runs, so the scrolls are taken once. UpdateScrollSlot gets a signed
            // change, SpendScrolls a positive amount.
            if (page) {
                page->UpdateScrollSlot(type, -stat_math::ClampToInt32(scrolls));
            } else {
                record->SpendScrolls(type, stat_math::ClampToInt32(scrolls));
            }
            // Comes after the gold and scroll changes because it redraws both from the record,
            // along with the level.
            self->Update_Info();
            if (shownInPopup) page->Set_Item_Info(n);
        });
}

void Level_Up_Multi_Manager::LevelUp_item_Server_Hero() {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameItems* server = ServerFunctionGameItems::Running();
    const userHeroInfo* hero = player ? player->Hero(selected_index) : nullptr;
    const DataManager* data = DataManager::instance;
    // The design row is checked here because at() below would throw for an index that isn't in the
    // table.
    if (!hero || !server || !data || !data->heroInfo.count(selected_index)) return;
    const int32_t n = target_level - hero->heroLevel;
    if (n < 1) {
        growth_ui::Notice("Upgrade_Lots_Notice");
        if (levelUp_Multi_Panel) levelUp_Multi_Panel->Close();
        return;
    }
    const bool highest = growth_ui::At(player->Record().userAchieveInfo, kHeroAchieve) < target_level;
    const int32_t h = selected_index, from = hero->heroLevel, target = target_level;
    const int64_t gold = price_gold, scrolls = price_material;
    const engine::Ref<Level_Up_Multi_Manager> self(this);
    // The backend is given the heroIdx of the design row, while the local record goes by the index
    // h. The 0 takes the place of the item type and is the scroll kind heroes use.
    server->Upgrade_Item_Multi(player->Record().userID, data->heroInfo.at(h).heroIdx, 0, highest, n,
                               [self, h, from, target, highest, n, gold, scrolls](const std::string& code) {
                                   if (!self) return;
                                   if (code != "OK") return self->OnFailure(code);
                                   PlayerInfo* record = PlayerInfo::instance;
                                   const userHeroInfo* owned = record ? record->Hero(h) : nullptr;
                                   // The levels are applied only if the hero still stands where
                                   // the request found it; otherwise the same step could be added
                                   // on top of a level that has already moved.
                                   if (!owned || owned->heroLevel != from) return;
                                   growth_ui::SetShown(self->eff_LevelUp, true);
                                   if (SoundManager::instance) SoundManager::instance->PlayItemLevelUp();
                                   record->CountMission(PlayerInfo::Counter::Daily, kHeroDaily, 1);
                                   mission_progress::RecheckDaily();
                                   if (highest) {
                                       record->SetMissionCount(PlayerInfo::Counter::Achieve, kHeroAchieve,
                                                               target);
                                       mission_progress::RecheckAchieve();
                                   }
                                   // Level by level, so that each level gained adds its combat step and every
                                   // milestone passed on the way applies its bonus.
                                   for (int32_t level = from + 1; level <= target; ++level) {
                                       // From 10 to 13 the loop runs three times, for 11, 12 and
                                       // 13. The level is raised first because the two calls after
                                       // it get only the hero's index, not the level reached.
                                       record->RaiseHeroLevel(h);
                                       record->Levelup_Hero_Combat(h);
                                       record->UpdateHeroUnlock(h);
                                   }
                                   // Runs once all levels are in, and before the page and the hero
                                   // view are refreshed.
                                   record->SetHeroStatusBasic();
                                   if (Inventory* page = Page()) page->SetEquipmentPanelTexts(false);
                                   CharacterSelectManager* heroes = HeroPage();
                                   if (heroes) heroes->SetCharacterInfo();
                                   record->UpdateUserGold(-stat_math::ClampToInt32(gold), true);
                                   if (Inventory* page = Page()) {
                                       page->UpdateScrollSlot(0, -stat_math::ClampToInt32(scrolls));
                                   } else {
                                       record->SpendScrolls(0, stat_math::ClampToInt32(scrolls));
                                   }
                                   self->Update_Info_Hero();
                                   if (heroes) heroes->Set_Hero_Info(n);
                               });
}

// Lists the talents that rose, one row each, and opens the result panel. With levels 3, 5, 2
// before and 4, 5, 4 now, the first talent fills row 0 and the third fills row 1; the second is
// skipped. At most nine talents are looked at.
void Level_Up_Multi_Manager::ShowAbilityResults(const std::vector<int32_t>& levels) {
    int32_t r = 0;
    for (int32_t a = 0; a < static_cast<int32_t>(levels.size()) && a < 9; ++a) {
        const int32_t old = growth_ui::At(ability_before_levels, a);
        if (levels[a] <= old) continue;
        // Rows are kept and reused between requests, and a new one is made only when more talents
        // rose than there are rows. Here r counts rows and a counts talents, and the two part as
        // soon as a talent is skipped.
        if (r >= static_cast<int32_t>(ability_results.size())) {
            if (!ability_result_pref) break;
            engine::GameObject* made = engine::Instantiate(
                *ability_result_pref, ability_result_parent ? ability_result_parent.get() : transform());
            Ability_Multi_Result_Panel* row =
                made ? made->GetComponent<Ability_Multi_Result_Panel>() : nullptr;
            if (!row) break;
            ability_results.emplace_back(row);
        }
        if (Ability_Multi_Result_Panel* row = ability_results[static_cast<size_t>(r)].get())
            row->Set_Result(this, a, old, levels[a], r);
        // Moves the snapshot forward, so another request from the same open panel lists only its
        // own gains.
        if (a < static_cast<int32_t>(ability_before_levels.size()))
            ability_before_levels[static_cast<size_t>(a)] = levels[a];
        ++r;
    }
    // Rows left over from a longer earlier result are switched off, or they would still show old
    // gains.
    for (size_t k = static_cast<size_t>(r); k < ability_results.size(); ++k)
        if (ability_results[k]) ability_results[k]->Set_Disable();
    if (ability_result_parent) ability_result_parent->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    if (ability_result_panel) ability_result_panel->Open();
}

void Level_Up_Multi_Manager::LevelUp_item_Server_Ability() {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameGrowth* server = ServerFunctionGameGrowth::Running();
    if (!player || !server) return;
    // Here the starting point is the panel's own total, and the backend receives only the number
    // of levels, with no choice of talent.
    const int32_t n = target_level - now_ability_level;
    if (n < 1) {
        growth_ui::Notice("Upgrade_Lots_Notice");
        if (levelUp_Multi_Panel) levelUp_Multi_Panel->Close();
        return;
    }
    const int32_t target = target_level;
    const int64_t gold = price_gold;
    const engine::Ref<Level_Up_Multi_Manager> self(this);
    server->Upgrade_Ability_Multi(player->Record().userID, n, [self, target, gold](const std::string& code) {
        if (!self) return;
        if (code != "OK") return self->OnFailure(code);
        PlayerInfo* record = PlayerInfo::instance;
        if (!record) return;
        Level_Up_Multi_Manager& panel = *self;
        growth_ui::SetShown(panel.eff_LevelUp, true);
        if (SoundManager::instance) SoundManager::instance->PlayItemLevelUp();
        record->CountMission(PlayerInfo::Counter::Daily, kTalentDaily, 1);
        mission_progress::RecheckDaily();
        // The achievement takes the new total itself, while the daily mission above counts one for
        // the request, however many levels it bought.
        record->SetMissionCount(PlayerInfo::Counter::Achieve, kTalentAchieve, target);
        mission_progress::RecheckAchieve();
        // CurrentLevel returns this field for talents, so it must change before
        // Update_Info_Ability runs, or the panel would offer levels already bought.
        panel.now_ability_level = target;

        // The request raised the levels; the stat slots follow them here.
        const std::vector<int32_t>& levels = record->Record().userAbilityLevelInfo;
        bool statsMoved = false;
        // Must come before ShowAbilityResults, which overwrites ability_before_levels with the new
        // levels; after that there would be no difference left to apply.
        record->TalentsRose(panel.ability_before_levels, &statsMoved);
        if (statsMoved)
            if (Inventory* page = Page()) page->SetEquipmentPanelTexts(false);

        panel.ShowAbilityResults(levels);

        // Gold is the whole price of talents, so no scrolls are deducted here. The panel is
        // redrawn after this, to show the remaining amount.
        record->UpdateUserGold(-stat_math::ClampToInt32(gold), true);
        panel.Update_Info_Ability();
        if (AbilityManager::instance) AbilityManager::instance->Set_Ability_Info();
    });
}
