/*
 * Runs a shop paid in tower points, held by the tower manager so that the slots draw on one
 * balance. Opening the panel prices the offers and draws the skills before it checks what is
 * affordable, because that check compares the prices just set. A purchase goes from the panel to
 * the slot, which charges the points and applies the good, then back to the panel, which counts it
 * and checks the slots again. The character arms its trigger from an animation event and, when
 * touched, opens the panel through the UI manager.
 */
#include "game/modes/tower/top_cat_merchant.h"

#include <algorithm>
#include <functional>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/enemies/framework/enemy_animation_event.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"
#include "game/modes/tower/top_path_game_manager.h"
#include "game/modes/tower/tower_rules.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui_manager.h"

namespace {

// The points the merchant takes: the live tower's; a scene without it keeps none.
int32_t Points() {
    const TopPathGameManager* tower = TopPathGameManager::Current();
    return tower ? tower->TopPoint : 0;
}

bool SaleFloor() {
    const TopPathGameManager* tower = TopPathGameManager::Current();
    return tower && tower->IsSaleFloor();
}

// Without a game manager the floor reads 0, which DrawSkills treats as a floor without a grade
// cap.
int32_t Floor() {
    const GameManager* game =
        GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
    return game ? game->currentStage : 0;
}

// Bounds the rolls for one skill slot: repeats are rolled again, so a pool with fewer than three
// different skills could otherwise loop forever.
constexpr int32_t kMaxDraws = 1001;

}  // namespace

// ---- one offer ----

void TopCatMerchantSlot::Reset() {
    // Slots are reused between visits, so an explanation left open is closed and a sold offer goes
    // back on sale here.
    if (explainAnimator) explainAnimator->gameObject()->SetActive(false);
    canBuy = true;
    if (buyButton) buyButton->interactable = true;
}

void TopCatMerchantSlot::InitNormalSlot() {
    Reset();
    SetPrice(tower_rules::GoodsPrice(goodsType, SaleFloor()));
}

// Expects an id of 0 or more; the panel hides the slot instead of calling this for -1.
void TopCatMerchantSlot::InitSkillSlot(int32_t _skillIdx, int32_t skillGrade) {
    Reset();
    skillIdx = _skillIdx;
    const SkillManager* skills = SkillManager::instance;
    if (goodsImage) goodsImage->sprite = AtlasManager::Find(9, _skillIdx);
    if (skills && skillCategory) skillCategory->sprite = skills->GetSkillCategorySprite(_skillIdx);
    if (skills && goodsNameText) goodsNameText->text = skills->RandomSkillName(_skillIdx);
    if (skills && goodsDetailText) goodsDetailText->text = skills->RandomSkillDes(_skillIdx);
    SetPrice(tower_rules::SkillPrice(skillGrade, SaleFloor()));
}

void TopCatMerchantSlot::SetPrice(int32_t value) {
    price = value;
    if (priceText) priceText->text = xString + std::to_string(price);
}

// Scales brightness only and keeps alpha at 1, so 0.5 darkens without fading. The category icon is
// touched only on skill slots.
void TopCatMerchantSlot::Tint(float value) {
    const engine::Color c(value, value, value, 1.0f);
    for (engine::Image* image : {goodsImage.get(), questionMarkImage.get(), pointImage.get()}) {
        if (image) image->color = c;
    }
    if (priceText) priceText->color = c;
    if (goodsType == 3 && skillCategory) skillCategory->color = c;
}

// Decides between three looks: affordable, too dear, or sold. A balance equal to the price is
// enough.
void TopCatMerchantSlot::CanBuyGoods() {
    if (Points() >= price && canBuy) {
        if (buyButton) buyButton->interactable = true;
        OnGoodsUI();
        return;
    }
    if (buyButton) buyButton->interactable = false;
    // A sold slot is left alone, since OffGoodsUI would clear its sold-out mark and its dimming.
    if (canBuy) OffGoodsUI();
}

void TopCatMerchantSlot::OnGoodsUI() {
    Tint(1.0f);
    if (buttonBackgroundImage && !buttonBackgroundSprites.empty())
        buttonBackgroundImage->sprite = buttonBackgroundSprites[0];
    if (soldOutImage) soldOutImage->SetActive(false);
}

void TopCatMerchantSlot::OffGoodsUI() {
    Tint(1.0f);
    if (buttonBackgroundImage && buttonBackgroundSprites.size() > 1)
        buttonBackgroundImage->sprite = buttonBackgroundSprites[1];
    if (soldOutImage) soldOutImage->SetActive(false);
}

// Changes the look only and leaves canBuy as it is, because the panel also uses it on unsold slots
// once the visit's purchases are used up.
void TopCatMerchantSlot::BuyGoodsUI() {
    Tint(0.5f);
    if (buttonBackgroundImage && buttonBackgroundSprites.size() > 1)
        buttonBackgroundImage->sprite = buttonBackgroundSprites[1];
    if (soldOutImage) soldOutImage->SetActive(true);
}

void TopCatMerchantSlot::TouchExplainButton() {
    if (!explainAnimator) return;
    explainAnimator->gameObject()->SetActive(true);
    explainAnimator->SetTrigger("ExpOn_Top");
}

// Checks balance and sold flag itself, so a refused call changes nothing and the panel does not
// count it.
bool TopCatMerchantSlot::BuyGoods() {
    TopPathGameManager* tower = TopPathGameManager::Current();
    if (!tower || tower->TopPoint < price || !canBuy) return false;
    canBuy = false;
    if (buyButton) buyButton->interactable = false;
    BuyGoodsUI();
    tower->AddTempTopPoint(-price);
    PlayerStatus* hero = PlayerStatus::instance;
    switch (goodsType) {
        case 0:
            // The product is cut to a whole number: a maximum of 1005 gives 301.5, so 301 is
            // restored.
            if (hero)
                hero->IncreasePlayerCurrentHp(static_cast<int32_t>(static_cast<float>(hero->MaxHp()) * 0.3f));
            break;
        case 1:
            if (hero) hero->IncreasePlayerCurrentHp(hero->MaxHp());
            break;
        case 2:
            if (hero) {
                hero->SetCurrentUltimateCount(2, false);
                if (hero->myHpBar) hero->myHpBar->UpdatePlayerUltimateBar();
            }
            break;
        case 3:
            if (SkillManager::instance && skillIdx >= 0) SkillManager::instance->SelectSkill(skillIdx, false);
            if (UIManager::instance && skillIdx >= 0) UIManager::instance->OnSelectedSkillText(skillIdx);
            break;
        default:
            break;
    }
    if (SoundManager::instance) SoundManager::instance->PlaySkillSelect();
    return true;
}

// Reads the button, so the answer is as fresh as the last CanBuyGoods or purchase, not the current
// balance.
bool TopCatMerchantSlot::IsBuyable() const {
    return buyButton && buyButton->interactable;
}

bool TopCatMerchantSlot::IsSoldLook() const {
    return soldOutImage && soldOutImage->activeSelf();
}

// ---- the panel ----

void TopCatMerchant::Awake() {
    const DataManager* data = DataManager::instance;
    // Without data the iterator is only a placeholder; the next condition tests data first, so it
    // is never compared or read.
    const auto found = data ? data->npcInfo.find(3) : decltype(data->npcInfo.end()){};
    if (data && found != data->npcInfo.end() && npcName)
        npcName->text = found->second.npcFirstName + " " + found->second.npcLastName;
}

void TopCatMerchant::OnEnable() {
    OpenPanel();
}

// Takes the first roll as it comes, then rolls again for each later slot until the id is new. On
// floor 3, rolls of 5, 5, 8, 8, 5, 2 give 5, 8, 2.
std::array<int32_t, 3> TopCatMerchant::DrawSkills(int32_t floor, const std::function<int32_t()>& roll,
                                                  const std::function<int32_t(int32_t)>& gradeOf) {
    std::array<int32_t, 3> picked{-1, -1, -1};
    picked[0] = roll();
    // Only the first skill sets the cap: if it is below grade 4, both others may still be 4 or
    // higher. The test for 0 or more keeps gradeOf from being asked about -1.
    const bool capGrade = (floor == 10 || floor == 20) && picked[0] >= 0 && gradeOf(picked[0]) >= 4;
    for (size_t i = 1; i < picked.size(); ++i) {
        for (int32_t n = 0; n < kMaxDraws; ++n) {
            const int32_t id = roll();
            // A negative roll ends the search for this slot only; the next slot still rolls.
            if (id < 0) break;
            if (std::find(picked.begin(), picked.begin() + static_cast<std::ptrdiff_t>(i), id) !=
                picked.begin() + static_cast<std::ptrdiff_t>(i))
                continue;
            if (capGrade && gradeOf(id) >= 4) continue;
            picked[i] = id;
            break;
        }
    }
    return picked;
}

void TopCatMerchant::OpenPanel() {
    remainCount = 2;
    const DataManager* data = DataManager::instance;
    if (data) {
        const auto found = data->npcInfo.find(3);
        if (found != data->npcInfo.end() && npcSpeech && !found->second.npcSpeech.empty()) {
            const int32_t line = engine::Random::Range(0, 4);
            // A speech list shorter than the rolled index keeps the text already shown.
            if (static_cast<size_t>(line) < found->second.npcSpeech.size())
                npcSpeech->text = found->second.npcSpeech[static_cast<size_t>(line)];
        }
    }
    for (size_t i = 0; i < 3; ++i) {
        if (slots[i]) slots[i]->InitNormalSlot();
    }
    const SkillManager* skills = SkillManager::instance;
    if (skills) {
        selectedRandomSkillIdx = DrawSkills(
            Floor(), [skills] { return skills->SetLevelUpSkill_Top(); },
            [skills](int32_t id) { return skills->GetSkillGrade_Top(id); });
    } else {
        selectedRandomSkillIdx = {-1, -1, -1};
    }
    // Slots 0 to 2 hold the fixed goods and 3 to 5 the skills, so drawn skill 1 goes to slot 4.
    for (size_t i = 0; i < 3; ++i) {
        TopCatMerchantSlot* slot = slots[3 + i].get();
        if (!slot) continue;
        const int32_t id = selectedRandomSkillIdx[i];
        slot->gameObject()->SetActive(id >= 0);
        if (id >= 0) slot->InitSkillSlot(id, skills ? skills->GetSkillGrade_Top(id) : 1);
    }
    UpdateTexts();
    for (const auto& slot : slots) {
        if (slot) slot->CanBuyGoods();
    }
    if (saleBanner) saleBanner->SetActive(SaleFloor());
}

void TopCatMerchant::UpdateTexts() {
    LocalizationService* texts = LocalizationService::Instance();
    const std::string remain = texts ? texts->GetTextByKey("Top_Cat_Remain") : std::string("{0}");
    if (remainText) remainText->text = engine::Format(remain, remainCount);
    if (myPointText) myPointText->text = xString + std::to_string(Points());
}

void TopCatMerchant::TouchBuyButton(int32_t slotIdx) {
    if (remainCount <= 0) return;
    if (slotIdx < 0 || slotIdx >= static_cast<int32_t>(slots.size())) return;
    TopCatMerchantSlot* slot = slots[static_cast<size_t>(slotIdx)].get();
    if (slot && slot->BuyGoods()) --remainCount;
    UpdateTexts();
    // A purchase lowers the shared balance: with 50 points and two offers at 30, buying one leaves
    // 20 and the other turns unaffordable.
    for (const auto& s : slots) {
        if (s) s->CanBuyGoods();
    }
    // Must follow the check above, which would otherwise enable the buttons of unsold, affordable
    // slots again.
    if (remainCount == 0) {
        for (const auto& s : slots) {
            if (!s) continue;
            if (s->buyButton) s->buyButton->interactable = false;
            s->BuyGoodsUI();
        }
    }
}

// ---- the character ----

void TopCatMerchantCollider::Awake() {
    if (aniEvent) {
        engine::Ref<TopCatMerchantCollider> self(this);
        // The subscription is keyed by this object, and OnDestroy removes it with the same key.
        aniEvent->AttackFunc.Subscribe(this, [self] {
            if (self) self->OnCollider();
        });
    }
}

void TopCatMerchantCollider::OnDestroy() {
    if (aniEvent) aniEvent->AttackFunc.Unsubscribe(this);
}

void TopCatMerchantCollider::OnCollider() {
    if (boxCollider) boxCollider->SetEnabled(true);
    if (walkEffect) walkEffect->SetActive(false);
}

// Restores the effect that OnCollider hid, so the next arrival starts with it showing.
void TopCatMerchantCollider::OnDisable() {
    if (walkEffect) walkEffect->SetActive(true);
}

void TopCatMerchantCollider::OnTriggerEnter(engine::Collider&) {
    // Switched off first, so further contacts do nothing until the animation event arms the box
    // again. The gate opens on touch, whether or not anything is bought.
    if (boxCollider) boxCollider->SetEnabled(false);
    if (UIManager::instance) UIManager::instance->OnCatMerchantPanel();
    if (GameManager* game =
            GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr)
        game->OpenGate();
}
