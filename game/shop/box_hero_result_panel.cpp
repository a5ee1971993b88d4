/*
 * Runs the summon result from reply to close. InitPanel resets the state, sets the background and
 * starts a timeline together with a time limit; for ten cards, Hero10_Init deals them from the
 * stored reply when the timeline or the limit calls it. A touched new hero goes through
 * ShowCardHero to Show_Hero, and a later End_Hero_Open turns its card. In open-all mode
 * End_Hero_Open instead presents the next unshown hero at each call and turns the cards when none
 * is left. box10_heros records who is still to be shown, and open_cnt decides when opening cards
 * brings the close control.
 */
#include "game/shop/box_hero_result_panel.h"

#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/mission_progress.h"

namespace {
// Overwrites a hero's entry in box10_heros once it has been presented. Hero numbers start at 1, so
// the mark cannot match a real one.
constexpr int32_t kShownMark = -99;
constexpr int32_t kTenCards = 10;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void BackKey(bool on) {
    if (PopupManager::instance) PopupManager::instance->close = on;
}

SoundManager* Sound() {
    return SoundManager::instance;
}

void CountNewHeroes(int32_t count) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player || player->Record().userAchieveInfo.size() <= Box_Hero_Result_Panel::kOwnedHeroesAchievement)
        return;
    player->CountMission(PlayerInfo::Counter::Achieve, Box_Hero_Result_Panel::kOwnedHeroesAchievement, count);
    mission_progress::RecheckAchieve();
}
}  // namespace

// Anything below grade 4, including the 0 that GradeOf gives for an unknown hero, falls to tier 0,
// so the result is a valid index into the three-sprite arrays.
int32_t Box_Hero_Result_Panel::Tier(int32_t grade) {
    if (grade >= 6) return 2;
    if (grade == 4 || grade == 5) return 1;
    return 0;
}

int32_t Box_Hero_Result_Panel::GradeOf(int32_t heroKey) {
    const DataManager* data = DataManager::instance;
    if (!data) return 0;
    const auto found = data->heroInfo.find(heroKey);
    return found == data->heroInfo.end() ? 0 : found->second.heroGrade;
}

void Box_Hero_Result_Panel::Set_Panel(PopupFade* popup) {
    panel = popup;
}

void Box_Hero_Result_Panel::SetBackground(int32_t tier) {
    if (background) background->sprite = background_sprites[static_cast<size_t>(tier)];
    Show(tornado_legend, tier == 2);
    Show(tornado_normal, tier != 2);
}

// result_type 1 is a single new hero, 2 a single duplicate and 10 a ten-summon. The counters and
// flags are reset first, and the close control and back key are withheld until OfferClose.
void Box_Hero_Result_Panel::InitPanel(int32_t boxType, int32_t result_type, int32_t idx,
                                      const BoxDrawReply& drawn) {
    open_cnt = 0;
    is_open_all = false;
    cardsFilled_ = false;
    Show(open_all_btn, true);
    Show(close_btn, false);
    BackKey(false);
    if (background) background->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    tenHeroes_ = drawn.boxhero10_output;
    if (result_type == 10) {
        is_once = false;
        hero_cnt = 0;
        int32_t tier = 0;
        for (const auto& [position, entry] : tenHeroes_) {
            if (entry.hero_token != 0) continue;
            ++hero_cnt;
            // The tier can rise but not fall: new heroes of grades 4, 6 and 5 give 1, then 2, then
            // still 2.
            if (entry.hero_grade > 5) {
                tier = 2;
            } else if ((entry.hero_grade == 5 || entry.hero_grade == 4) && tier == 0) {
                tier = 1;
            }
        }
        box10_heros.clear();
        box10_heros.reserve(static_cast<size_t>(hero_cnt));
        SetBackground(tier);
        if (hero_cnt > 0) CountNewHeroes(hero_cnt);
    } else if (result_type == 2) {
        is_once = true;
        if (result_once) {
            result_once->Init_Object_Hero(idx, GradeOf(idx - 1), drawn.buyHeroTokenCount);
        }
        SetBackground(0);
    } else if (result_type == 1) {
        is_once = true;
        const int32_t grade = GradeOf(idx - 1);
        if (result_once) result_once->Init_Object_Hero(idx, grade, 0);
        CountNewHeroes(1);
        SetBackground(Tier(grade));
    }
    tmp_boxType = boxType;
    if (panel && !panel->gameObject()->activeSelf()) {
        panel->Open();
        if (PopupManager::instance) PopupManager::instance->OnUpperUIBlockPanel();
        LobbyRootHooks::lobbyCanvasActive(false);
    }
    if (result_type == 1 || result_type == 2) {
        if (myAnimator) myAnimator->Play("Box_Hero_Once", -1, 0.0f);
    } else if (result_type == 10) {
        if (myAnimator) myAnimator->Play("Box_Hero_Start", -1, 0.0f);
    }
    // A limit left from the previous summon would offer the close control too early in this one.
    StopCoroutine(revealLimit_);
    if (result_type == 1 || result_type == 2 || result_type == 10) {
        revealLimit_ = StartCoroutine(RevealLimit());
    } else {
        // Nothing to reveal: the player can leave at once.
        OfferClose();
    }
}

// Backstop for the timeline. cardsFilled_ tells whether the deal step ran, so cards already dealt,
// and perhaps turned, are not reset to face down.
engine::Routine Box_Hero_Result_Panel::RevealLimit() {
    co_await engine::WaitForSecondsRealtime(kRevealLimitSeconds);
    // The ten cards are dealt by the timeline; without it they are dealt now, and the panel can be
    // left whatever the timeline did.
    if (!is_once && !cardsFilled_) Hero10_Init();
    OfferClose();
}

void Box_Hero_Result_Panel::OfferClose() {
    Show(close_btn, true);
    BackKey(true);
}

// Rebuilds the list of heroes to present and fills the cards face down from tenHeroes_, so
// InitPanel must have stored the reply first.
void Box_Hero_Result_Panel::Hero10_Init() {
    cardsFilled_ = true;
    box10_heros.clear();
    for (const auto& [position, entry] : tenHeroes_) {
        // Listed before the position check, so a new hero without a card slot is still presented
        // in open-all.
        if (entry.hero_token == 0) box10_heros.push_back(entry.hero_index);
        if (position < 0 || position >= kTenCards) continue;
        const engine::Ref<Box_Hero_Result>& card = results[static_cast<size_t>(position)];
        if (card) card->Init_Object_Hero(entry.hero_index, entry.hero_grade, entry.hero_token);
    }
    if (Sound()) {
        Sound()->PauseBGM();
        Sound()->Play_Shop_Hero_Background();
    }
}

// A card calls this when it is opened. For ten cards the count passes 9 at the tenth, and the
// open-all button gives way to the close control.
void Box_Hero_Result_Panel::CheckOpenAll() {
    ++open_cnt;
    // A single summon has one card: once it is counted the panel can be left.
    if (open_cnt > 9 || is_once) {
        Show(open_all_btn, false);
        OfferClose();
    }
}

void Box_Hero_Result_Panel::ShowCardHero(Box_Hero_Result& card) {
    opened_result_now = &card;
    Show_Hero(card.hero_index - 1);
}

// Fills the show panel for one hero: figure, flashes, voice, texts and grade picture. In a
// ten-summon it also marks the hero as presented, which is what moves the open-all walk forward.
void Box_Hero_Result_Panel::Show_Hero(int32_t heroKey) {
    const DataManager* data = DataManager::instance;
    const int32_t grade = GradeOf(heroKey);
    // heroSpinePosInfos is indexed by position, so the key is checked against both ends; outside
    // them the earlier figure stays.
    if (data && heroKey >= 0 && static_cast<size_t>(heroKey) < data->heroSpinePosInfos.size() && hero_spine) {
        const HeroSpinePosInfo& place = data->heroSpinePosInfos[static_cast<size_t>(heroKey)];
        hero_spine->skeletonDataAsset = place.spinData;
        engine::Transform* figure = hero_spine->gameObject()->transform();
        figure->SetLocalPosition(engine::Vector3(place.localPos.x, place.localPos.y, 0.0f));
        figure->SetLocalScale(place.localScale);
        hero_spine->Initialize(true);
    }
    Show(grade_eff, false);
    const engine::Ref<engine::ParticleSystem>* flashes[] = {&Flash_Eff_0, &Flash_Eff_1, &Flash_Eff_2,
                                                            &Flash_Eff_3};
    engine::ParticleModuleRef<engine::ParticleMainModule>* mains[] = {&Flash_0_Main, &Flash_1_Main,
                                                                      &Flash_2_Main, &Flash_3_Main};
    for (size_t k = 0; k < 4; ++k) {
        if (*flashes[k]) *mains[k] = (*flashes[k])->main();
    }
    auto flash = [&](size_t k, bool shown, const engine::Color& color) {
        // Without the effect its main settings were not taken above, so nothing may be written
        // through them.
        if (!*flashes[k]) return;
        (*flashes[k])->gameObject()->SetActive(shown);
        (*mains[k])->startColor = color;
    };
    switch (grade) {
        case 3:
        case 4: {
            const engine::Color c = grade == 3 ? engine::Color(0.41f, 0.39f, 0.39f, 1.0f)
                                               : engine::Color(0.57f, 0.29f, 0.79f, 1.0f);
            flash(0, true, c);
            flash(1, true, c);
            if (Flash_Eff_2) Flash_Eff_2->gameObject()->SetActive(false);
            if (Flash_Eff_3) Flash_Eff_3->gameObject()->SetActive(false);
            break;
        }
        case 5:
        case 6: {
            const engine::Color c = grade == 5 ? engine::Color(0.9f, 0.44f, 0.84f, 1.0f)
                                               : engine::Color(0.81f, 0.46f, 0.21f, 1.0f);
            for (size_t k = 0; k < 4; ++k) flash(k, true, c);
            Show(grade_eff, grade == 6);
            break;
        }
        // Other grades leave the four flashes as the last hero set them; grade_eff is already off.
        default:
            break;
    }
    // Set here and played later, by the PlaySlotClip step.
    LobbyRootHooks::setHeroSummonVoice(heroKey);
    if (data) {
        const auto info = data->heroInfo.find(heroKey);
        if (info != data->heroInfo.end() && heroNameText) {
            heroNameText->text = info->second.heroFirstName + " " + info->second.heroLastName;
        }
        const auto speech = data->heroSpeechInfo.find(heroKey);
        if (heroSpeechText) {
            heroSpeechText->text =
                speech != data->heroSpeechInfo.end() ? speech->second.summonString : std::string();
        }
    }
    if (hero_grade_image) hero_grade_image->sprite = AtlasManager::Find(7, grade);
    // The clip is started here just when the panel was hidden. While open-all moves from hero to
    // hero the panel stays up, so End_Hero_Open starts the clip itself.
    if (show_hero_panel && !show_hero_panel->activeSelf()) {
        show_hero_panel->SetActive(true);
        if (show_hero_anim) show_hero_anim->Play("Box_Hero_Show", -1, 0.0f);
    }
    // Entries hold hero numbers, hence the plus one: presenting key 4 marks the entry 5.
    if (!is_once) {
        for (int32_t& hero : box10_heros) {
            if (hero == heroKey + 1) hero = kShownMark;
        }
    }
}

void Box_Hero_Result_Panel::OpenResultAll() {
    is_open_all = true;
    End_Hero_Open();
}

// With open-all on and the list 5, -99, 12, the first call presents hero 5, the next hero 12, and
// the third hides the show panel and turns the cards. With open-all off it turns the one card that
// was touched.
void Box_Hero_Result_Panel::End_Hero_Open() {
    if (is_open_all) {
        for (const int32_t hero : box10_heros) {
            if (hero == kShownMark) continue;
            Show_Hero(hero - 1);
            if (show_hero_anim) show_hero_anim->Play("Box_Hero_Show", -1, 0.0f);
            LobbyRootHooks::stopSummonVoice();
            return;
        }
        Show(show_hero_panel, false);
        if (Sound()) Sound()->Play_Shop_Hero_Card();
        for (const auto& card : results) {
            if (card) card->Open_All();
        }
    } else {
        Show(show_hero_panel, false);
        if (Sound()) Sound()->Play_Shop_Hero_Card();
        if (opened_result_now) opened_result_now->PlayTurn();
    }
    LobbyRootHooks::stopSummonVoice();
}

// The limit is stopped first; running later, it could deal the cards, and so pause the music, on a
// closed panel.
void Box_Hero_Result_Panel::CloseResultPanel() {
    StopCoroutine(revealLimit_);
    LobbyRootHooks::lobbyCanvasActive(true);
    BackKey(true);
    if (panel) panel->Close();
    if (Sound()) {
        Sound()->Play_Shop_Hero_Background_Stop();
        Sound()->PlayBGM();
    }
    if (PopupManager::instance) PopupManager::instance->OffUpperUIBlockPanel();
}

void Box_Hero_Result_Panel::Anim_Sound_Special() {
    if (Sound()) Sound()->Play_Shop_Hero_Special();
}

void Box_Hero_Result_Panel::PlayHeroClip() {
    if (Sound()) Sound()->PlayHero();
}

void Box_Hero_Result_Panel::PlaySlotClip() {
    if (Sound()) Sound()->PlayBuyBoxSlot();
    LobbyRootHooks::playSummonVoice();
}

void Box_Hero_Result_Panel::PlaySkillSelectClip() {
    if (Sound()) Sound()->PlaySkillSelect();
}

// The waiting routine uses this object's members, so it must not outlive it.
void Box_Hero_Result_Panel::OnDestroy() {
    StopCoroutine(revealLimit_);
}
