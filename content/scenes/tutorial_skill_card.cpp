/*
 * Each time the card is enabled, the picture is set before the table is read and the two texts
 * only after both have been read, so a missing table, row or language column costs the card its
 * words but not its picture.
 */
#include "content/scenes/tutorial_skill_card.h"

#include <optional>
#include <string>

#include "game/foundation/design_data/csv_reader.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/design_data/design_table.h"
#include "game/foundation/services/atlas_manager.h"

void TutorialSkillCard::OnEnable() {
    if (skillImage) skillImage->sprite = AtlasManager::Find(9, skillIdx);
    const std::optional<CSVRows> rows = CSVReader::Read("Random_Skill_Info");
    // The index must lie below the row count: with 10 rows, 9 is the last one shown.
    if (!rows || skillIdx < 0 || static_cast<size_t>(skillIdx) >= rows->size()) return;
    DesignTable table("Random_Skill_Info", *rows);
    // Without a DataManager the columns ending in _EN are read.
    const std::string lang = DataManager::instance ? DataManager::instance->csv_Lang : std::string("EN");
    const size_t row = static_cast<size_t>(skillIdx);
    const std::string name = table.TextWithLineBreaks(row, "Random_Skill_Name_" + lang);
    const std::string des = table.TextWithLineBreaks(row, "Random_Skill_Description_" + lang);
    // A table without the language's columns leaves the card as it is rather than blank.
    if (table.failed()) return;
    if (nameText) nameText->text = name;
    if (desText) desText->text = des;
}
