/*
 * Runs the skin screen of one hero: Init fills the row with the base look in slot 0 and the hero's
 * skins from slot 1 on, then hands the starting slot to MovePage. UpdateInfo rebuilds the 3D
 * preview and texts when the selected slot differs from the one last drawn, and refreshes the
 * action buttons on every call with a slot selected. Purchases and equips go to the server, and
 * the player record changes only in the callback, after "OK". A negative skin or chroma index
 * stands for the hero's own look, and indices are sent to the server one higher than they are held
 * here.
 */
#include "game/items/hero_skin_manager.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/text/string_util.h"
#include "engine/ui/layout_rebuilder.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_growth.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/character_select_manager.h"
#include "game/items/drag_scroll_view.h"
#include "game/items/hero_material_manager.h"
#include "game/items/hero_skin_slot.h"
#include "game/items/inventory.h"
#include "game/items/lobby_item_pages.h"
#include "game/items/screen_helpers.h"
#include "game/items/skin_records.h"
#include "game/lobby_core/hero_figure.h"
#include "game/lobby_core/screen_hooks.h"
#include "game/lobby_core/tap_manager.h"

using screen_helpers::Notice;
using screen_helpers::SetText;
using screen_helpers::Show;
using screen_helpers::Switch2;
using screen_helpers::Text;

namespace {

// The skins that lead to the castle's side stories instead of the cube draw.
constexpr int32_t kSurvivalStorySkin = 22;
constexpr int32_t kDungeonStorySkin = 12;
constexpr int32_t kCastleScene = 7;

// Returns a pointer into the DataManager's own table, so the caller must not free it; null when
// the data or the hero's row is missing.
const HeroInfo* HeroDesign(int32_t hero) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto found = data->heroInfo.find(hero);
    return found == data->heroInfo.end() ? nullptr : &found->second;
}

std::string LastName(int32_t hero) {
    const HeroInfo* design = HeroDesign(hero);
    return design ? design->heroLastName : std::string();
}

CharacterSelectManager* HeroPage() {
    return LobbyItemPages::characterSelect();
}

}  // namespace

void Hero_Skin_Manager::Start() {
    const DataManager* data = DataManager::instance;
    const std::string lang = data ? data->csv_Lang : std::string();
    // For these three languages both title lines are 70 units shorter: 250 instead of 320 on the
    // left, 185 instead of 255 on the right.
    const bool narrow = lang == "FR" || lang == "RU" || lang == "ES";
    if (title_line_left) title_line_left->SetSizeDelta(engine::Vector2(narrow ? 250.0f : 320.0f, 40.0f));
    if (title_line_right) title_line_right->SetSizeDelta(engine::Vector2(narrow ? 185.0f : 255.0f, 40.0f));
    if (Switch2(kHideChromaButtonSwitch)) Show(chroma_btn, false);
}

// Null stands both for an index outside the row and for an empty entry, so one test at the caller
// covers the two cases.
HeroSkinSlot* Hero_Skin_Manager::Slot(int32_t k) const {
    if (k < 0 || k >= static_cast<int32_t>(heroSkinSlots.size())) return nullptr;
    return heroSkinSlots[static_cast<size_t>(k)].get();
}

bool Hero_Skin_Manager::HeroOwned() const {
    const PlayerInfo* player = PlayerInfo::instance;
    return player && skin_records::OwnsHero(*player, selectedHeroIdx);
}

// An absent slot gives -1, which the other methods treat like the base look: nothing to buy, and
// equipping means taking the worn skin off.
int32_t Hero_Skin_Manager::SelectedSkin() const {
    const HeroSkinSlot* slot = Slot(selectedSlotIdx);
    return slot ? slot->skinIdx : -1;
}

void Hero_Skin_Manager::SetDiamondText() {
    const PlayerInfo* player = PlayerInfo::instance;
    SetText(diaText, std::to_string(player ? player->Record().userDiamond : 0));
}

// Order matters here: the hero and the slots must be set before MovePage, because the preview,
// texts and buttons are all derived from selectedHeroIdx and the skin index held by the selected
// slot.
void Hero_Skin_Manager::Init(int32_t hero) {
    const PlayerInfo* player = PlayerInfo::instance;
    if (panel) panel->Open();
    SetDiamondText();
    selectedHeroIdx = hero;
    // Forgets the slot last drawn, so UpdateInfo rebuilds the preview even when the new hero
    // starts on the same slot number as the previous one.
    preSlotIdx = -1;
    if (HeroSkinSlot* origin = Slot(0)) origin->InitOriginSlot(hero);

    std::vector<int32_t> skins = skin_records::SkinsOfHero(hero);
    if (!Switch2(kSkinsInTableOrderSwitch) && player) {
        // Owned skins move to the front while both groups keep their table order: skins 4, 9, 12
        // with only 9 owned become 9, 4, 12. From here on a skin's slot can't be worked out from
        // its place in the table.
        std::stable_partition(skins.begin(), skins.end(),
                              [player](int32_t s) { return skin_records::OwnsSkin(*player, s); });
    }
    const int32_t c = static_cast<int32_t>(skins.size());
    for (int32_t i = 0; i < c; ++i) {
        // Slot 0 belongs to the base look, so skin i goes to slot i + 1. Skins beyond the slots
        // the row has are skipped.
        if (HeroSkinSlot* slot = Slot(i + 1))
            slot->Initslot(i + 1, skins[static_cast<size_t>(i)], hero,
                           player && skin_records::OwnsSkin(*player, skins[static_cast<size_t>(i)]));
    }
    selectedHeroSkinCount = c;

    // The row shows at least three cells, which also keeps the divisor n - 1 above zero. One skin
    // gives n = 3 and stops at 0, 0.5 and 1; four skins give n = 5 and stops 0.25 apart.
    const int32_t n = std::max(3, c + 1);
    scrollbarValues.assign(static_cast<size_t>(n), 0.0f);
    for (int32_t j = 0; j < n; ++j) scrollbarValues[static_cast<size_t>(j)] = static_cast<float>(j) / (n - 1);
    if (c <= 2) {
        // Pads the row up to slot 2: with one skin, slot 2 is drawn empty; with two skins the loop
        // does nothing.
        for (int32_t k = c + 1; k <= 2; ++k) {
            if (HeroSkinSlot* slot = Slot(k)) slot->OnEmptySlot(k);
        }
    } else {
        speed = 50.0f * c;
    }
    // The row is reused between heroes, so cells left over from a hero with more skins are
    // switched off here, and cells needed again are switched back on.
    for (int32_t k = 0; k < static_cast<int32_t>(heroSkinSlots.size()); ++k) {
        if (HeroSkinSlot* slot = Slot(k)) slot->gameObject()->SetActive(k < n);
    }
    // Lays the row out at once instead of waiting for the next layout pass, so the cells have
    // their new places before MovePage runs.
    if (rowRect) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rowRect.get());

    int32_t start = 0;
    const userHeroInfo* record = player ? player->Hero(hero) : nullptr;
    if (record && record->heroSkin >= 0) {
        // Opens on the worn skin. It has to be searched for because owned skins were moved
        // forward; if none is worn or no slot holds it, slot 0 stays the start.
        for (int32_t k = 1; k <= c; ++k) {
            if (const HeroSkinSlot* slot = Slot(k); slot && slot->skinIdx == record->heroSkin) {
                start = k;
                break;
            }
        }
    }
    MovePage(start);
}

// Leaves heroErrorMent alone; SetButton decides afresh which of these widgets return.
void Hero_Skin_Manager::HideActions() {
    Show(equipButton, false);
    Show(buyButton, false);
    Show(limitMent, false);
}

// A negative selectedSlotIdx means nothing is selected yet, and nothing is drawn.
void Hero_Skin_Manager::UpdateInfo() {
    if (selectedSlotIdx < 0) return;
    if (selectedSlotIdx != preSlotIdx) {
        RebuildPreview();
        preSlotIdx = selectedSlotIdx;
        UpdateInfoText();
    }
    // Runs even when the slot is unchanged, because ownership can change under the same selection,
    // as it does after a purchase.
    SetButton();
}

// Replaces the 3D model with that of the selected skin, or of the hero's base look, and sets the
// overlay and chroma button to match ownership.
void Hero_Skin_Manager::RebuildPreview() {
    const PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    const int32_t h = selectedHeroIdx;
    if (model) engine::Destroy(model.get());
    // Both references are dropped along with the old model. If the new prefab can't be loaded,
    // they stay null and Change_Chroma does nothing instead of reaching the materials of a
    // destroyed model.
    model = nullptr;
    hero_material_manager = nullptr;
    const int32_t s = SelectedSkin();
    const HeroSpinePosInfo* placement = nullptr;
    std::string path;
    if (s >= 0) {
        // The sign of s was tested above, so the cast is sound; a skin past the end of the table
        // leaves placement null, and heroSpine then keeps its present position.
        if (data && static_cast<size_t>(s) < data->heroSkinSpinePosInfos.size())
            placement = &data->heroSkinSpinePosInfos[static_cast<size_t>(s)];
        Show(spineAlpha, !(player && skin_records::OwnsSkin(*player, s)));
        path = "EquipTapCharacter/Skin/" + std::to_string(s);
        Show(chroma_btn, false);
    } else {
        if (data && h >= 0 && static_cast<size_t>(h) < data->heroSpinePosInfos.size())
            placement = &data->heroSpinePosInfos[static_cast<size_t>(h)];
        const bool owned = HeroOwned();
        Show(spineAlpha, !owned);
        // Chromas recolour the base look, so the button appears just for that look and only when
        // the hero is owned.
        Show(chroma_btn, owned);
        path = "EquipTapCharacter/" + std::to_string(h);
    }
    if (placement && heroSpine) heroSpine->Place(*placement);
    if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(path)) {
        model = engine::Instantiate(*prefab, parent ? parent.get() : transform());
    }
    if (!model) return;
    model->transform()->SetLocalPosition(modelPosition);
    model->transform()->SetLocalScale(scal);
    // Skin models end here with hero_material_manager still null, so colour variants don't apply
    // to them.
    if (s >= 0) return;
    hero_material_manager = model->GetComponentInChildren<Hero_Material_Manager>();
    const userHeroInfo* record = player ? player->Hero(h) : nullptr;
    // hero_chroma indexes the chroma table, while the material arrays are indexed by the variant's
    // order within the hero, hence the lookup of chroma_order. With a negative hero_chroma the
    // prefab keeps its own materials.
    if (record && record->hero_chroma >= 0) {
        if (const ChromaInfo* chroma = skin_records::Chroma(record->hero_chroma))
            Change_Chroma(chroma->chroma_order);
    }
}

void Hero_Skin_Manager::UpdateInfoText() {
    const int32_t h = selectedHeroIdx;
    const int32_t s = SelectedSkin();
    const HeroInfo* design = HeroDesign(h);
    // The base look has no skin row: the hero's first name takes the place of the skin name, and
    // the plain option block replaces the skin's.
    if (s < 0) {
        SetText(skinNameText, design ? design->heroFirstName : std::string());
        SetText(nameText, LastName(h));
        Show(normalSkinOptionGo, true);
        Show(skinOptionGO, false);
        return;
    }
    const HeroSkinInfo* row = skin_records::Skin(s);
    SetText(skinNameText, row ? row->skinName : std::string());
    SetText(nameText, LastName(h));
    if (!skinOptionTexts.empty()) SetText(skinOptionTexts[0], row ? row->optionDetail : std::string());
    if (skinOptionTexts.size() > 1 && row) {
        const DataManager* data = DataManager::instance;
        const HeroUnlockInfo* unlock = nullptr;
        if (data) {
            const auto found = data->heroUnlockInfo.find(row->unlock_index);
            if (found != data->heroUnlockInfo.end()) unlock = &found->second;
        }
        std::string bonus;
        if (unlock) {
            // Name and value are joined without a space, so any gap must be part of
            // heroUnlockName. A name "Attack +" with value 5 gives "Attack +5", or "Attack +5%"
            // when the percent flag is set.
            bonus = unlock->heroUnlockName + std::to_string(row->unlock_value);
            if (unlock->heroUnlockIsPercent != 0) bonus += "%";
        } else {
            // Without an unlock row the bare number is shown, with no name or percent sign.
            bonus = std::to_string(row->unlock_value);
        }
        SetText(skinOptionTexts[1], bonus);
    }
    Show(normalSkinOptionGo, false);
    Show(skinOptionGO, true);
}

// Picks one state, tested in this order: hero not owned, skin for sale, skin obtained elsewhere,
// and last the equip state. Each branch sets every widget it competes with, because the previous
// selection may have left them visible.
void Hero_Skin_Manager::SetButton() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!HeroOwned()) {
        Show(buyButton, false);
        Show(equipButton, false);
        Show(limitMent, false);
        Show(heroErrorMent, true);
        return;
    }
    Show(heroErrorMent, false);
    const int32_t s = SelectedSkin();
    const HeroSkinInfo* row = skin_records::Skin(s);
    const bool owned = s >= 0 && player && skin_records::OwnsSkin(*player, s);
    // A price of 0 marks a skin that diamonds can't buy; it falls through to the branch that says
    // where it is obtained.
    if (s >= 0 && row && !owned && row->skinPrice != 0) {
        Show(buyButton, true);
        SetText(priceText, engine::Concat({"x", std::to_string(row->skinPrice)}));
        Show(limitMent, false);
        Show(equipButton, false);
        return;
    }
    if (s >= 0 && row && !owned) {
        if (s == kSurvivalStorySkin || s == kDungeonStorySkin) {
            SetText(limitMent_text, Text("Event_Ice_Start_Title"));
            // The message stays even while the side stories are closed; just the button leading
            // there is hidden.
            Show(go_mystic, !Switch2(kSideStoryClosedSwitch));
        } else {
            SetText(limitMent_text, Text("Event_MysticCube_Detail"));
            Show(go_mystic, true);
        }
        Show(limitMent, true);
        Show(buyButton, false);
        Show(equipButton, false);
        return;
    }
    Show(buyButton, false);
    Show(limitMent, false);
    const userHeroInfo* record = player ? player->Hero(selectedHeroIdx) : nullptr;
    // Reached for owned skins and for the base look. The button shows when the selection differs
    // from what is worn: worn 5 with -1 selected offers the way back to the base look, while -1
    // against -1 hides it. The base slot must therefore hold the same negative value the record
    // uses for no skin.
    Show(equipButton, record && record->heroSkin != s);
}

// Fills the purchase panel shared with chromas. The two confirm buttons lead to different
// purchases, so exactly one of them may be visible; Open_Buy_Check_Chroma sets the opposite pair.
void Hero_Skin_Manager::Open_Buy_Check() {
    const int32_t s = SelectedSkin();
    const HeroSkinInfo* row = skin_records::Skin(s);
    if (s < 0 || !row || row->skinPrice == 0) return;
    if (check_image) check_image->sprite = AtlasManager::Find(13, s);
    SetText(check_skin_name, row->skinName);
    SetText(check_hero_name, LastName(selectedHeroIdx));
    SetText(check_price, engine::Concat({"x", std::to_string(row->skinPrice)}));
    Show(buy_skin_btn, true);
    Show(buy_chroma_btn, false);
    if (buy_check_panel) buy_check_panel->Open();
}

// Buys the selected skin. The checks up front use the local record and spare a request; the server
// still gives its own verdict in the code.
void Hero_Skin_Manager::BuySkin_Server() {
    const int32_t s = SelectedSkin();
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameGrowth* server = ServerFunctionGameGrowth::Running();
    if (s < 0 || !player || !server) return;
    if (!HeroOwned()) {
        Show(buyButton, false);
        Show(equipButton, false);
        return;
    }
    const HeroSkinInfo* row = skin_records::Skin(s);
    if (!row || row->skinPrice == 0) return;
    if (player->Record().userDiamond < row->skinPrice) {
        if (PopupManager::instance && PopupManager::instance->diamondLackPanel)
            PopupManager::instance->diamondLackPanel->Open();
        return;
    }
    // The reply comes later, when the screen may be gone or show another hero, so the callback
    // holds a reference it can test and its own copies of skin and hero.
    const engine::Ref<Hero_Skin_Manager> self(this);
    const int32_t hero = selectedHeroIdx;
    // Skin indices travel one higher: skin 0 is sent as 1.
    server->Buy_Hero_Skin(player->Record().userID, s + 1, [self, s, hero](const std::string& code) {
        if (!self) return;
        if (code == "OK") {
            PlayerInfo* record = PlayerInfo::instance;
            const HeroSkinInfo* bought = skin_records::Skin(s);
            if (!record || !bought) return;
            // The grant comes before UpdateInfo, since SetButton reads ownership from the record
            // and would otherwise offer the skin for sale again.
            skin_records::GrantSkin(*record, s);
            // With the selection unchanged, UpdateInfo doesn't rebuild the preview, so the overlay
            // for unowned skins is taken off by hand.
            Show(self->spineAlpha, false);
            self->UpdateInfo();
            for (const engine::Ref<HeroSkinSlot>& slot : self->heroSkinSlots) {
                // Cells are matched by skin and not by position, because Init may have refilled
                // the row before the reply came.
                if (slot && slot->skinIdx == s) slot->Initslot(slot->slotIdx, s, hero, true);
            }
            // The price comes from the local table, as the reply carries nothing but a code. The
            // diamond text is redrawn after this so that it shows the new balance.
            record->SpendDiamondsFloored(bought->skinPrice);
            self->SetDiamondText();
            if (SoundManager::instance) SoundManager::instance->PlayLevelUp();
            if (Inventory* page = LobbyItemPages::inventory()) page->SetEquipmentPanelTexts(false);
            Notice("Shop_Buy_OK");
        } else if (code == "NEED") {
            if (PopupManager::instance && PopupManager::instance->diamondLackPanel)
                PopupManager::instance->diamondLackPanel->Open();
        } else if (code == "HAVE") {
            Notice("Chroma_Notice_Have");
        } else if (code == "HERO") {
            Notice("Lobby_Hero_Lack_Detail");
        } else {
            Notice("Lobby_ServerError_Detail");
        }
    });
}

// Equips the selected skin, or takes the worn one off when the base look is selected.
void Hero_Skin_Manager::EquipSkin_Server() {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameGrowth* server = ServerFunctionGameGrowth::Running();
    if (!player || !server) return;
    if (!HeroOwned()) {
        Show(equipButton, false);
        Show(buyButton, false);
        return;
    }
    const userHeroInfo* record = player->Hero(selectedHeroIdx);
    const int32_t s = SelectedSkin();
    const bool equip = s >= 0;
    // Taking off names the skin being removed, not the base look: with skin 22 worn the server
    // gets 23 and false, while equipping skin 5 sends 6 and true.
    const int32_t sent = equip ? s + 1 : record->heroSkin + 1;
    // Back to the base look with none worn: nothing to take off.
    if (!equip && record->heroSkin < 0) return;
    const engine::Ref<Hero_Skin_Manager> self(this);
    const int32_t hero = selectedHeroIdx;
    server->Equip_Hero_Skin(player->Record().userID, sent, equip, [self, hero, s](const std::string& code) {
        if (code == "OK") {
            PlayerInfo* info = PlayerInfo::instance;
            if (!info || !info->Hero(hero)) return;
            // Called while the record still names the former skin; SetHeroSkin replaces it on the
            // next line, so keep the two in this order.
            info->Change_Skin_Combat(hero, s);
            info->SetHeroSkin(hero, s);
            if (CharacterSelectManager* page = HeroPage()) page->ChangeHeroSkin(hero);
            // The record and the hero page are updated even if this screen has closed meanwhile;
            // just its own button depends on it still existing.
            if (self) Show(self->equipButton, false);
        } else if (code == "NO") {
            Notice("Lobby_Hero_Lack_Detail");
        } else if (code == "SKIN") {
            Notice("Chroma_Notice");
        } else {
            Notice("Lobby_ServerError_Detail");
        }
    });
}

// Sends the player to where the selected skin is obtained: the two story skins lead to their side
// stories, any other to the cube.
void Hero_Skin_Manager::TouchMoveButton() {
    const int32_t s = SelectedSkin();
    if (s == kSurvivalStorySkin) {
        MoveToSubStory(1);
    } else if (s == kDungeonStorySkin) {
        MoveToSubStory(0);
    } else {
        Open_Mystic_Cube();
    }
}

void Hero_Skin_Manager::MoveToSubStory(int32_t sideStory) {
    // Tested here as well as in SetButton, so the scene change is refused even if the button is
    // still on screen from before the switch was set.
    if (Switch2(kSideStoryClosedSwitch)) return;
    if (ScenesManager* scenes = ScenesManager::instance) {
        // Stored before the load begins, so the value is already in place when the castle scene
        // starts.
        scenes->moveToSubStoryIdx = sideStory;
        scenes->LoadScene(kCastleScene);
    }
}

void Hero_Skin_Manager::Open_Mystic_Cube() {
    if (PopupManager::instance) PopupManager::instance->CloseAllFast(false);
    if (TapManager::instance) TapManager::instance->MoveTap(2);
    if (!PopupManager::instance || !PopupManager::instance->shop) return;
    ShopScreenHooks::openMysticCube();
    // The cube screen opens on the current season; it is stepped back, one season at a time, to the season
    // that offered the skin (the skin's get type names that season).
    const HeroSkinInfo* skin = skin_records::Skin(SelectedSkin());
    // The skin is read after the popups were closed, so closing this panel must leave
    // selectedSlotIdx as it is.
    const int32_t offeredIn = skin ? skin->skinGetType : 0;
    // With no skin row or a type below 1 there is no season to step back to, and the cube stays on
    // the one it opened with.
    if (offeredIn < 1) return;
    ShopScreenHooks::mysticCubeStepBack(offeredIn);
}

void Hero_Skin_Manager::Open_Chroma_Panel(int32_t hero, int32_t skin) {
    // The not-owned message is hidden while the chroma panel is open; Close_Chroma_Panel brings it
    // back under the same condition, so the two must stay a pair.
    if (!HeroOwned()) Show(heroErrorMent, false);
    if (chroma_panel) chroma_panel->Open();
    if (chroma_manager) chroma_manager->Init(hero, skin);
}

void Hero_Skin_Manager::Close_Chroma_Panel() {
    if (!HeroOwned()) Show(heroErrorMent, true);
    // Runs while the panel is still open; the panel closes only after the chroma manager has
    // handled a pending change.
    if (chroma_manager) chroma_manager->Check_Change();
    if (chroma_panel) chroma_panel->Close();
}

void Hero_Skin_Manager::Change_Chroma(int32_t order) {
    // Does nothing while a skin is previewed or no model is loaded, since the material manager is
    // set just for the base look.
    if (hero_material_manager) hero_material_manager->Set_Materials(order);
}

void Hero_Skin_Manager::Open_Buy_Check_Chroma(int32_t chroma) {
    const ChromaInfo* row = skin_records::Chroma(chroma);
    if (!row) return;
    if (check_image) check_image->sprite = AtlasManager::Find(19, chroma);
    SetText(check_skin_name, Text("Chroma_Title"));
    SetText(check_hero_name, LastName(selectedHeroIdx));
    SetText(check_price_chroma, engine::Concat({"x", std::to_string(row->chroma_price)}));
    Show(buy_skin_btn, false);
    Show(buy_chroma_btn, true);
    // Remembers which chroma the panel is asking about; Buy_Chroma_Server takes no argument and
    // reads it from here.
    buy_chroma_index = chroma;
    if (buy_check_panel) buy_check_panel->Open();
}

// Buys the chroma last put into the check panel, whatever slot is selected. One already owned or
// too dear ends here without a request.
void Hero_Skin_Manager::Buy_Chroma_Server() {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameGrowth* server = ServerFunctionGameGrowth::Running();
    const ChromaInfo* row = skin_records::Chroma(buy_chroma_index);
    if (buy_chroma_index < 0 || !player || !server || !row) return;
    if (skin_records::OwnsChroma(*player, buy_chroma_index)) {
        Notice("Chroma_Notice_Have");
        return;
    }
    if (player->Record().userDiamond < row->chroma_price) {
        if (PopupManager::instance && PopupManager::instance->diamondLackPanel)
            PopupManager::instance->diamondLackPanel->Open();
        return;
    }
    const engine::Ref<Hero_Skin_Manager> self(this);
    // Copied because buy_chroma_index can change before the reply if the check panel is opened for
    // another chroma.
    const int32_t c = buy_chroma_index;
    server->Buy_Chroma(player->Record().userID, c + 1, [self, c](const std::string& code) {
        if (code == "OK") {
            PlayerInfo* info = PlayerInfo::instance;
            const ChromaInfo* bought = skin_records::Chroma(c);
            if (!info || !bought) return;
            // The grant and the payment go to the player record first and don't need this screen;
            // only the widgets below are skipped when it is gone.
            skin_records::GrantChroma(*info, c);
            info->SpendDiamondsFloored(bought->chroma_price);
            if (SoundManager::instance) SoundManager::instance->PlayLevelUp();
            if (self) {
                self->SetDiamondText();
                // Told after the grant and the payment, so the chroma panel finds both in the
                // record when it refreshes.
                if (self->chroma_manager) self->chroma_manager->After_Buy();
            }
            Notice("Shop_Buy_OK");
        } else if (code == "NEED") {
            if (PopupManager::instance && PopupManager::instance->diamondLackPanel)
                PopupManager::instance->diamondLackPanel->Open();
        } else if (code == "HAVE") {
            Notice("Chroma_Notice_Have");
        } else if (code == "HERO") {
            Notice("Lobby_Hero_Lack_Detail");
        } else {
            Notice("Lobby_ServerError_Detail");
        }
    });
}

void Hero_Skin_Manager::Equip_Chroma_Server(int32_t chroma) {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameGrowth* server = ServerFunctionGameGrowth::Running();
    if (!player || !server) return;
    // A negative chroma asks for the hero's own colours, which need no ownership, so it passes
    // this test.
    if (chroma >= 0 && !skin_records::OwnsChroma(*player, chroma)) {
        Notice("Chroma_Notice");
        return;
    }
    const int32_t hero = selectedHeroIdx;
    // Hero and chroma are both sent one higher, so 0 is free to mean no chroma: hero 3 with chroma
    // -1 goes out as 4 and 0.
    server->Equip_Chroma(player->Record().userID, hero + 1, chroma + 1,
                         [hero, chroma](const std::string& code) {
                             if (code == "OK") {
                                 PlayerInfo* info = PlayerInfo::instance;
                                 // If the record doesn't take the new chroma, the hero page is
                                 // left alone, so the two don't drift apart.
                                 if (!info || !info->SetHeroChroma(hero, chroma)) return;
                                 if (CharacterSelectManager* page = HeroPage())
                                     page->ChangeHeroChroma(chroma);
                             } else if (code == "NO") {
                                 Notice("Lobby_Hero_Lack_Detail");
                             } else if (code == "SKIN") {
                                 Notice("Chroma_Notice");
                             } else {
                                 Notice("Lobby_ServerError_Detail");
                             }
                         });
}
