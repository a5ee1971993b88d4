/*
 * Turns the text of a script into a list of actions, or into one error that names the first line
 * at fault. Load reads the file and passes its text to Parse, which goes line by line: Tokenize
 * splits the line into arguments, ParseAction checks their number and values and fills an Action,
 * and ReadAim adds the aim found in the line's comment. The helpers report a message without a
 * line number, which Parse adds. Nothing is carried out here, and one bad line discards the
 * actions read before it.
 */
#include "app/player_script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

// The largest wait a script may ask for: a day of game time.
constexpr float kMaxSeconds = 86400.0f;

struct LineError {
    std::string message;
};

// Splits a line into arguments; false with `error` set on an unterminated quote or a bad escape. The
// text after a '#' that starts an argument is the line's comment, in `comment` when given.
bool Tokenize(std::string_view line, std::vector<std::string>& tokens, std::string& error,
              std::string_view* comment = nullptr) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        // Tested only where an argument begins, so `a#b` stays one argument, while `a #b` is the
        // argument `a` and a comment.
        if (line[i] == '#') {
            if (comment) *comment = line.substr(i + 1);
            break;
        }
        std::string token;
        // Quotes count only at the start of an argument; inside an unquoted one they are ordinary
        // characters. `""` yields an empty argument, which ParseAction accepts as text but not as
        // a path or scene name.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    // Any other escape is an error, as is a backslash at the end of the line; this
                    // check also keeps the read of line[i] below in range.
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
                        error = "only \\\" and \\\\ may follow a backslash inside quotes";
                        return false;
                    }
                    token.push_back(line[i++]);
                    continue;
                }
                token.push_back(c);
            }
            if (!closed) {
                error = "unterminated quote";
                return false;
            }
            // Refuses `"a"b`, which would otherwise split into two arguments with no blank between
            // them.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                error = "a closing quote must end its argument";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') token.push_back(line[i++]);
        }
        tokens.push_back(std::move(token));
    }
    return true;
}

// Reads a time from 0 to 86400, both ends included; nothing when the text is anything else.
std::optional<float> Seconds(const std::string& text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the test of `end` is what refuses
    // "5s". It also accepts "nan", and comparisons with NaN are false, so the range tests alone
    // would let it through.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0f ||
        value > kMaxSeconds) {
        return std::nullopt;
    }
    return value;
}

// A coordinate of the reference screen, from 0 to `limit`.
std::optional<float> Coordinate(const std::string& text, float limit) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0f ||
        value > limit) {
        return std::nullopt;
    }
    return value;
}

// Reads the point at args[at], args[at + 1] into x, y; false with `error` set when it is off the screen.
bool ReadPoint(const std::vector<std::string>& args, size_t at, float& x, float& y, std::string& error) {
    // Needs args[at + 1] to exist, which ParseAction ensures by checking the count first. The
    // limits themselves are accepted, so 1080 1920 is a valid point. x and y are written only when
    // both coordinates are good.
    const std::optional<float> px = Coordinate(args[at], PlayerScript::kReferenceWidth);
    const std::optional<float> py = Coordinate(args[at + 1], PlayerScript::kReferenceHeight);
    if (!px || !py) {
        error = "\"" + args[at] + " " + args[at + 1] +
                "\" is not a point of the 1080 x 1920 screen (x from 0 to 1080, y from 0 to 1920)";
        return false;
    }
    x = *px;
    y = *py;
    return true;
}

// Besides checking the word, this tells a second condition from a time limit in the arguments of
// wait_until.
bool IsRunCondition(const std::string& word) {
    return word == "room_cleared" || word == "panel_open";
}

// The form of a command as shown after "expected " when its argument count is wrong. It must be
// kept in step with the counts in ParseAction.
std::string Usage(PlayerScript::Kind kind) {
    switch (kind) {
        case PlayerScript::Kind::Click:
            return "click PATH";
        case PlayerScript::Kind::Toggle:
            return "toggle PATH on|off";
        case PlayerScript::Kind::Type:
            return "type PATH TEXT";
        case PlayerScript::Kind::Wait:
            return "wait SECONDS";
        case PlayerScript::Kind::WaitScene:
            return "wait_scene NAME [NAME ...]";
        case PlayerScript::Kind::WaitActive:
            return "wait_active PATH [PATH ...]";
        case PlayerScript::Kind::Timeout:
            return "timeout SECONDS";
        case PlayerScript::Kind::Back:
            return "back";
        case PlayerScript::Kind::StickHold:
            return "stick_hold ANGLE SECONDS";
        case PlayerScript::Kind::StickRelease:
            return "stick_release";
        case PlayerScript::Kind::WaitUntil:
            return "wait_until room_cleared|panel_open [SECONDS]";
        case PlayerScript::Kind::Fight:
            return "fight [SECONDS]";
        case PlayerScript::Kind::WalkToGate:
            return "walk_to_gate [SECONDS]";
        case PlayerScript::Kind::Pick:
            return "pick [0|1|2]";
        case PlayerScript::Kind::Tap:
            return "tap X Y";
        case PlayerScript::Kind::Drag:
            return "drag X Y TO_X TO_Y SECONDS";
        case PlayerScript::Kind::Press:
            return "press X Y";
        case PlayerScript::Kind::Move:
            return "move X Y [SECONDS]";
        case PlayerScript::Kind::Release:
            return "release";
        case PlayerScript::Kind::Keys:
            return "keys TEXT";
    }
    return "";
}

// Finds the kind for a command word by exact, case-sensitive comparison. if_active and if_inactive
// are not in the table because ParseAction handles them before it asks here.
std::optional<PlayerScript::Kind> KindOf(const std::string& word) {
    using Kind = PlayerScript::Kind;
    static const std::pair<const char*, Kind> kWords[] = {
        {"click", Kind::Click},
        {"toggle", Kind::Toggle},
        {"type", Kind::Type},
        {"wait", Kind::Wait},
        {"wait_scene", Kind::WaitScene},
        {"wait_active", Kind::WaitActive},
        {"timeout", Kind::Timeout},
        {"back", Kind::Back},
        {"stick_hold", Kind::StickHold},
        {"stick_release", Kind::StickRelease},
        {"wait_until", Kind::WaitUntil},
        {"fight", Kind::Fight},
        {"walk_to_gate", Kind::WalkToGate},
        {"pick", Kind::Pick},
        {"tap", Kind::Tap},
        {"drag", Kind::Drag},
        {"press", Kind::Press},
        {"move", Kind::Move},
        {"release", Kind::Release},
        {"keys", Kind::Keys},
    };
    // Whole words are compared, so "wait" does not match "wait_scene" and the order of the table
    // has no effect.
    for (const auto& [name, kind] : kWords) {
        if (word == name) return kind;
    }
    return std::nullopt;
}

// One action from its arguments (the command word first); the message of the first fault otherwise.
std::optional<PlayerScript::Action> ParseAction(const std::vector<std::string>& tokens, size_t first,
                                                std::string& error) {
    using Kind = PlayerScript::Kind;
    PlayerScript::Action action;
    // `first` must index an existing token: Parse skips lines without tokens, and the recursive
    // call below is made only after the size check.
    const std::string& word = tokens[first];
    // A condition is not an action of its own: the rest of the line is parsed as an ordinary
    // action and the condition is attached to it. For `if_active menu/ok click menu/ok`, tokens 2
    // and 3 give a Click, which then gets the path menu/ok with active = true.
    if (word == "if_active" || word == "if_inactive") {
        // The condition word, its path and at least a command word are needed; the count of the
        // command's own arguments is checked in the recursive call.
        if (tokens.size() < first + 3) {
            error = "expected " + word + " PATH ACTION";
            return std::nullopt;
        }
        if (tokens[first + 1].empty()) {
            error = "empty object path";
            return std::nullopt;
        }
        // An Action has room for one condition, so an outer one would overwrite the inner one. The
        // refusal also limits the recursion to one level.
        if (tokens[first + 2] == "if_active" || tokens[first + 2] == "if_inactive") {
            error = "a condition cannot hold another condition";
            return std::nullopt;
        }
        std::optional<PlayerScript::Action> inner = ParseAction(tokens, first + 2, error);
        if (!inner) return std::nullopt;
        inner->condition = PlayerScript::Condition{tokens[first + 1], word == "if_active"};
        return inner;
    }
    const std::optional<Kind> kind = KindOf(word);
    if (!kind) {
        error = "unknown action \"" + word + "\"";
        return std::nullopt;
    }
    action.kind = *kind;
    // The arguments without the command word, so args[0] is the first argument whether or not a
    // condition stands before the command.
    const std::vector<std::string> args(tokens.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                                        tokens.end());
    // The number of arguments this command must have. Where some are optional, the count found is
    // taken as wanted if it is allowed; otherwise `wanted` gets another value and the comparison
    // below fails.
    size_t wanted = 0;
    switch (*kind) {
        case Kind::Back:
        case Kind::StickRelease:
        case Kind::Release:
            wanted = 0;
            break;
        case Kind::Tap:
        case Kind::Press:
            wanted = 2;
            break;
        case Kind::Drag:
            wanted = 5;
            break;
        case Kind::Move:
            // The time is optional: two or three arguments pass, while with four `wanted` is 2 and
            // the usage error follows.
            wanted = args.size() == 3 ? 3 : 2;
            break;
        case Kind::StickHold:
            wanted = 2;
            break;
        // With `room_cleared panel_open 30` the second word is a condition and 3 is wanted. With
        // `room_cleared 30 5` it is not, so 1 is wanted and the line fails. Two arguments always
        // pass the count; whether the second is a condition or a limit is decided further down.
        case Kind::WaitUntil:
            // One condition or two (either may hold), then an optional limit.
            wanted = args.size() == 3 && IsRunCondition(args[1]) ? 3 : (args.size() == 2 ? 2 : 1);
            break;
        case Kind::Fight:
        case Kind::WalkToGate:
        case Kind::Pick:
            wanted = args.size() == 1 ? 1 : 0;
            break;
        case Kind::Click:
        case Kind::Wait:
        case Kind::Timeout:
        case Kind::Keys:
            wanted = 1;
            break;
        case Kind::Toggle:
        case Kind::Type:
            wanted = 2;
            break;
        case Kind::WaitScene:
        case Kind::WaitActive:
            // Any number from one up is accepted; an empty list asks for 1 so that it fails.
            wanted = args.empty() ? 1 : args.size();
            break;
    }
    // From here on the fixed indexes into args are in range, so this check must stay ahead of the
    // second switch.
    if (args.size() != wanted) {
        error = "expected " + Usage(*kind);
        return std::nullopt;
    }
    switch (*kind) {
        case Kind::Back:
        case Kind::StickRelease:
        case Kind::Release:
            break;
        case Kind::Tap:
        case Kind::Press:
        case Kind::Move:
        case Kind::Drag: {
            if (!ReadPoint(args, 0, action.x, action.y, error)) return std::nullopt;
            // A drag carries its end point in arguments 2 and 3, after the start point in 0 and 1.
            if (*kind == Kind::Drag && !ReadPoint(args, 2, action.toX, action.toY, error))
                return std::nullopt;
            // Index of the time: 4 after a drag's two points, 2 after a single one. Tap and Press
            // have exactly two arguments, so they never reach the parsing of a time, and a Move
            // without one keeps 0 seconds.
            const size_t timed = *kind == Kind::Drag ? 4 : 2;
            if (args.size() > timed) {
                const std::optional<float> seconds = Seconds(args[timed]);
                if (!seconds) {
                    error = "\"" + args[timed] + "\" is not a number of seconds from 0 to 86400";
                    return std::nullopt;
                }
                action.seconds = *seconds;
            }
            break;
        }
        case Kind::StickHold: {
            float angle = 0.0f;
            const auto [end, fault] = std::from_chars(args[0].data(), args[0].data() + args[0].size(), angle);
            // Checked as in Seconds, but negative values are allowed. The angle is stored as
            // written and not normalised: -90 and 270 mean the same direction but stay different
            // numbers.
            if (fault != std::errc() || end != args[0].data() + args[0].size() || !std::isfinite(angle) ||
                angle < -360.0f || angle > 360.0f) {
                error = "\"" + args[0] + "\" is not an angle of degrees from -360 to 360";
                return std::nullopt;
            }
            const std::optional<float> seconds = Seconds(args[1]);
            if (!seconds) {
                error = "\"" + args[1] + "\" is not a number of seconds from 0 to 86400";
                return std::nullopt;
            }
            action.angle = angle;
            action.seconds = *seconds;
            break;
        }
        case Kind::WaitUntil: {
            // The count check above looks only at the second argument for a condition, so the
            // first is verified here.
            if (!IsRunCondition(args[0])) {
                error = "the run's condition is room_cleared or panel_open, not \"" + args[0] + "\"";
                return std::nullopt;
            }
            action.text = args[0];
            size_t limitAt = 1;
            // Two conditions share `text`, joined by one blank. For `room_cleared panel_open 30`
            // the text becomes "room_cleared panel_open" and limitAt moves to 2, so "30" is read
            // as the limit. For `room_cleared 30` limitAt stays 1.
            if (args.size() >= 2 && IsRunCondition(args[1])) {
                action.text += " " + args[1];
                limitAt = 2;
            }
            if (args.size() > limitAt) {
                const std::optional<float> seconds = Seconds(args[limitAt]);
                if (!seconds) {
                    error = "\"" + args[limitAt] + "\" is not a number of seconds from 0 to 86400";
                    return std::nullopt;
                }
                action.seconds = *seconds;
                // Keeps a limit of 0 written in the script apart from no limit at all, since
                // `seconds` is 0 in both cases.
                action.hasLimit = true;
            }
            break;
        }
        case Kind::Fight:
        case Kind::WalkToGate:
            // Without an argument hasLimit stays false and `seconds` keeps its default of 0, which
            // is then not a limit.
            if (!args.empty()) {
                const std::optional<float> seconds = Seconds(args[0]);
                if (!seconds) {
                    error = "\"" + args[0] + "\" is not a number of seconds from 0 to 86400";
                    return std::nullopt;
                }
                action.seconds = *seconds;
                action.hasLimit = true;
            }
            break;
        case Kind::Pick:
            // Without an argument `angle` keeps its default of 0, which is the first offer.
            if (!args.empty()) {
                if (args[0] != "0" && args[0] != "1" && args[0] != "2") {
                    error = "the offer to pick is 0, 1 or 2, not \"" + args[0] + "\"";
                    return std::nullopt;
                }
                // The check above leaves a single digit, so its distance from '0' is the offer's
                // number: "2" gives 2.
                action.angle = static_cast<float>(args[0][0] - '0');
            }
            break;
        case Kind::Wait:
        case Kind::Timeout: {
            const std::optional<float> seconds = Seconds(args[0]);
            if (!seconds) {
                error = "\"" + args[0] + "\" is not a number of seconds from 0 to 86400";
                return std::nullopt;
            }
            action.seconds = *seconds;
            break;
        }
        case Kind::Toggle:
            if (args[1] != "on" && args[1] != "off") {
                error = "a toggle is set \"on\" or \"off\", not \"" + args[1] + "\"";
                return std::nullopt;
            }
            // Only "on" and "off" get this far, so anything but "on" means off.
            action.on = args[1] == "on";
            action.targets = {args[0]};
            break;
        case Kind::Type:
            action.targets = {args[0]};
            // The text may be empty: `type PATH ""` is accepted, as the check at the end covers
            // only the targets.
            action.text = args[1];
            break;
        case Kind::Keys:
            action.text = args[0];
            break;
        case Kind::Click:
        case Kind::WaitScene:
        case Kind::WaitActive:
            // For Click the count check has left exactly one path; the two waits keep their whole
            // list in script order.
            action.targets = args;
            break;
    }
    // Catches names written as `""`. Commands that set no targets pass through untouched.
    for (const std::string& target : action.targets) {
        if (target.empty()) {
            error = *kind == Kind::WaitScene ? "empty scene name" : "empty object path";
            return std::nullopt;
        }
    }
    return action;
}

// The object a screen action's point is meant to hit, from the line's comment "# aim PATH ..." (the
// path quoted when it holds blanks; words after it are the reader's); false with `error` set on an aim
// without a path or on a line that has no point.
bool ReadAim(std::string_view comment, PlayerScript::Action& action, std::string& error) {
    // The comment is split by the same rules as a command, so an aim path with blanks needs
    // quotes. For `# aim login_ui/sign_in_guest (the guest button)` the second word becomes the
    // aim and the words after it are dropped.
    std::vector<std::string> words;
    std::string ignored;
    // Comments are free text: one that cannot be split, for instance because of an open quote, or
    // that does not begin with the word aim is left alone and is no error.
    if (!Tokenize(comment, words, ignored) || words.empty() || words[0] != "aim") return true;
    using Kind = PlayerScript::Kind;
    // For a conditional line `action` is the inner action with the condition attached, so
    // `if_active PATH tap X Y # aim PATH` is accepted too.
    if (action.kind != Kind::Tap && action.kind != Kind::Press && action.kind != Kind::Drag) {
        error = "only a tap, a press or a drag aims at an object";
        return false;
    }
    if (words.size() < 2 || words[1].empty()) {
        error = "expected # aim PATH";
        return false;
    }
    action.aim = words[1];
    return true;
}

}  // namespace

std::string PlayerScript::Error::ToString() const {
    return "line " + std::to_string(line) + ": " + message;
}

std::optional<PlayerScript> PlayerScript::Parse(std::string_view text, Error* error) {
    PlayerScript script;
    int32_t lineNumber = 0;
    size_t start = 0;
    // The comparison includes the size itself, so empty text and the empty piece after a final
    // line break each count as one more blank line, which is skipped.
    while (start <= text.size()) {
        // On the last line find returns npos, and the minimum brings that back to the size of the
        // text. `start` then becomes one more than the size and the loop ends.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        // Accepts files with CRLF line ends; otherwise the '\r' would stick to the last argument,
        // and "on\r" is not "on".
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Counted before blank lines are skipped, so the numbers, starting at 1, match those of an
        // editor.
        ++lineNumber;
        start = end + 1;

        std::vector<std::string> tokens;
        std::string message;
        std::optional<Action> action;
        std::string_view comment;
        if (Tokenize(line, tokens, message, &comment)) {
            // A line that holds only a comment ends here too, so an aim written on a line of its
            // own is not looked at.
            if (tokens.empty()) continue;
            action = ParseAction(tokens, 0, message);
            // Dropping the action sends a bad aim down the same error path as a bad command;
            // `message` holds the reason in either case.
            if (action && !ReadAim(comment, *action, message)) action.reset();
        }
        if (!action) {
            // The caller may pass null when it does not need the reason.
            if (error) *error = Error{lineNumber, message};
            return std::nullopt;
        }
        action->line = lineNumber;
        script.actions_.push_back(std::move(*action));
    }
    return script;
}

std::optional<PlayerScript> PlayerScript::Load(const std::filesystem::path& path, Error* error) {
    // Binary mode hands over the bytes unchanged; Parse deals with the line ends itself.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = Error{0, "cannot read the script \"" + path.string() + "\""};
        return std::nullopt;
    }
    // A folder opens as a file but reads as nothing: it is no script, not an empty one.
    std::error_code kind;
    // This overload reports a failure through `kind` and does not throw; the answer is then false
    // and reading goes on.
    if (std::filesystem::is_directory(path, kind)) {
        if (error) *error = Error{0, "cannot read the script \"" + path.string() + "\" (it is a folder)"};
        return std::nullopt;
    }
    std::ostringstream text;
    // Inserting from an empty file sets the fail bit of `text`, which is not tested: the string is
    // then empty, and Parse returns a script without actions.
    text << file.rdbuf();
    return Parse(text.str(), error);
}
