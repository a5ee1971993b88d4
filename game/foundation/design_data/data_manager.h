#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "game/foundation/design_data/csv_reader.h"
#include "game/foundation/design_data/enemy_design_records.h"
#include "game/foundation/design_data/hero_design_records.h"
#include "game/foundation/design_data/item_design_records.h"
#include "game/foundation/design_data/mission_design_records.h"
#include "game/foundation/design_data/speech_design_records.h"

class DesignTable;

// The design data store: every design table of the game, in memory for the whole run. One store lives
// on an object kept across scene changes; it publishes itself in `instance` and loads every table when
// it is created. Readers take the map they need and look a record up by its key.
//
// The localised columns are picked by the language code `csv_Lang`; the tables holding texts are
// emptied and loaded again on a language change (`InitAll(false)`), the others are loaded once.
//
// A content fault (a missing, empty or header-only table, a quoted cell left open, a row with cells
// beyond the header, a missing column, a cell of the wrong kind, a value its column cannot hold such as
// a negative count, price, level or index, a repeated key, a short fixed-block table) stops the loading
// at that table: `isLoaded` stays false and `loadError` names the table, the row and the column (both
// rows for a repeated key). The maps filled before the fault stay filled.
class DataManager : public engine::Behaviour {
public:
    static DataManager* instance;

    // The table being loaded; after loading it holds the last table read.
    CSVRows tempCsvData;

    std::map<int32_t, ItemInfo> itemInfo;
    std::map<int32_t, ScrollInfo> scrollInfo;
    std::map<int32_t, AbilityInfo> abilityInfo;
    std::map<int32_t, MasteryInfo> masteryInfo;
    std::map<int32_t, ItemRandomOptionInfo> itemRandomOptionInfo;
    std::map<int32_t, HeroInfo> heroInfo;
    std::map<int32_t, HeroSkillInfo> heroSkillInfo;
    std::map<int32_t, HeroSpeechInfo> heroSpeechInfo;
    std::map<int32_t, HeroUnlockInfo> heroUnlockInfo;
    std::map<int32_t, UpgradeAbilityInfo> upgradeAbilityInfo;
    std::map<int32_t, UpgradeItemInfo> upgradeItemInfo;
    std::map<int32_t, UpgradeItemInfo> upgradeHeroInfo;
    std::map<int32_t, UpgradeInfo> upgradeHeroStarInfo;
    std::map<int32_t, UpgradeInfo> upgradeMasteryInfo;
    std::map<int32_t, DailyMissionInfo> dailyMissionInfo;
    std::map<int32_t, DailyMissionRewardInfo> dailyMissionRewardInfo;
    std::map<int32_t, WeeklyMissionInfo> weeklyMissionInfo;
    std::map<int32_t, AchieveInfo> achieveInfo;
    std::map<int32_t, UserLevelInfo> levelInfo;
    std::map<int32_t, NpcInfo> npcInfo;
    std::map<int32_t, EnemyInfo> enemyInfo;
    std::map<int32_t, EnemyInfo> enemyBossInfo;
    std::map<int32_t, HeroSpecialInfo> heroSpecialInfo;
    std::map<int32_t, HeroSpecialInfo> heroSkinSpeicalInfo;
    std::map<int32_t, HeroConditionMsgInfo> heroConditionMsgInfo;
    std::map<int32_t, HeroSpecialTitleInfo> heroSpecialTitleInfo;
    std::map<int32_t, HeroSpecialTitleInfo> heroSkinSpecialTitleInfo;
    // Filled by the backend's season pass reply; emptied on a language change.
    std::map<int32_t, SeasonPassInfo> seasonPassInfo;
    std::map<int32_t, EventStageEnemyInfo> eventStageEnemyInfo;
    std::map<int32_t, TopEnemyInfo> topEnemyInfo;
    std::map<int32_t, TaxChapterInfo> taxChapterInfo;
    // Keyed by (hero number, star): the hero number is the hero index + 1, stars count from 1.
    std::map<std::pair<int32_t, int32_t>, HeroStarInfo> heroStarInfo;
    std::map<int32_t, TaxHeroInfo> taxHeroInfo;
    std::map<int32_t, HeroSkinInfo> heroSkinInfo;
    std::map<int32_t, OnomatopoeiaInfo> onomatopoeiaInfo;
    std::map<int32_t, SquareHeroFaceInfo> squareHeroFaceInfo;
    std::map<int32_t, ChromaInfo> chromaInfo;

    // The design-data language code ("KR", "EN", ...): the suffix of every localised column. Content may
    // set it before the store wakes; it is kept when the stored "Language" is out of range.
    std::string csv_Lang = "EN";

    // Portrait skeletal data in hero-index and skin-index order, set on the object by content before
    // it wakes (at least 22 heroes and 26 skins).
    std::vector<std::shared_ptr<const SpineSkeletonData>> heroSpineDatas;
    std::vector<std::shared_ptr<const SpineSkeletonData>> heroSkinSpineDatas;
    std::vector<HeroSpinePosInfo> heroSpinePosInfos;
    std::vector<HeroSpinePosInfo> heroSkinSpinePosInfos;
    std::map<int32_t, HeroSpineTouchMent> heroSpineTouchMent;
    std::map<int32_t, HeroSpineTouchMent> heroSkinSpineTouchMent;
    std::map<int32_t, NameTagInfo> nameTagInfo;
    std::map<int32_t, StageMonsterInfo> stageInfo;

    // Animation names of a portrait, indexed by a face type (0 to 4).
    const std::array<std::string, 5> spineAniNameInfo{"normal", "emotion1", "emotion2", "emotion3",
                                                      "emotion4"};

    // True once every table of the last InitAll loaded; otherwise `loadError` tells the first fault.
    bool isLoaded = false;
    std::string loadError;

    // Loads the tables: the language group always (emptied first unless isFirst), the once group only
    // when isFirst. Returns isLoaded.
    bool InitAll(bool isFirst);

    // Switches to the language of `languageNumber` (0 to 13): sets `csv_Lang`, stores "Language" and
    // reloads the language group. False, changing nothing, for a number outside 0 to 13.
    bool ChangeLanguage(int32_t languageNumber);

    // The language table: number 0 to 13, code ("KR" ... "PT") and language name ("Korean" ...).
    static constexpr int32_t kLanguageCount = 14;
    static std::optional<std::string_view> LanguageCode(int32_t languageNumber);
    static std::optional<std::string_view> LanguageName(int32_t languageNumber);
    static std::optional<int32_t> LanguageNumber(std::string_view code);
    // The language number a device language selects at first start (English for any other).
    static int32_t LanguageNumberForDevice(engine::SystemLanguage language);

    // Refreshes the player record's stat-slot names in the current language code; returns an empty text,
    // or the content fault. Installed by the player record's subsystem; none installed skips the step.
    using StatusNameRefresher = std::function<std::string(const std::string& csvLang)>;
    static void SetStatusNameRefresher(StatusNameRefresher refresher);

    // The checks of the tables the modes read when they start (PvP, the run's skills), each giving an
    // empty text or the table's fault naming its row and column. They run with the other tables at the
    // first load, so that a broken mode table stops the game before play starts, not when a player
    // enters the mode. Installed by the content registration (the modes sit above this store); none
    // installed skips the step.
    using ModeTableCheck = std::function<std::string()>;
    static void SetModeTableChecks(std::vector<ModeTableCheck> checks);
    // A mode reader's table fault found after start-up: the store counts as not loaded, with the fault
    // as its error, which stops the run like a fault at start-up. Without a store it is only logged.
    static void ReportTableFault(std::string fault);

    // Creates the store's object ("DataManager") with standard portrait data, so that it wakes and loads
    // at once. The object is kept across scene changes.
    static DataManager* Create();
    // Portrait data named "<prefix><i>" for i from 0 to count - 1.
    static std::vector<std::shared_ptr<const SpineSkeletonData>> MakeSpineDatas(std::string_view prefix,
                                                                                int32_t count);

    static constexpr int32_t kHeroCount = 22;
    static constexpr int32_t kSkinPortraitCount = 26;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ChooseLanguage();
    bool Fail(std::string message);
    // Reads a table into tempCsvData; false (with the fault kept) when the table is missing.
    bool ReadTable(std::string_view name, bool containEnter);
    bool Finish(const DesignTable& table);
    std::string Loc(std::string_view prefix) const { return std::string(prefix) + csv_Lang; }

    // Language group.
    bool InitItemInfo();
    bool InitHeroInfo();
    bool InitHeroSkillInfo();
    bool InitNpcInfo();
    bool InitEnemyBossInfo();
    bool InitUnlockHeroInfo();
    bool InitItemRandomOption();
    bool InitAbilityInfo();
    bool InitMasteryInfo();
    bool InitScrollInfo();
    bool InitDaliyMissionInfo();
    bool InitWeeklyMissionInfo();
    bool InitAchieveInfo();
    bool InitHeroSpeechInfo();
    bool InitCharacterSpecialMessage();
    bool InitHeroConditionMsgInfo();
    bool InitHeroStarInfo();
    bool InitHeroSkinInfo();
    bool InitOnomatopoeia();
    bool InitHeroSpecialTitleInfo();
    bool InitHeroSkinSpecialTitleInfo();
    bool InitHeroSpineTouchMent();
    bool InitHeroSkinSpineTouchMent();
    bool InitNameTagInfo();
    // Once group.
    bool InitUserLevelInfo();
    bool InitUpgradeAbilityInfo();
    bool InitUpgradeItemInfo();
    bool InitUpgradeHeroInfo();
    bool InitUpgradeHeroStarInfo();
    bool InitUpgradeMasteryInfo();
    bool InitDailyMissionRewardInfo();
    bool InitEventStageEnemyInfo();
    bool InitTopEnemyInfo();
    bool InitTaxChapterInfo();
    bool InitTaxHeroInfo();
    bool InitHeroSpinePosInfo();
    bool InitSquareHeroFaceInfo();
    bool InitChromaInfo();
    bool InitStageMonsterInfo();
    bool InitEnemyInfo();

    bool LoadSpecialMessages(std::string_view tableName, std::map<int32_t, HeroSpecialInfo>& target);
    bool LoadEnemies(std::string_view tableName, bool withName, std::map<int32_t, EnemyInfo>& target);
    bool LoadUpgradeItems(std::string_view tableName, std::map<int32_t, UpgradeItemInfo>& target);
    bool LoadUpgrades(std::string_view tableName, std::string_view levelColumn, std::string_view costColumn,
                      std::map<int32_t, UpgradeInfo>& target);
};
