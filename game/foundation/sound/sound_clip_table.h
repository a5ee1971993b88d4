#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SoundManager;

// The clip table of the sound service: one row per clip the service holds, naming the service's field,
// the position in that field's list (-1 for a single clip), the clip's name and its length in seconds.
// Headless clips carry only their name and length, so this table is the sound content of the game.
//
//   Field,Index,Clip,Length
//   bgmLobbyClip,-1,BGM_Lobby,96.0
//   enemyDamagedClips,7,SFX_Enemy_Hit_Ranged,0.25
//
// The field "runSource" gives the run loop's clip. Every clip is also registered as a resource under
// "Audio/<clip name>".
class SoundClipTable {
public:
    static constexpr std::string_view kTableName = "Sound_Clips";
    static constexpr std::string_view kClipPathPrefix = "Audio/";
    // The longest clip list a table may ask for.
    static constexpr int32_t kMaxListLength = 256;

    struct Row {
        std::string field;
        int32_t index = -1;
        std::string clip;
        float length = 0.0f;
    };

    // The rows of a table's text; absent with `error` naming the table, the line and the column at
    // the first fault (missing column, a number that does not read, a negative or non-finite length,
    // an empty clip name).
    static std::optional<std::vector<Row>> Parse(std::string_view text, std::string* error = nullptr);
    // Gives each row's clip to its field. Checked whole first: an unknown field, an index on a single
    // clip or none on a list, an index past kMaxListLength, one clip name with two lengths or one field
    // slot given twice fails with nothing changed.
    static bool Apply(SoundManager& manager, const std::vector<Row>& rows, std::string* error = nullptr);
    // Reads the table from the content by name and applies it.
    static bool Load(SoundManager& manager, std::string* error = nullptr);
    // Builds the service's object: the music, main, second, run and elemental sources (music and run
    // loop; no source plays on awake; start volume 0.3) and the clips of the table. Awake runs after
    // the clips are set. A table fault leaves the clips unset and is reported in `error`.
    static SoundManager* CreateService(std::string* error = nullptr);
};
