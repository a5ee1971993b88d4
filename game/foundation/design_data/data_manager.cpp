/*
 * Fills one in-memory store of game data from comma-separated design tables, in the language the
 * player has chosen. Waking the store settles the language code and then runs the loaders in a
 * fixed order; a change of language reruns just those whose records carry translated text. A
 * typical loader reads its table into the shared tempCsvData, wraps it in a DesignTable that
 * remembers a fault, copies rows into a map and turns the outcome into a bool. The first fault
 * stops the run, leaves its message in loadError and keeps isLoaded false, so records are complete
 * only once isLoaded is true.
 */
#include "game/foundation/design_data/data_manager.h"

#include <cstdio>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/storage/player_prefs.h"
#include "game/foundation/design_data/design_table.h"

// The one live store, or null before a store has claimed the place. The static functions reach the
// store through it, so they have to cope with null.
DataManager* DataManager::instance = nullptr;

namespace {

// The preference under this key holds the language's number, its position in kLanguages, and not
// its two-letter code.
constexpr std::string_view kLanguageKey = "Language";

// The code is what ends up in csv_Lang and guides the choice of text; the name is just handed out
// by LanguageName.
struct Language {
    std::string_view code;
    std::string_view name;
};

// The position in this list is the language number, which is saved in the player's preferences and
// repeated in the switch of LanguageNumberForDevice. Number 4 is "TR", for instance. Add new
// languages at the end: moving an entry would make a saved number select another language on the
// next start.
constexpr Language kLanguages[DataManager::kLanguageCount] = {
    {"KR", "Korean"},  {"JP", "Japanese"},   {"EN", "English"}, {"CN", "ChineseTraditional"},
    {"TR", "Turkish"}, {"FR", "French"},     {"DE", "German"},  {"ID", "Indonesian"},
    {"RU", "Russian"}, {"ES", "Spanish"},    {"TH", "Thai"},    {"VN", "Vietnamese"},
    {"IT", "Italian"}, {"PT", "Portuguese"},
};

// Placement of a portrait in its frame: position, width and height, and scale on all axes.
struct PortraitPlacement {
    // One scale serves all three axes, so a portrait keeps its proportions.
    float x, y, width, height, scale;
};

// The position is the hero number counted from 0, matched by InitHeroSpinePosInfo with the
// portrait data of the same number. If kHeroCount grows without a new entry here, the code still
// compiles and the added hero gets zeros throughout, scale included, which makes the portrait
// invisible.
constexpr PortraitPlacement kHeroPortraits[DataManager::kHeroCount] = {
    {-616, 800, 2832.518f, 4521.966f, 0.45f},
    {-535, 949, 3345.052f, 7789.647f, 0.3f},
    {-684, 802.785f, 2895.976f, 5507.986f, 0.35f},
    {-954.959f, 71.785f, 3537.836f, 4497.027f, 0.42f},
    {-541.93f, 936, 2265.384f, 6479.027f, 0.36f},
    {-608.771f, 797.301f, 4277.923f, 7905.919f, 0.28f},
    {-1345, 867.214f, 3105.921f, 4571.038f, 0.51f},
    {-851, 913.207f, 3872.477f, 4302.969f, 0.55f},
    {-785, 947.0284f, 4779.801f, 6887.093f, 0.32f},
    {-739, 881.0977f, 2460.243f, 4387.018f, 0.52f},
    {-847, 852, 2832.518f, 4521.966f, 0.28f},
    {-1112, 993, 2832.518f, 4521.966f, 0.28f},
    {-757, 814, 2832.518f, 4521.966f, 0.39f},
    {-765, 1065, 2832.518f, 4521.966f, 0.3f},
    {-743, 918, 2832.518f, 4521.966f, 0.24f},
    {-1718, 1918, 2832.518f, 4521.966f, 0.42f},
    {-936, 1025, 2832.518f, 4521.966f, 0.35f},
    {-856, 839, 3000, 4000, 0.22f},
    {-772, 878, 3000, 4000, 0.28f},
    {-891, 1038, 3000, 4000, 0.17f},
    {-1629, 1490, 4000, 4500, 0.3f},
    {-938, 1035, 4000, 4500, 0.24f},
};

// Matched by position with the entries of heroSkinSpineDatas, counted from 0. As with the heroes,
// a count raised without a new entry gives a placement of zeros and no compile error.
constexpr PortraitPlacement kSkinPortraits[DataManager::kSkinPortraitCount] = {
    {-1119, 800, 2832.518f, 4521.966f, 0.33f}, {-603, 941, 3345.052f, 7789.647f, 0.28f},
    {-853, 865, 2832.518f, 4521.966f, 0.28f},  {-968, 879, 2832.518f, 4521.966f, 0.28f},
    {-697, 957, 2832.518f, 4521.966f, 0.3f},   {-790, 840, 2832.518f, 4521.966f, 0.3f},
    {-729, 1060, 2832.518f, 4521.966f, 0.29f}, {-848, 1231, 2832.518f, 4521.966f, 0.25f},
    {-655, 1013, 2832.518f, 4521.966f, 0.33f}, {-892, 1131, 2832.518f, 4521.966f, 0.43f},
    {-895, 1141, 2832.518f, 4521.966f, 0.3f},  {-1195, 1304, 2832.518f, 4521.966f, 0.3f},
    {-925, 905, 2832.518f, 4521.966f, 0.6f},   {-1008, 844, 2832.518f, 4521.966f, 0.33f},
    {-727, 879, 2832.518f, 4521.966f, 0.3f},   {-1119, 796, 2832.518f, 4521.966f, 0.39f},
    {-1314, 814, 3604, 4522, 0.32f},           {-898, 1127, 2832.518f, 4521.966f, 0.27f},
    {-943, 948, 2832.518f, 4521.966f, 0.28f},  {-949, 915, 3604, 4522, 0.42f},
    {-824, 916, 2832.518f, 4521.966f, 0.2f},   {-896, 893, 2832.518f, 4521.966f, 0.3f},
    {-1071, 1130, 2832.518f, 4521.966f, 0.3f}, {-891, 984, 3000, 3000, 0.25f},
    {-1082, 1024, 3000, 3000, 0.33f},          {-1022, 1041, 3000, 3000, 0.3f},
};

// Heroes whose portrait has six touch lines; every other hero has eight.
bool HasSixTouchLines(int32_t hero) {
    // These numbers decide how the touch table is cut into heroes. Moving a hero from one group to
    // the other shifts the rows of every hero after it by two, so the table has to change together
    // with this list.
    switch (hero) {
        case 3:
        case 5:
        case 9:
        case 10:
        case 12:
        case 17:
        case 19:
        case 21:
            return true;
        default:
            return false;
    }
}

// The title table gives each hero a block of this many rows. The fault message in
// InitHeroSpecialTitleInfo spells the number out as a word and does not follow a change made here.
constexpr size_t kSpecialTitlesPerHero = 5;

// A portrait face type indexes the five portrait animation names.
constexpr int32_t kLastFaceType = 4;

// A static inside a function is built on the first call, so the refresher can be set even while
// other globals are still being initialized, without depending on the order in which source files
// start up.
DataManager::StatusNameRefresher& StatusNameRefresherSlot() {
    static DataManager::StatusNameRefresher refresher;
    return refresher;
}

// Held the same way as the refresher, for the same reason: a mode may register its checks before
// this file's own globals would have been ready.
std::vector<DataManager::ModeTableCheck>& ModeTableChecksSlot() {
    static std::vector<DataManager::ModeTableCheck> checks;
    return checks;
}

// The two overloads let LoadRows name a key of either type in its message; the compiler picks one
// by the key type of the map.
std::string KeyText(int32_t key) {
    return std::to_string(key);
}
// A key made of 3 and 5 reads as "(3, 5)".
std::string KeyText(const std::pair<int32_t, int32_t>& key) {
    return "(" + std::to_string(key.first) + ", " + std::to_string(key.second) + ")";
}

// Loads every row of a table into a record under the key `keyOf` gives, after `fill` has set its
// fields; stops at the first fault. A key that occurs twice is a fault named after `keyColumn`, naming
// both rows.
template <typename Key, typename Record, typename KeyOf, typename Fill>
void LoadRows(DesignTable& table, std::map<Key, Record>& target, std::string_view keyColumn, KeyOf keyOf,
              Fill fill) {
    // The target is emptied here too, so a loader may run again without its old rows being taken
    // for repeated keys. After a fault the map keeps the rows read before it, which is why callers
    // must go by the returned bool and not by whether the map holds something.
    target.clear();
    for (size_t p = 0; p < table.size(); ++p) {
        Record record;
        // The cells are read before the key, so a row with several faults is reported for the one
        // that the loader's field order meets first. The key function often reads the same index
        // cell a second time, which costs little and keeps the two functions independent.
        fill(p, record);
        // Once the table has failed, the values in the record cannot be relied on, so the record
        // is dropped instead of being stored.
        if (table.failed()) return;
        const Key key = keyOf(p);
        // The key cell may be faulty in its own right, for instance in the star table, whose key
        // columns are read by the key function and not by the fill.
        if (table.failed()) return;
        // emplace leaves the first record in place when the key is taken and reports that in its
        // second result. The record may have been moved from by then, so it must not be used after
        // this line.
        if (!target.emplace(key, std::move(record)).second) {
            // Only a row already read can hold the key: the first such row is looked up again.
            size_t first = 0;
            while (first < p && !(keyOf(first) == key)) ++first;
            // Keys 4, 7, 4 fail at row position 2: the search stops at position 0, and the message
            // names that row as the earlier holder of key 4. The search runs at most once per
            // load, since the loading ends here, so its linear cost does not matter.
            table.FailRow(p, keyColumn, "repeats the key " + KeyText(key) + " of " + table.RowName(first));
            return;
        }
    }
}

// The row position as the key, or the position plus one.
auto ByPosition(int32_t offset) {
    // With offset 0 the first row gets key 0, with offset 1 it gets key 1. Positions count the
    // rows the reader kept, so a line with an empty first field takes no number, and deleting or
    // inserting a row moves the key of every row after it. Such keys cannot repeat, which is why
    // the loaders using them pass an empty key column.
    return [offset](size_t p) { return static_cast<int32_t>(p) + offset; };
}

}  // namespace

// ---- languages ----

std::optional<std::string_view> DataManager::LanguageCode(int32_t languageNumber) {
    // The number may come straight from saved preferences, so both ends of the range are checked
    // before it is used as an index.
    if (languageNumber < 0 || languageNumber >= kLanguageCount) return std::nullopt;
    return kLanguages[languageNumber].code;
}

std::optional<std::string_view> DataManager::LanguageName(int32_t languageNumber) {
    // Out-of-range numbers give no name, by the same rule as LanguageCode.
    if (languageNumber < 0 || languageNumber >= kLanguageCount) return std::nullopt;
    return kLanguages[languageNumber].name;
}

std::optional<int32_t> DataManager::LanguageNumber(std::string_view code) {
    // The comparison is exact, letter case included: "EN" gives 2, while "en" gives nothing.
    for (int32_t i = 0; i < kLanguageCount; ++i) {
        if (kLanguages[i].code == code) return i;
    }
    return std::nullopt;
}

int32_t DataManager::LanguageNumberForDevice(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    // The numbers are positions in kLanguages and must follow that list. Each result lies between
    // 0 and 13, which ChooseLanguage relies on when it takes the code without a check. For Chinese
    // just the traditional setting leads to number 3; another Chinese setting would end in the
    // default.
    switch (language) {
        case SystemLanguage::Korean:
            return 0;
        case SystemLanguage::Japanese:
            return 1;
        case SystemLanguage::ChineseTraditional:
            return 3;
        case SystemLanguage::Turkish:
            return 4;
        case SystemLanguage::French:
            return 5;
        case SystemLanguage::German:
            return 6;
        case SystemLanguage::Indonesian:
            return 7;
        case SystemLanguage::Russian:
            return 8;
        case SystemLanguage::Spanish:
            return 9;
        case SystemLanguage::Thai:
            return 10;
        case SystemLanguage::Vietnamese:
            return 11;
        case SystemLanguage::Italian:
            return 12;
        case SystemLanguage::Portuguese:
            return 13;
        default:
            return 2;  // English, and every language the game has no table for
    }
}

void DataManager::SetStatusNameRefresher(StatusNameRefresher refresher) {
    // Replaces the former refresher. It takes effect at the next InitAll, so it has to be set
    // before the store wakes if it is to take part in the first load.
    StatusNameRefresherSlot() = std::move(refresher);
}

void DataManager::SetModeTableChecks(std::vector<ModeTableCheck> checks) {
    // Replaces the whole list and does not add to it, so the caller hands over the checks of all
    // modes at once. They run in the first load alone; a list set after the store has woken is not
    // run by a later change of language.
    ModeTableChecksSlot() = std::move(checks);
}

void DataManager::ReportTableFault(std::string fault) {
    // An empty text means no fault, so a caller can pass on the result of a check without testing
    // it first.
    if (fault.empty()) return;
    // A fault found late still counts: Fail takes isLoaded back to false and replaces loadError,
    // even if the tables had loaded well. Without a store there is no state to mark, and the
    // message just goes to the error output.
    if (DataManager* store = instance) {
        store->Fail(std::move(fault));
        return;
    }
    std::fprintf(stderr, "[design data] %s\n", fault.c_str());
}

std::vector<std::shared_ptr<const SpineSkeletonData>> DataManager::MakeSpineDatas(std::string_view prefix,
                                                                                  int32_t count) {
    std::vector<std::shared_ptr<const SpineSkeletonData>> datas;
    // The names are the prefix with a number counted from 0, such as "Hero_Spine_0", in the order
    // that the placement lists use. A count of 0 gives an empty list.
    for (int32_t i = 0; i < count; ++i) {
        auto data = std::make_shared<SpineSkeletonData>();
        data->name = std::string(prefix) + std::to_string(i);
        datas.push_back(std::move(data));
    }
    return datas;
}

DataManager* DataManager::Create() {
    {
        // Inside a build scope the store wakes only after its portrait data is in place.
        engine::Engine::BuildScope scope;
        // The component is added while the scope is open. If it woke at once, InitAll would run
        // with empty portrait lists and stop in InitHeroSpinePosInfo, so the two assignments below
        // must stay inside the braces.
        engine::GameObject* object = engine::GameObject::Create("DataManager");
        DataManager* store = object->AddComponent<DataManager>();
        store->heroSpineDatas = MakeSpineDatas("Hero_Spine_", kHeroCount);
        store->heroSkinSpineDatas = MakeSpineDatas("Skin_Spine_", kSkinPortraitCount);
    }
    // Returns the store that holds the instance place, which is not necessarily the component
    // added above: one that fails to claim the place in Awake loads nothing. A returned store may
    // still have failed to load, so the caller should look at isLoaded.
    return instance;
}

// ---- lifecycle ----

void DataManager::Awake() {
    // A second store stops here, before it can change the saved language or read any table.
    if (!engine::ClaimInstance(instance, this)) return;
    // The language has to be settled before InitAll, which hands csv_Lang to the status name
    // refresher and loads the translated tables.
    ChooseLanguage();
    engine::DontDestroyOnLoad(gameObject());
    // The result is not needed here, since a failed load stays visible in isLoaded and loadError.
    InitAll(true);
}

void DataManager::OnDestroy() {
    // Undoes the claim made in Awake; the store passes itself along, so the call can tell which
    // store is going away.
    engine::ReleaseInstance(instance, this);
}

void DataManager::ChooseLanguage() {
    // A saved choice goes before the device's setting. A saved number such as 40 has no code:
    // csv_Lang then stays as it is, and neither the saved value nor the device is consulted
    // further.
    if (engine::PlayerPrefs::HasKey(kLanguageKey)) {
        // A stored number outside the table keeps the code the object was configured with.
        if (const auto code = LanguageCode(engine::PlayerPrefs::GetInt(kLanguageKey))) csv_Lang = *code;
        return;
    }
    const int32_t number = LanguageNumberForDevice(engine::Application::systemLanguage());
    // The code can be taken without a check because every number from LanguageNumberForDevice has
    // an entry in kLanguages.
    csv_Lang = *LanguageCode(number);
    // Saving the number fixes the language found on the first start. A later change of the
    // device's language no longer affects the game; only ChangeLanguage does.
    engine::PlayerPrefs::SetInt(kLanguageKey, number);
}

bool DataManager::ChangeLanguage(int32_t languageNumber) {
    const auto code = LanguageCode(languageNumber);
    // An unknown number changes nothing: the code, the saved choice and the loaded tables stay as
    // they were.
    if (!code) return false;
    csv_Lang = *code;
    // The choice is saved before the tables are read, so it holds even if the reload fails. False
    // can therefore mean two things: a refused number, with the old tables intact, or a load that
    // stopped, with loadError set.
    engine::PlayerPrefs::SetInt(kLanguageKey, languageNumber);
    // Reloads the translated tables alone. Amounts such as upgrade costs and the portrait
    // placements do not depend on the language and stay in memory.
    return InitAll(false);
}

// ---- loading ----

bool DataManager::InitAll(bool isFirst) {
    // Set back first, so that a load which stops halfway cannot be taken for a finished one. It
    // becomes true again only at the end.
    isLoaded = false;
    loadError.clear();

    // LoadRows empties each map anyway, but just when its turn comes. Emptying them together
    // beforehand means that a reload stopped by a fault leaves the remaining tables empty instead
    // of filled with the former language. Pointers and references into these records do not
    // survive a change of language and must be fetched again.
    if (!isFirst) {
        itemInfo.clear();
        heroInfo.clear();
        heroSkillInfo.clear();
        npcInfo.clear();
        enemyBossInfo.clear();
        heroUnlockInfo.clear();
        itemRandomOptionInfo.clear();
        abilityInfo.clear();
        masteryInfo.clear();
        scrollInfo.clear();
        dailyMissionInfo.clear();
        weeklyMissionInfo.clear();
        achieveInfo.clear();
        heroSpeechInfo.clear();
        heroSpecialInfo.clear();
        seasonPassInfo.clear();
        heroConditionMsgInfo.clear();
        heroStarInfo.clear();
        heroSkinInfo.clear();
        heroSkinSpeicalInfo.clear();
        onomatopoeiaInfo.clear();
        heroSpecialTitleInfo.clear();
        heroSkinSpecialTitleInfo.clear();
        heroSpineTouchMent.clear();
        heroSkinSpineTouchMent.clear();
        nameTagInfo.clear();
    }

    // The status names are refreshed ahead of the tables on every load, first or not, since they
    // depend on the language as well. An unset refresher is passed over; a non-empty result is a
    // fault and ends the load before any table is read.
    if (const StatusNameRefresher& refresher = StatusNameRefresherSlot()) {
        std::string fault = refresher(csv_Lang);
        if (!fault.empty()) return Fail(std::move(fault));
    }

    using Loader = bool (DataManager::*)();
    // These loaders take text in the current language and run on every load, in this order. A new
    // table with translated text needs an entry here and a clear in the block above.
    static constexpr Loader kLanguageLoaders[] = {
        &DataManager::InitItemInfo,
        &DataManager::InitHeroInfo,
        &DataManager::InitHeroSkillInfo,
        &DataManager::InitNpcInfo,
        &DataManager::InitEnemyBossInfo,
        &DataManager::InitUnlockHeroInfo,
        &DataManager::InitItemRandomOption,
        &DataManager::InitAbilityInfo,
        &DataManager::InitMasteryInfo,
        &DataManager::InitScrollInfo,
        &DataManager::InitDaliyMissionInfo,
        &DataManager::InitWeeklyMissionInfo,
        &DataManager::InitAchieveInfo,
        &DataManager::InitHeroSpeechInfo,
        &DataManager::InitCharacterSpecialMessage,
        &DataManager::InitHeroConditionMsgInfo,
        &DataManager::InitHeroStarInfo,
        &DataManager::InitHeroSkinInfo,
        &DataManager::InitOnomatopoeia,
        &DataManager::InitHeroSpecialTitleInfo,
        &DataManager::InitHeroSkinSpecialTitleInfo,
        &DataManager::InitHeroSpineTouchMent,
        &DataManager::InitHeroSkinSpineTouchMent,
        &DataManager::InitNameTagInfo,
    };
    // Tables whose records hold no translated text. They run in the first load alone and are not
    // cleared by a reload, so a loader that starts to read text in the current language has to
    // move to the list above, or its text would stay in the language of the first start.
    static constexpr Loader kOnceLoaders[] = {
        &DataManager::InitUserLevelInfo,
        &DataManager::InitUpgradeAbilityInfo,
        &DataManager::InitUpgradeItemInfo,
        &DataManager::InitUpgradeHeroInfo,
        &DataManager::InitUpgradeHeroStarInfo,
        &DataManager::InitUpgradeMasteryInfo,
        &DataManager::InitDailyMissionRewardInfo,
        &DataManager::InitEventStageEnemyInfo,
        &DataManager::InitTopEnemyInfo,
        &DataManager::InitTaxChapterInfo,
        &DataManager::InitTaxHeroInfo,
        &DataManager::InitHeroSpinePosInfo,
        &DataManager::InitSquareHeroFaceInfo,
        &DataManager::InitChromaInfo,
        &DataManager::InitStageMonsterInfo,
        &DataManager::InitEnemyInfo,
    };

    // Stopping at the first false keeps loadError at the fault that caused it; running on would
    // let a later fault replace the message.
    for (const Loader loader : kLanguageLoaders) {
        if (!(this->*loader)()) return false;
    }
    if (isFirst) {
        for (const Loader loader : kOnceLoaders) {
            if (!(this->*loader)()) return false;
        }
        // The modes' own tables, with the store's tables in place (a mode's check may count heroes).
        for (const ModeTableCheck& check : ModeTableChecksSlot()) {
            // An entry without a function is passed over, so a mode that has nothing to check may
            // leave its place empty.
            if (!check) continue;
            std::string fault = check();
            if (!fault.empty()) return Fail(std::move(fault));
        }
    }
    // Reached only when the refresher, each loader that ran and, in the first load, each mode
    // check reported no fault.
    isLoaded = true;
    return true;
}

// Returning false in every case lets a loader record the fault and leave in one statement. The
// newest message replaces the one before it, so the store keeps a single fault.
bool DataManager::Fail(std::string message) {
    isLoaded = false;
    loadError = std::move(message);
    std::fprintf(stderr, "[design data] %s\n", loadError.c_str());
    return false;
}

bool DataManager::ReadTable(std::string_view name, bool containEnter) {
    // The two readers treat backslashes and quotes differently. The plain one deletes every
    // backslash, so a line-break escape is lost: a\nb becomes anb. The other keeps the escape as
    // two characters but takes only unquoted fields as numbers, so a quoted 5 stays a text there.
    // Changing the flag of a table can thus alter its numbers as well as its texts.
    std::optional<CSVRows> rows = containEnter ? CSVReader::ReadCSVContainEnter(name) : CSVReader::Read(name);
    if (!rows) {
        // The former table is dropped, so nothing can read its rows under the name of the missing
        // one.
        tempCsvData.clear();
        return Fail("design table \"" + std::string(name) + "\" is missing");
    }
    // A single buffer serves all loaders in turn. The text of the previous table is freed here,
    // and with it whatever its text cells pointed at, so nothing taken from a table may be kept as
    // a bare view into it after its loader is done.
    tempCsvData = std::move(*rows);
    // An empty table or one whose layout the reader had to read past would load as missing records or
    // shifted cells: it stops the loading like any other content fault.
    DesignTable layout{std::string(name), tempCsvData};
    // Checked before a loader sees the rows: an unpaired quote makes the commas split in the wrong
    // places, and a value could land under a neighbouring column and still pass as a number.
    if (!layout.CheckLayout()) return Fail(layout.fault());
    return true;
}

bool DataManager::Finish(const DesignTable& table) {
    // DesignTable keeps a fault to itself while rows are read; this hands it to the store. A
    // loader that returned true without passing through here would hide the fault and let the load
    // go on.
    if (table.failed()) return Fail(table.fault());
    return true;
}

// ---- language group ----

bool DataManager::InitItemInfo() {
    // The pattern of most loaders below starts here: read the table, build the names of the
    // language columns once and not for each row, fill the records, then let Finish decide the
    // result. ReadTable has already recorded the fault when it returns false.
    if (!ReadTable("Item_Info", false)) return false;
    DesignTable table("Item_Info", tempCsvData);
    const std::string name = Loc("Item_Name_"), detail = Loc("Item_Detail_"), base = Loc("Item_Base_");
    // Keyed by its own number, which every item of the record and of the backend names: a number that
    // occurs twice is refused, naming both rows.
    const auto itemNumber = [&](size_t p) { return table.NonNegative(p, "Item_Index"); };
    // The key column is passed by name just for the message on a repeated number. Since the key is
    // a cell and not a position, the rows of this table may be reordered freely.
    LoadRows(table, itemInfo, "Item_Index", itemNumber, [&](size_t p, ItemInfo& info) {
        info.itemIdx = table.NonNegative(p, "Item_Index");
        info.itemName = table.Text(p, name);
        info.itemType = table.NonNegative(p, "Item_Type");
        info.itemStatusType = table.NonNegative(p, "Item_Status_Type");
        info.itemOptionType = table.NonNegative(p, "Item_Option_type");
        info.itemGradeValues = table.Ints(p, {"Item_Value_1", "Item_Value_2", "Item_Value_3", "Item_Value_4",
                                              "Item_Value_5", "Item_Value_6", "Item_Value_7"});
        info.itemGradeRises = table.Ints(p, {"Item_Rise_1", "Item_Rise_2", "Item_Rise_3", "Item_Rise_4",
                                             "Item_Rise_5", "Item_Rise_6", "Item_Rise_7"});
        info.itemOptionStatusType = table.Ints(p, {"Item_Option_1", "Item_Option_2"});
        info.itemOptionValues = table.Ints(p, {"Item_Option_1_Value", "Item_Option_2_Value"});
        info.itemDetail = table.Text(p, detail);
        info.itemBase = table.Text(p, base);
    });
    return Finish(table);
}

bool DataManager::InitHeroInfo() {
    // Read with line-break escapes kept, because the passive's description is taken by
    // TextWithLineBreaks. The plain reader would delete the backslash before that call could see
    // it.
    if (!ReadTable("Character_Info", true)) return false;
    DesignTable table("Character_Info", tempCsvData);
    const std::string first = Loc("Character_First_Name_"), last = Loc("Character_Last_Name_");
    const std::string passive = Loc("Character_Passive_"), passiveDetail = Loc("Character_Passive_Detail_");
    // The key is the row position, not the Character_Index cell, and the two are not compared.
    // Rows must therefore stay in hero order, since a moved row changes the number under which a
    // hero is found.
    LoadRows(table, heroInfo, "", ByPosition(0), [&](size_t p, HeroInfo& info) {
        info.heroIdx = table.NonNegative(p, "Character_Index");
        info.heroFirstName = table.Text(p, first);
        info.heroLastName = table.Text(p, last);
        info.heroGrade = table.NonNegative(p, "Character_Grade");
        info.heroDamage = table.Int(p, "Character_Attack");
        info.heroDamageUp = table.Int(p, "Character_Attack_Up");
        info.heroHp = table.Int(p, "Character_Hp");
        info.heroHpUp = table.Int(p, "Character_Hp_Up");
        info.heroWeapon = table.NonNegative(p, "Character_Weapon");
        info.heroPassive = table.Text(p, passive);
        info.heroPassiveDetail = table.TextWithLineBreaks(p, passiveDetail);
        info.heroUnlockTypes = table.NonNegatives(p, {"Character_Unlock_1_Type", "Character_Unlock_2_Type",
                                                      "Character_Unlock_3_Type", "Character_Unlock_4_Type"});
        info.heroUnlockValues =
            table.Ints(p, {"Character_Unlock_1_Type_Value", "Character_Unlock_2_Type_Value",
                           "Character_Unlock_3_Type_Value", "Character_Unlock_4_Type_Value"});
        info.heroStar3Type = table.NonNegative(p, "Character_Star_3_Type");
        info.heroStar3Value = table.Int(p, "Character_Star_3_Value");
    });
    return Finish(table);
}

bool DataManager::InitHeroSkillInfo() {
    if (!ReadTable("Character_Skill_Info", true)) return false;
    DesignTable table("Character_Skill_Info", tempCsvData);
    const std::string title = Loc("Character_Skill_"), detail = Loc("Character_Skill_Detail_");
    // The record carries no index of its own; the row position is the sole link between a skill
    // and its text.
    LoadRows(table, heroSkillInfo, "", ByPosition(0), [&](size_t p, HeroSkillInfo& info) {
        info.skill_title = table.Text(p, title);
        info.skill_detail = table.Text(p, detail);
    });
    return Finish(table);
}

bool DataManager::InitNpcInfo() {
    if (!ReadTable("NPC_Info", true)) return false;
    DesignTable table("NPC_Info", tempCsvData);
    const std::string first = Loc("NPC_First_Name_"), last = Loc("NPC_Last_Name_");
    // The four speech columns are gathered in an array so that the loop below can add the lines in
    // the order of their numbers.
    const std::string ments[4] = {Loc("NPC_Ment_1_"), Loc("NPC_Ment_2_"), Loc("NPC_Ment_3_"),
                                  Loc("NPC_Ment_4_")};
    LoadRows(table, npcInfo, "", ByPosition(0), [&](size_t p, NpcInfo& info) {
        info.npcIdx = table.NonNegative(p, "NPC_Idx");
        info.npcType = table.NonNegative(p, "NPC_Type");
        info.npcFirstName = table.Text(p, first);
        info.npcLastName = table.Text(p, last);
        // Each row adds exactly four lines, so npcSpeech[0] comes from the column named by the
        // first prefix and npcSpeech[3] from the last.
        for (const std::string& ment : ments) info.npcSpeech.push_back(table.TextWithLineBreaks(p, ment));
    });
    return Finish(table);
}

bool DataManager::LoadEnemies(std::string_view tableName, bool withName,
                              std::map<int32_t, EnemyInfo>& target) {
    // Shared by the boss table and the ordinary enemy table, which have the same columns apart
    // from the name. The target map is emptied and filled by LoadRows, keyed by Enemy_Index, so
    // gaps in the numbers are allowed and repeats are refused.
    if (!ReadTable(tableName, false)) return false;
    DesignTable table(std::string(tableName), tempCsvData);
    const std::string name = Loc("Enemy_Name_");
    LoadRows(
        table, target, "Enemy_Index", [&](size_t p) { return table.NonNegative(p, "Enemy_Index"); },
        [&](size_t p, EnemyInfo& info) {
            info.enemyIdx = table.NonNegative(p, "Enemy_Index");
            info.enemyChapter = table.NonNegative(p, "Enemy_Ch");
            info.enemyType = table.NonNegative(p, "Enemy_Type");
            // The name column is read just for a table that has names to give. Without the flag
            // the record's name is left untouched, and the table may lack the column.
            if (withName) info.enemyName = table.Text(p, name);
            info.attackSoundType = table.NonNegative(p, "Enemy_Attack_Sound");
            info.moveSoundType = table.NonNegative(p, "Enemy_MoveSound");
            info.deathSoundType = table.NonNegative(p, "Enemy_DeathSound");
            // Read with Int and not NonNegative, unlike the other numbers of this record, so a
            // negative attack type does not stop the load.
            info.enemyAttackType = table.Int(p, "Enemy_Event_Attack_Type");
            info.enemyDifficulty = table.NonNegative(p, "Enemy_Event_Difficulty");
            info.enemyDungeonDifficulty = table.NonNegative(p, "Enemy_Dungeon_Diff");
        });
    return Finish(table);
}

bool DataManager::InitEnemyBossInfo() {
    // The bosses have translated names, so their table belongs to the language group and is read
    // again on every change of language.
    return LoadEnemies("Enemy_Boss_Info", true, enemyBossInfo);
}

bool DataManager::InitUnlockHeroInfo() {
    if (!ReadTable("Character_Unlock_Info", false)) return false;
    DesignTable table("Character_Unlock_Info", tempCsvData);
    const std::string name = Loc("Partner_Unlock_Name_");
    LoadRows(
        table, heroUnlockInfo, "Partner_Unlock_Index",
        [&](size_t p) { return table.NonNegative(p, "Partner_Unlock_Index"); },
        [&](size_t p, HeroUnlockInfo& info) {
            info.heroUnlockIdx = table.NonNegative(p, "Partner_Unlock_Index");
            info.heroUnlockName = table.Text(p, name);
            info.heroUnlockStatusIdx = table.NonNegative(p, "Partner_Unlock_Status");
            // A yes-or-no cell: both limits are allowed and any other number is a fault.
            info.heroUnlockIsPercent = table.IntWithin(p, "Partner_Unlock_IsPercent", 0, 1);
        });
    return Finish(table);
}

bool DataManager::InitItemRandomOption() {
    if (!ReadTable("Item_Option_Info", false)) return false;
    DesignTable table("Item_Option_Info", tempCsvData);
    const std::string name = Loc("Item_Option_Name_");
    // Keys start at 1 here: the first row is option 1, and key 0 does not exist. The
    // Item_Option_Index cell goes into the record but does not decide the key.
    LoadRows(table, itemRandomOptionInfo, "", ByPosition(1), [&](size_t p, ItemRandomOptionInfo& info) {
        info.itemOptionIdx = table.NonNegative(p, "Item_Option_Index");
        info.itemOptionType = table.NonNegative(p, "Item_Option_Type");
        info.itemOptionName = table.Text(p, name);
        info.itemOptionGrade = table.NonNegative(p, "Item_Option_Grade");
        info.itemOptionStatusType = table.NonNegative(p, "Item_Option_Status");
        info.itemOptionValue = table.Int(p, "Item_Option_Value");
    });
    return Finish(table);
}

bool DataManager::InitAbilityInfo() {
    if (!ReadTable("Ability_Info", false)) return false;
    DesignTable table("Ability_Info", tempCsvData);
    const std::string name = Loc("Ability_Name_"), detail = Loc("Ability_Detail_");
    // Keyed by position from 0, while abilityIdx is taken from its own cell by another rule than
    // the neighbouring numbers. Code that has an abilityIdx should not use it as a map key without
    // checking how the two relate.
    LoadRows(table, abilityInfo, "", ByPosition(0), [&](size_t p, AbilityInfo& info) {
        info.abilityIdx = table.FromOne(p, "Ability_Index");
        info.abilityName = table.StrictText(p, name);
        info.abilityStatus = table.NonNegative(p, "Ability_Status");
        info.abilityGrade = table.NonNegative(p, "Ability_Grade");
        info.abilityMax = table.NonNegative(p, "Ability_Max");
        info.abilityRise = table.Int(p, "Ability_Rise");
        info.abilityDetail = table.StrictText(p, detail);
    });
    return Finish(table);
}

bool DataManager::InitMasteryInfo() {
    if (!ReadTable("Mastery_Info", false)) return false;
    DesignTable table("Mastery_Info", tempCsvData);
    const std::string name = Loc("Mastery_Name_"), detail = Loc("Mastery_Detail_");
    // As in the ability table, the position is the key and masteryIdx is just data in the record.
    LoadRows(table, masteryInfo, "", ByPosition(0), [&](size_t p, MasteryInfo& info) {
        info.masteryIdx = table.NonNegative(p, "Mastery_Skill_Index");
        info.masteryName = table.StrictText(p, name);
        info.masteryType = table.NonNegative(p, "Mastery_Type");
        info.masteryStatus = table.NonNegative(p, "Mastery_Status");
        info.masteryGrade = table.NonNegative(p, "Mastery_Grade");
        info.masteryMax = table.NonNegative(p, "Mastery_Max");
        info.masteryRise = table.Int(p, "Mastery_Rise");
        info.masteryDetail = table.StrictText(p, detail);
    });
    return Finish(table);
}

bool DataManager::InitScrollInfo() {
    if (!ReadTable("Scroll_Info", false)) return false;
    DesignTable table("Scroll_Info", tempCsvData);
    const std::string name = Loc("Scroll_Name_"), detail = Loc("Scroll_Detail_");
    LoadRows(table, scrollInfo, "", ByPosition(0), [&](size_t p, ScrollInfo& info) {
        info.scrollIdx = table.NonNegative(p, "Scroll_Idx");
        info.scrollName = table.StrictText(p, name);
        info.scrollDetail = table.StrictText(p, detail);
    });
    return Finish(table);
}

bool DataManager::InitDaliyMissionInfo() {
    if (!ReadTable("Daily_Info", false)) return false;
    DesignTable table("Daily_Info", tempCsvData);
    const std::string name = Loc("Daily_Name_");
    // The key is the position from 0. It is independent of the Daily_Index cell, which is kept in
    // the record.
    LoadRows(table, dailyMissionInfo, "", ByPosition(0), [&](size_t p, DailyMissionInfo& info) {
        info.dailyMissionIdx = table.NonNegative(p, "Daily_Index");
        info.dailyMissionName = table.StrictText(p, name);
        info.dailyMissionExp = table.NonNegative(p, "Daily_Exp");
        info.dailyMissionCondition = table.NonNegative(p, "Daily_Condition");
    });
    return Finish(table);
}

bool DataManager::InitWeeklyMissionInfo() {
    if (!ReadTable("Weekly_Info", false)) return false;
    DesignTable table("Weekly_Info", tempCsvData);
    const std::string name = Loc("Weekly_Name_");
    LoadRows(table, weeklyMissionInfo, "", ByPosition(0), [&](size_t p, WeeklyMissionInfo& info) {
        info.weeklyMissionIdx = table.NonNegative(p, "Weekly_Index");
        info.weeklyMissionCondition = table.NonNegative(p, "Weekly_Condition");
        info.weeklyMissionName = table.StrictText(p, name);
    });
    return Finish(table);
}

bool DataManager::InitAchieveInfo() {
    if (!ReadTable("Achieve_Info", false)) return false;
    DesignTable table("Achieve_Info", tempCsvData);
    const std::string name = Loc("Achieve_Name_");
    LoadRows(table, achieveInfo, "", ByPosition(0), [&](size_t p, AchieveInfo& info) {
        info.achieveIdx = table.NonNegative(p, "Achieve_Index");
        info.achieveName = table.StrictText(p, name);
        info.achieveReward = table.NonNegative(p, "Achieve_Reward");
        info.achieveUnit = table.NonNegative(p, "Achieve_Unit");
    });
    return Finish(table);
}

bool DataManager::InitHeroSpeechInfo() {
    if (!ReadTable("Hero_Speech_Info", true)) return false;
    DesignTable table("Hero_Speech_Info", tempCsvData);
    const std::string loading = Loc("Hero_Loading_"), select = Loc("Hero_Select_"),
                      summon = Loc("Hero_Summon_");
    LoadRows(table, heroSpeechInfo, "", ByPosition(0), [&](size_t p, HeroSpeechInfo& info) {
        // The table's own columns give no hero number to this record; the row position serves both
        // as key and as heroIdx, so the rows have to follow the hero order.
        info.heroIdx = static_cast<int32_t>(p);
        info.loadingString = table.Text(p, loading);
        info.selectString = table.Text(p, select);
        info.summonString = table.Text(p, summon);
    });
    return Finish(table);
}

bool DataManager::LoadSpecialMessages(std::string_view tableName,
                                      std::map<int32_t, HeroSpecialInfo>& target) {
    // Serves the heroes and their skins, whose message tables share one set of columns. Several
    // rows may name the same hero, because the key is the row position and Hero_Index is just a
    // field.
    if (!ReadTable(tableName, true)) return false;
    DesignTable table(std::string(tableName), tempCsvData);
    const std::string ment = Loc("Special_Ment_");
    LoadRows(table, target, "", ByPosition(0), [&](size_t p, HeroSpecialInfo& info) {
        info.Hero_Index = table.NonNegative(p, "Hero_Index");
        info.Special_level = table.NonNegative(p, "Special_level");
        info.Special_IsMe = table.Int(p, "Special_IsMe");
        info.Special_Ment = table.StrictText(p, ment);
        // A face type later picks an animation name by position, so a number past the last one is
        // refused here and not left to be found when the message is shown.
        info.faceType = table.IntWithin(p, "Face_Type", 0, kLastFaceType);
        info.voice_Idx = table.NonNegative(p, "Voice_Idx");
    });
    return Finish(table);
}

bool DataManager::InitCharacterSpecialMessage() {
    // The skin table is read only if the first one loaded. Both go through tempCsvData, so they
    // have to be read one after the other.
    return LoadSpecialMessages("CharacterSpecialMessage", heroSpecialInfo) &&
           LoadSpecialMessages("CharacterSpecialMessage_Skin", heroSkinSpeicalInfo);
}

bool DataManager::InitHeroConditionMsgInfo() {
    if (!ReadTable("CharacterConditionMessage", true)) return false;
    DesignTable table("CharacterConditionMessage", tempCsvData);
    const std::string ment = Loc("Ment_");
    // A hero can have many messages, one for each condition for example, so rows are keyed by
    // position; a lookup by hero and condition has to search the records.
    LoadRows(table, heroConditionMsgInfo, "", ByPosition(0), [&](size_t p, HeroConditionMsgInfo& info) {
        info.heroIndex = table.NonNegative(p, "Character_Number");
        info.conditionIdx = table.NonNegative(p, "Condition");
        info.faceType = table.IntWithin(p, "Face_Type", 0, kLastFaceType);
        info.heroMent = table.StrictText(p, ment);
    });
    return Finish(table);
}

bool DataManager::InitHeroStarInfo() {
    if (!ReadTable("HeroStar_Info", false)) return false;
    DesignTable table("HeroStar_Info", tempCsvData);
    const std::string detail = Loc("Hero_Star_Detail_");
    LoadRows(
        table, heroStarInfo, "Hero_Idx",
        [&](size_t p) {
            // The key is the pair of hero and star, so a hero may fill many rows and a repeat
            // means that both numbers match. The record holds neither number: they live in the key
            // alone.
            return std::make_pair(table.NonNegative(p, "Hero_Idx"), table.NonNegative(p, "Hero_Star"));
        },
        [&](size_t p, HeroStarInfo& info) {
            info.hero_damage_up = table.Int(p, "Hero_Star_DamageUp");
            info.hero_hp_up = table.Int(p, "Hero_Star_HpUp");
            info.hero_star_detail = table.StrictText(p, detail);
        });
    return Finish(table);
}

bool DataManager::InitHeroSkinInfo() {
    if (!ReadTable("Skin_Info", false)) return false;
    DesignTable table("Skin_Info", tempCsvData);
    const std::string name = Loc("Skin_Name_"), detail = Loc("Skin_Option_Detail_");
    LoadRows(table, heroSkinInfo, "", ByPosition(0), [&](size_t p, HeroSkinInfo& info) {
        // The number in the record is one more than the key: the first row has key 0 and skinIdx
        // 1. Code that holds a skinIdx must subtract one to find the record.
        info.skinIdx = static_cast<int32_t>(p) + 1;
        info.heroIdx = table.FromOne(p, "Skin_Hero");
        info.skinOrder = table.NonNegative(p, "Skin_Hero_Order");
        info.skinPrice = table.NonNegative(p, "Skin_Price");
        info.skinGetType = table.Int(p, "Skin_Get_Type");
        info.skinName = table.StrictText(p, name);
        info.optionDetail = table.StrictText(p, detail);
        info.unlock_index = table.NonNegative(p, "Skin_Unlock_Index");
        info.unlock_value = table.Int(p, "Skin_Unlock_Value");
    });
    return Finish(table);
}

bool DataManager::InitOnomatopoeia() {
    if (!ReadTable("Onomatopoeia_Info", false)) return false;
    DesignTable table("Onomatopoeia_Info", tempCsvData);
    const std::string word = Loc("Onomatopoeia_");
    LoadRows(table, onomatopoeiaInfo, "", ByPosition(0),
             [&](size_t p, OnomatopoeiaInfo& info) { info.onomatopoeia = table.StrictText(p, word); });
    return Finish(table);
}

bool DataManager::InitHeroSpecialTitleInfo() {
    if (!ReadTable("CharacterSpecialMessage_Title", false)) return false;
    DesignTable table("CharacterSpecialMessage_Title", tempCsvData);
    const std::string title = Loc("Special_Title_");
    // This loader groups rows by hero and does not use LoadRows, so it has to empty its map
    // itself.
    heroSpecialTitleInfo.clear();
    // For 22 heroes this asks for 22 * 5 = 110 rows. The check comes before the loop so that the
    // row positions computed there always exist. Rows past the needed number are ignored.
    const size_t needed = kHeroCount * kSpecialTitlesPerHero;
    if (table.size() < needed) {
        table.Fail("needs " + std::to_string(needed) + " rows (five titles for each of " +
                   std::to_string(kHeroCount) + " heroes), has " + std::to_string(table.size()));
        return Finish(table);
    }
    for (int32_t h = 0; h < kHeroCount && !table.failed(); ++h) {
        HeroSpecialTitleInfo info;
        info.heroIdx = h;
        for (size_t k = 0; k < kSpecialTitlesPerHero; ++k) {
            // Hero h owns the rows from 5 * h to 5 * h + 4: hero 0 has rows 0 to 4 and hero 3 has
            // rows 15 to 19. The table has no column to confirm this that is read here, so a row
            // out of place gives a title to the wrong hero without a fault.
            info.titles.push_back(table.Text(kSpecialTitlesPerHero * static_cast<size_t>(h) + k, title));
        }
        heroSpecialTitleInfo.emplace(h, std::move(info));
    }
    return Finish(table);
}

bool DataManager::InitHeroSkinSpecialTitleInfo() {
    if (!ReadTable("CharacterSpecialMessage_Skin_Title", false)) return false;
    DesignTable table("CharacterSpecialMessage_Skin_Title", tempCsvData);
    const std::string title = Loc("Special_Title_");
    // Uses the record type of the hero titles, but each row adds one title, so the list has one
    // entry and not five. The key and heroIdx are both the row position.
    LoadRows(table, heroSkinSpecialTitleInfo, "", ByPosition(0), [&](size_t p, HeroSpecialTitleInfo& info) {
        info.heroIdx = static_cast<int32_t>(p);
        info.titles.push_back(table.Text(p, title));
    });
    return Finish(table);
}

bool DataManager::InitHeroSpineTouchMent() {
    if (!ReadTable("Hero_Spine_Touch_Ment", true)) return false;
    DesignTable table("Hero_Spine_Touch_Ment", tempCsvData);
    const std::string ment = Loc("Ment_");
    heroSpineTouchMent.clear();
    size_t needed = 0;
    // Adds up the lines of all heroes beforehand. For 22 heroes, eight of them with six lines,
    // that is 8 * 6 + 14 * 8 = 160 rows. Having at least that many keeps the running row position
    // below inside the table.
    for (int32_t h = 0; h < kHeroCount; ++h) needed += HasSixTouchLines(h) ? 6 : 8;
    if (table.size() < needed) {
        table.Fail("needs " + std::to_string(needed) + " rows (the touch lines of " +
                   std::to_string(kHeroCount) + " heroes), has " + std::to_string(table.size()));
        return Finish(table);
    }
    // Runs on across heroes and is not reset, because the blocks differ in length. Heroes 0 to 2
    // take rows 0 to 23, hero 3 takes rows 24 to 29 with its six lines, and hero 4 starts at row
    // 30.
    size_t row = 0;
    for (int32_t h = 0; h < kHeroCount && !table.failed(); ++h) {
        const size_t lines = HasSixTouchLines(h) ? 6 : 8;
        HeroSpineTouchMent info;
        for (size_t k = 0; k < lines; ++k, ++row) {
            // The three lists grow together, so the same position in each describes one touch
            // line: its text, its face and its 3D face. A step that added to just one of them
            // would pair texts with the wrong faces from then on.
            info.touchMents.push_back(table.Text(row, ment));
            info.faceType.push_back(table.IntWithin(row, "Face_Type", 0, kLastFaceType));
            info.faceType_3D.push_back(table.NonNegative(row, "Face_Type_3D"));
        }
        heroSpineTouchMent.emplace(h, std::move(info));
    }
    return Finish(table);
}

bool DataManager::InitHeroSkinSpineTouchMent() {
    if (!ReadTable("Hero_SkinSpine_Touch_Ment", true)) return false;
    DesignTable table("Hero_SkinSpine_Touch_Ment", tempCsvData);
    const std::string ment = Loc("Ment_");
    // One row per key, so the three lists hold a single entry each, unlike the six or eight lines
    // of a hero in the same record type.
    LoadRows(table, heroSkinSpineTouchMent, "", ByPosition(0), [&](size_t p, HeroSpineTouchMent& info) {
        info.touchMents.push_back(table.Text(p, ment));
        info.faceType.push_back(table.IntWithin(p, "Face_Type", 0, kLastFaceType));
        info.faceType_3D.push_back(table.NonNegative(p, "Face_Type_3D"));
    });
    return Finish(table);
}

bool DataManager::InitNameTagInfo() {
    if (!ReadTable("NameTag_Info", false)) return false;
    DesignTable table("NameTag_Info", tempCsvData);
    const std::string name = Loc("NameTag_Name_");
    LoadRows(table, nameTagInfo, "", ByPosition(0), [&](size_t p, NameTagInfo& info) {
        // As with the skins, the number in the record starts at 1 while the map key starts at 0.
        info.nametag_index = static_cast<int32_t>(p) + 1;
        info.nametag_type = table.NonNegative(p, "NameTag_Type");
        info.nametag_name = table.StrictText(p, name);
    });
    return Finish(table);
}

// ---- once group ----

bool DataManager::InitUserLevelInfo() {
    if (!ReadTable("Level_Info", false)) return false;
    DesignTable table("Level_Info", tempCsvData);
    // The first row is level 1, so a level number is the map key as it stands; there is no record
    // under 0. The level_index cell is kept but not compared with the key.
    LoadRows(table, levelInfo, "", ByPosition(1), [&](size_t p, UserLevelInfo& info) {
        info.levelIdx = table.NonNegative(p, "level_index");
        // The experience that leaves the level: 0 would raise every level at once, to the top.
        info.levelExp = table.IntWithin(p, "level_exp", 1);
        info.levelTotalExp = table.NonNegative(p, "level_total_exp");
        info.levelDailyExp1 = table.NonNegative(p, "level_daily_1");
        info.levelDailyExp3 = table.NonNegative(p, "level_daily_3");
    });
    return Finish(table);
}

bool DataManager::InitUpgradeAbilityInfo() {
    if (!ReadTable("Upgrade_Ability_Info", false)) return false;
    DesignTable table("Upgrade_Ability_Info", tempCsvData);
    // Keys start at 0 here, unlike the item and hero upgrades below, whose first row has key 1. A
    // lookup helper shared between them would have to allow for that difference.
    LoadRows(table, upgradeAbilityInfo, "", ByPosition(0), [&](size_t p, UpgradeAbilityInfo& info) {
        info.currentLevel = table.NonNegative(p, "Now_Level");
        info.requireGold = table.NonNegative(p, "Need_Gold");
        info.accumulated_Gold = table.NonNegative(p, "Accumulated_Gold");
    });
    return Finish(table);
}

bool DataManager::LoadUpgradeItems(std::string_view tableName, std::map<int32_t, UpgradeItemInfo>& target) {
    if (!ReadTable(tableName, false)) return false;
    DesignTable table(std::string(tableName), tempCsvData);
    // With offset 1 the first row is found under key 1, whatever its Now_Level cell says. Items
    // and heroes share this layout and differ in the table name and the map they fill.
    LoadRows(table, target, "", ByPosition(1), [&](size_t p, UpgradeItemInfo& info) {
        info.currentLevel = table.NonNegative(p, "Now_Level");
        info.requireGold = table.NonNegative(p, "Need_Gold");
        info.requireIngredient = table.NonNegative(p, "Need_Scroll");
        info.accumulated_Gold = table.NonNegative(p, "Accumulated_Gold");
        info.accumulated_Scroll = table.NonNegative(p, "Accumulated_Scroll");
    });
    return Finish(table);
}

bool DataManager::InitUpgradeItemInfo() {
    return LoadUpgradeItems("Upgrade_Item_Info", upgradeItemInfo);
}

bool DataManager::InitUpgradeHeroInfo() {
    return LoadUpgradeItems("Upgrade_Hero_Info", upgradeHeroInfo);
}

bool DataManager::LoadUpgrades(std::string_view tableName, std::string_view levelColumn,
                               std::string_view costColumn, std::map<int32_t, UpgradeInfo>& target) {
    if (!ReadTable(tableName, false)) return false;
    DesignTable table(std::string(tableName), tempCsvData);
    // The caller names the level and cost columns, since the star table counts stars paid in
    // tokens and the mastery table counts levels paid in scrolls. Both maps start at key 0.
    LoadRows(table, target, "", ByPosition(0), [&](size_t p, UpgradeInfo& info) {
        info.currentLevel = table.NonNegative(p, levelColumn);
        info.requireGold = table.NonNegative(p, "Need_Gold");
        info.requireIngredient = table.NonNegative(p, costColumn);
    });
    return Finish(table);
}

bool DataManager::InitUpgradeHeroStarInfo() {
    return LoadUpgrades("Upgrade_Hero_Star_Info", "Now_Star", "Need_Token", upgradeHeroStarInfo);
}

bool DataManager::InitUpgradeMasteryInfo() {
    return LoadUpgrades("Upgrade_Mastery_Info", "Now_Level", "Need_Scroll", upgradeMasteryInfo);
}

bool DataManager::InitDailyMissionRewardInfo() {
    // These rewards are computed and not read from a table, so this loader cannot fail; it returns
    // a bool just to fit into the list of loaders.
    dailyMissionRewardInfo.clear();
    for (int32_t key = 0; key < 5; ++key) {
        // Steps of 20: keys 0 to 4 give 20, 40, 60, 80 and 100, and both fields of the record
        // receive the same number.
        const int32_t points = 20 * (key + 1);
        dailyMissionRewardInfo[key] = DailyMissionRewardInfo{points, points};
    }
    return true;
}

bool DataManager::InitEventStageEnemyInfo() {
    if (!ReadTable("EventStage_Enemy_Info", false)) return false;
    DesignTable table("EventStage_Enemy_Info", tempCsvData);
    // The key is the row position from 0, with the difficulty cell kept as a field. Damage and
    // health are read with Int, while gold, experience and drop numbers have to be 0 or more.
    LoadRows(table, eventStageEnemyInfo, "", ByPosition(0), [&](size_t p, EventStageEnemyInfo& info) {
        info.stageDifficulty = table.NonNegative(p, "Stage_Difficulty");
        info.enemyBaseDamage = table.Int(p, "Stage_Enemy_Damage");
        info.enemyBaseHp = table.Int(p, "Stage_Enemy_Hp");
        info.bossBaseDamage = table.Int(p, "Stage_Boss_Damage");
        info.bossBaseHp = table.Int(p, "Stage_Boss_Hp");
        info.enemyGold = table.NonNegative(p, "Stage_Enemy_Gold");
        info.enemyExp = table.NonNegative(p, "Stage_Enemy_Exp");
        info.bossGold = table.NonNegative(p, "Stage_Boss_Gold");
        info.bossExp = table.NonNegative(p, "Stage_Boss_Exp");
        info.dropMin = table.NonNegative(p, "Stage_Drop_Min");
        info.dropMax = table.NonNegative(p, "Stage_Drop_Max");
    });
    return Finish(table);
}

bool DataManager::InitTopEnemyInfo() {
    if (!ReadTable("Top_Enemy_Info", false)) return false;
    DesignTable table("Top_Enemy_Info", tempCsvData);
    // The key comes from the Stage_Idx cell, so the rows may stand in any order and numbers may be
    // left out, but a repeated stage stops the load.
    LoadRows(
        table, topEnemyInfo, "Stage_Idx", [&](size_t p) { return table.NonNegative(p, "Stage_Idx"); },
        [&](size_t p, TopEnemyInfo& info) {
            info.stageIdx = table.NonNegative(p, "Stage_Idx");
            // The floor's enemies are scaled by these: a negative one would heal the hero or spawn
            // enemies already dead.
            info.enemyDamage = table.NonNegative(p, "Enemy_Damage");
            info.enemyHp = table.NonNegative(p, "Enemy_Hp");
            info.enemyDamageP = table.NonNegative(p, "Enemy_Damage_P");
        });
    return Finish(table);
}

bool DataManager::InitTaxChapterInfo() {
    if (!ReadTable("Tax_Chapter_Info", false)) return false;
    DesignTable table("Tax_Chapter_Info", tempCsvData);
    // Keyed by the stage cell, not by position. The scroll columns are named one by one in a fixed
    // sequence, so a new kind of scroll has to be added at the end if existing positions in
    // scrollCounts are to keep their meaning.
    LoadRows(
        table, taxChapterInfo, "Tax_Stage", [&](size_t p) { return table.NonNegative(p, "Tax_Stage"); },
        [&](size_t p, TaxChapterInfo& info) {
            info.taxIdx = table.NonNegative(p, "Tax_Stage");
            info.taxGold = table.NonNegative(p, "Tax_Gold");
            info.scrollCounts =
                table.NonNegatives(p, {"Tax_Scroll_Hero", "Tax_Scroll_Sword", "Tax_Scroll_Bow",
                                       "Tax_Scroll_Magic", "Tax_Scroll_Armor", "Tax_Scroll_Ring",
                                       "Tax_Scroll_Bracelet", "Tax_Scroll_Earring", "Tax_Scroll_Necklace"});
        });
    return Finish(table);
}

bool DataManager::InitTaxHeroInfo() {
    if (!ReadTable("Tax_Hero_Info", false)) return false;
    DesignTable table("Tax_Hero_Info", tempCsvData);
    // Neither the key nor heroIdx comes from a cell: both are the row position, so the rows must
    // be in hero order.
    LoadRows(table, taxHeroInfo, "", ByPosition(0), [&](size_t p, TaxHeroInfo& info) {
        info.heroIdx = static_cast<int32_t>(p);
        info.rewardType = table.NonNegative(p, "Reward_Type");
        info.rewardCount = table.NonNegatives(p, {"Reward_Type_Value_1", "Reward_Type_Value_2"});
    });
    return Finish(table);
}

bool DataManager::InitHeroSpinePosInfo() {
    heroSpinePosInfos.clear();
    heroSkinSpinePosInfos.clear();
    // The portrait lists are set by Create before the store wakes. A store made in another way
    // without them fails here with the found and needed numbers, instead of giving out heroes
    // without a portrait.
    if (heroSpineDatas.size() < static_cast<size_t>(kHeroCount) ||
        heroSkinSpineDatas.size() < static_cast<size_t>(kSkinPortraitCount)) {
        return Fail("portrait data: needs " + std::to_string(kHeroCount) + " hero and " +
                    std::to_string(kSkinPortraitCount) + " skin portraits, has " +
                    std::to_string(heroSpineDatas.size()) + " and " +
                    std::to_string(heroSkinSpineDatas.size()));
    }
    const auto build = [](const std::vector<std::shared_ptr<const SpineSkeletonData>>& datas,
                          const PortraitPlacement* placements, size_t placementCount,
                          std::vector<HeroSpinePosInfo>& target) {
        // Walks the portrait data, not the placements, and the position becomes idx. The check
        // above allows more data than the counts ask for; the entries are still added.
        for (size_t i = 0; i < datas.size(); ++i) {
            HeroSpinePosInfo info;
            info.idx = static_cast<int32_t>(i);
            info.spinData = datas[i];
            // Portraits past the end of the placement list keep the position, size and scale that
            // a new record starts with; without this test the read would run past the array.
            if (i < placementCount) {
                const PortraitPlacement& place = placements[i];
                info.localPos = engine::Vector2(place.x, place.y);
                info.sizeDelta = engine::Vector2(place.width, place.height);
                info.localScale = engine::Vector3(place.scale, place.scale, place.scale);
            }
            target.push_back(std::move(info));
        }
    };
    build(heroSpineDatas, kHeroPortraits, kHeroCount, heroSpinePosInfos);
    build(heroSkinSpineDatas, kSkinPortraits, kSkinPortraitCount, heroSkinSpinePosInfos);
    return true;
}

bool DataManager::InitSquareHeroFaceInfo() {
    if (!ReadTable("Square_Hero_Face_Info", false)) return false;
    DesignTable table("Square_Hero_Face_Info", tempCsvData);
    // One row for each hero in hero order, as the key and heroIdx are both the row position.
    LoadRows(table, squareHeroFaceInfo, "", ByPosition(0), [&](size_t p, SquareHeroFaceInfo& info) {
        info.heroIdx = static_cast<int32_t>(p);
        info.heroFaceTypes =
            table.NonNegatives(p, {"Face_Type_0", "Face_Type_1", "Face_Type_2", "Face_Type_3"});
    });
    return Finish(table);
}

bool DataManager::InitChromaInfo() {
    if (!ReadTable("Chroma_Info", false)) return false;
    DesignTable table("Chroma_Info", tempCsvData);
    // Rows are keyed by position, since one hero or one skin may have several chromas; finding
    // those of a given skin means searching the records.
    LoadRows(table, chromaInfo, "", ByPosition(0), [&](size_t p, ChromaInfo& info) {
        info.chroma_hero = table.FromOne(p, "Hero_Index");
        info.chroma_hero_skin = table.FromOne(p, "Hero_Skin");
        info.chroma_order = table.NonNegative(p, "Chroma_Order");
        info.chroma_price = table.NonNegative(p, "Chroma_Price");
    });
    return Finish(table);
}

bool DataManager::InitStageMonsterInfo() {
    if (!ReadTable("Stage_Info", false)) return false;
    DesignTable table("Stage_Info", tempCsvData);
    LoadRows(table, stageInfo, "", ByPosition(0), [&](size_t p, StageMonsterInfo& info) {
        // One less than the key: the first row has key 0 and stage_index -1, and the row with key
        // 5 has stage_index 4. Code that starts from a stage_index must add one to find the
        // record.
        info.stage_index = static_cast<int32_t>(p) - 1;
        info.monster_index = table.NonNegatives(p, {"Monster_Index_1", "Monster_Index_2", "Monster_Index_3",
                                                    "Monster_Index_4", "Monster_Index_5"});
        // Multipliers of the enemies' attack and health: a negative one would heal the hero or make an
        // enemy that is dead before it is hit.
        info.monster_atk = table.NonNegative(p, "Monster_Atk");
        info.monster_hp = table.NonNegative(p, "Monster_Hp");
        info.monster_gold = table.NonNegative(p, "Monster_Gold");
        info.monster_exp = table.NonNegative(p, "Monster_Exp");
        info.boss_gold = table.NonNegative(p, "Boss_Gold");
        info.boss_exp = table.NonNegative(p, "Boss_Exp");
        info.scroll_type_1 = table.NonNegative(p, "Scroll_Type_1");
        info.scroll_type_2 = table.NonNegative(p, "Scroll_Type_2");
        info.scroll_amount = table.NonNegative(p, "Scroll_Amount");
        info.scroll_drop = table.NonNegative(p, "Scroll_Drop");
        info.item_drop = table.NonNegative(p, "Item_Drop");
    });
    return Finish(table);
}

bool DataManager::InitEnemyInfo() {
    // These enemies are loaded without names, so nothing in their records depends on the language
    // and the table can stay in the group that is read once.
    return LoadEnemies("Enemy_Info", false, enemyInfo);
}
