#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the keeper accepts as a nickname in the plaza and the chat, and how it compares two of them.
namespace social_keeper {

// The words of a nickname in Latin letters: runs of letters cut at digits and other scripts, and at
// the start of a capitalised word ("SigmaGM" is "Sigma" and "GM", "xGmx" is "x" and "Gmx"); a run of
// capitals stands as one word. Lower-cased.
std::vector<std::string> LatinWords(std::string_view name);
// Whether a nickname is refused: outside the game's nickname rule (characters and length), or holding a
// refused word. A staff title in Latin letters only counts as a whole word of the nickname, so that the
// two-letter staff tags refuse "GM" and "Gm7" but not "Sigma1"; the other refused words (the staff
// titles in Hangul, the configured banned words) count wherever they stand.
bool RefusedNickname(std::string_view name);
// The form under which a nickname is held: names that differ only in the case of their letters are one
// name, so that "Alice" and "alice" are never seated side by side.
std::string NameFold(std::string_view name);

}  // namespace social_keeper
