#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/modes/exhibition/vitrine_rules.h"
#include "game/stage/game_manager.h"

namespace engine {
class BoxCollider;
}
class StageInfo;

// The mode manager of the exhibition stage: 30 rooms in six sections of five, the scene's own 24 normal
// rooms in order and a boss template every fifth room, the last one in the raid arena. Enemy values come
// from the chosen difficulty's section table; nothing is dropped, requested or credited, and the revive
// costs nothing. Everything else between the rooms (gates, levels, the devil, the result panel) is the
// stage core's.
class VitrineGameManager : public GameManager {
public:
    // The running exhibition manager, or null.
    static VitrineGameManager* Current();

    // Two decorations per chapter, one per arena half, shown for the section being played.
    std::vector<engine::Ref<engine::GameObject>> chapterMapDecArr;
    std::array<float, vitrine_rules::kSections> chapterDamage0{}, chapterHp0{};
    std::array<float, vitrine_rules::kSections> chapterDamage1{}, chapterHp1{};
    std::array<float, vitrine_rules::kSections> chapterDamage2{}, chapterHp2{};
    // The pair of the chosen difficulty.
    std::array<float, vitrine_rules::kSections> chapterDamage{}, chapterHp{};
    // The raid arena of the last boss, its camera area, and layout 1's map that it replaces.
    engine::Ref<engine::GameObject> mapRaid;
    engine::Ref<engine::BoxCollider> mapRaidCamArea;
    engine::Ref<engine::GameObject> map21;

    // ---- the stage core's operations, as the exhibition plays them ----
    void IsClearStage() override;
    void DropItem(const engine::Vector3& _pos) override;
    void SetStageUI() override;
    void MoveToBossStage() override;
    void SetEnemyStatusFactor() override;
    int32_t GetSummonEnemyDamage() override;
    int32_t GetSummonEnemyHp() override;
    void ExitChapter_Ready() override;
    void OnRubyResurrectionPanel() override;
    // The stage core's end, without a kept chapter result: the exhibition's run is never sent.
    void EndGame(bool _isRuby) override;

    // ---- own operations ----
    void ChangeMap();
    void LoadBossStage(int32_t idx);
    void MoveToBossStageRaid();
    void MoveToNormalStage();
    // The result panel's exit: back to the exhibition lobby.
    void ExitStage();
    // The revive panel's button: the hero stands up again, for free.
    void TouchRubyResurrectionBUtton();

    // The value set in use (0 to 2).
    int32_t valueSet() const { return valueSet_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The room change: the scene's rooms and the boss templates by the exhibition's room kinds, the
    // chapter dressing moved on after the short wait (its music with it); no room is built ahead and the
    // room-entry passives of heroes 20 and 13 stay out of this stage.
    void PrepareRoomAhead() override {}
    void EnterRoomOf(int32_t r) override;
    void AfterRoomWait(int32_t r) override;
    bool PlaysRoomEntryPassives() const override { return false; }
    void RoomStarted(int32_t) override {}

private:
    void SpawnHero();
    void EnterRoom(StageInfo& room, engine::BoxCollider* camArea);
    void OpenBossBar(const StageInfo& room, bool firstOnly);
    int32_t SectionIndex() const;

    int32_t valueSet_ = 0;
    engine::CoroutineHandle revive_;
    engine::Routine ReviveCountdown();
};
