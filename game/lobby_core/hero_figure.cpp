/*
 * Sets up a hero's figure on a panel and finds the record that says where it stands. A caller gets
 * the record from HeroFigurePlacement, tests it for null and hands it to Place. Place clears the
 * animation, so SetAnimation has to come after it.
 */
#include "game/lobby_core/hero_figure.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"

void HeroFigure::Initialize() {
    ++initializeCount;
    animationName.clear();
    loop = false;
}

void HeroFigure::SetAnimation(int32_t, const std::string& name, bool loops) {
    animationName = name;
    loop = loops;
}

void HeroFigure::Place(const HeroSpinePosInfo& info) {
    skeletonDataAsset = info.spinData;
    Initialize();
    engine::Transform* t = transform();
    t->SetLocalPosition(engine::Vector3(info.localPos.x, info.localPos.y, 0.0f));
    // Only a RectTransform has a size; on a plain transform just position and scale are set.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) rect->SetSizeDelta(info.sizeDelta);
    t->SetLocalScale(info.localScale);
}

const HeroSpinePosInfo* HeroFigurePlacement(int32_t hero, bool skinAware) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const userHeroInfo* record = PlayerInfo::instance ? PlayerInfo::instance->Hero(hero) : nullptr;
    // A negative heroSkin means no skin. Hero 3 wearing skin 7 reads entry 7 of the skin list;
    // without a skin, or with skinAware false, it reads entry 3 of the hero list.
    const bool skin = skinAware && record && record->heroSkin >= 0;
    const std::vector<HeroSpinePosInfo>& list = skin ? data->heroSkinSpinePosInfos : data->heroSpinePosInfos;
    const int32_t at = skin ? record->heroSkin : hero;
    // The result points into the DataManager's list, so it must not be kept past a change to that
    // list.
    return at >= 0 && at < static_cast<int32_t>(list.size()) ? &list[static_cast<size_t>(at)] : nullptr;
}
