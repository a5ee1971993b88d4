/*
 * Builds a support mail for a problem category in the player's language and opens it through a
 * mailto link. Compose picks the subject and template by category and language group, then walks a
 * string of fact letters, and AppendFact adds one piece of device or account data per letter.
 * MailLink escapes the result into the link, which OpenMail hands to the platform. The mail
 * address and channel link come from the stored preferences, with built-in defaults. Player record
 * and language are read afresh for each mail.
 */
#include "game/account/support/questions.h"

#include <array>

#include "engine/core/application.h"
#include "engine/net/url.h"
#include "engine/platform/system_info.h"
#include "engine/storage/player_prefs.h"
#include "engine/text/number_format.h"
#include "engine/text/utf16.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"

namespace {

// The values index `subjects` and `templates`, so both arrays must keep the order Korean,
// Japanese, English.
enum LanguageGroup : int32_t { kKorean = 0, kJapanese = 1, kEnglish = 2 };

struct CategoryTexts {
    std::array<const char*, 3> subjects;
    std::array<const char*, 3> templates;
    // Fact lines after the template: Korean and Japanese, then English.
    const char* factsKrJp;
    // Each letter stands for one case of AppendFact, written in string order. T comes first
    // because every template ends in "Time : " and the time must follow directly. The two strings
    // of a category differ at most in R, the language code line.
    const char* factsEn;
    // How much of the device identifier the "Device Check" line shows.
    int32_t deviceIdChars;
};

// Shared by several categories; keep "Time : " at the very end, since the first fact is appended
// without a line break or label.
constexpr const char* kEnglishFill =
    "Please fill in the contents here.\n\n\n\n_________________________\nPlease do not delete the contents "
    "below!!\nTime : ";
constexpr const char* kJapaneseFill =
    "このところの内容を作成してください。\n\n\n\n_________________________"
    "\n以下の内容を消去しないでください。"
    "\nTime : ";

// The entries are found by the numeric value of SupportCategory, so their order must match that
// enum. The table is built once, on the first call, and lives until the program ends, so
// references into it stay valid.
const std::array<CategoryTexts, 6>& Categories() {
    static const std::array<CategoryTexts, 6> categories{{
        {{"[오류 제보]", "[エラー情報提供]", "[Bug Report]"},
         {"스크린샷과 자세한 설명이 있다면 문제해결에 많은 도움이 됩니다.\n\n\n1. 오류 발생 날짜 및 시간 : "
          "-월 -일 -시 "
          "경\n\n\n2. 상세 내용:\n\n\n※ 위 클립모양 버튼을 눌러 스크린샷 사진을 첨부해주시면 오류 해결에 "
          "더욱 "
          "도움이 되니 참고바랍니다.\n\n\n_________________________\n\n\n\n아래 내용을 지우지 "
          "말아주세요.\nTime : ",
          "スクリーンショットと詳細な説明がある場合は、問題の解決に役立ちます。\n\n\nこのところの内容を作成し"
          "てくだ"
          "さい。\n\n\n\n_________________________\n以下の内容を消去しないでください。\nTime : ",
          "Screenshots and detailed explanations will help your troubleshoot.\n\n\nPlease fill in the "
          "contents "
          "here.\n\n\n\n_________________________\nPlease do not delete the contents below!!\nTime : "},
         "TMOCUKNIRE",
         "TMOCUKNIRE",
         10},
        {{"[계정 문제]", "[アカウントの問題]", "[Account Problem]"},
         {"※ 계정을 분실하신 경우 분실 계정의 닉네임과 현재 접속 가능한 계정의 닉네임을 알려주세요.\n이 곳에 "
          "내용을 "
          "작성해주세요.\n\n\n\n_________________________\n\n아래 내용을 지우지 말아주세요.\nTime : ",
          kJapaneseFill,
          "If you have lost your account and need to be linked to your new account,We need to know your lost "
          "account nickname and new account nicknamePlease fill in the contents "
          "here.\n\n\n\n_________________________\nPlease do not delete the contents below!!\nTime : "},
         "TMOCUKNIE",
         "TMOCUKNIRE",
         10},
        {{"[결제 문제]", "[請求問題]", "[Payment Problem]"},
         {"※ 결제된 상품이 지급되지 않은경우\n재접속 후에도 지급이 안돼있다면 결제영수증을 스크린샷으로 "
          "첨부해주시거나 GPA로 시작하는 영수증 번호를 알려주시면 빠른 처리가 가능합니다.\n\n어떤 문제가 "
          "발생하셨는지 적어주세요.\n\n\n1. 결제 날짜 및 시간 : -월 -일 -시 경\n\n2. 결제 수단:\n\n3. 결제 "
          "인앱상품(루비, 패키지 등) :\n\n4. 상세내용 : \n\n\n_________________________\n\n아래 내용을 "
          "지우지 "
          "말아주세요.\nTime : ",
          "いくつかの問題が発生したのか書いてください。\n\n\nこのところの内容を作成してください。\n\n\n\n____"
          "_________"
          "____________\n以下の内容を消去しないでください。\nTime : ",
          "Please tell us what happened.\nMost payment problems are resolved by reconnection.\nIf that does "
          "not "
          "work, please let me know.\n\nGoogle: receipt number(starting with GPA)\nApple: Payment receipt "
          "screenshot\nPlease fill in the contents here.\n\n\n\n_________________________\nPlease do not "
          "delete "
          "the contents below!!\nTime : "},
         "TMOCUKNE",
         "TMOCUKNRE",
         10},
        {{"[기타 문제]", "[その他の問題]", "[Etc Problem]"},
         {"기타 건의 사항이나 불편하신 사항은 아래에 상세히 적어주시기 바랍니다.\n이 곳에 내용을 "
          "작성해주세요.\n\n\n\n_________________________\n아래 내용을 지우지 말아주세요.\nTime : ",
          kJapaneseFill, kEnglishFill},
         "TMOCUKNE",
         "TMOCUKNRE",
         6},
        {{"[게임 평가]", "[その他の問題]", "[Etc Problem]"},
         {"게임에 대한 평가를 아래에 적어주시면 감사하겠습니다.\n이 곳에 내용을 "
          "작성해주세요.\n\n\n\n_________________________\n아래 내용을 지우지 말아주세요.\nTime : ",
          kJapaneseFill, kEnglishFill},
         "TMOCUKNE",
         "TMOCUKNRE",
         6},
        {{"[영구 정지]", "[アカウントの停止]", "[Account Suspension]"},
         {"※ 이 곳에 내용을 작성해주세요.\n\n\n\n_________________________\n\n아래 내용을 지우지 "
          "말아주세요.\nTime : ",
          kJapaneseFill, kEnglishFill},
         "TMOCNIE",
         "TMOCNIRE",
         10},
    }};
    return categories;
}

// Falls back to "EN" while no data manager exists, so a mail can be composed even then.
std::string CurrentLanguageCode() {
    return DataManager::instance ? DataManager::instance->csv_Lang : "EN";
}

// The comparison is exact: a code other than "KR" or "JP", such as "DE", gets the English texts.
LanguageGroup GroupOf(std::string_view code) {
    if (code == "KR") return kKorean;
    if (code == "JP") return kJapanese;
    return kEnglish;
}

// The first `count` characters (code points) of a text; the whole text when it is shorter.
std::string FirstCharacters(std::string_view text, int32_t count) {
    // `offset` counts bytes while `taken` counts characters, so a cut never splits a multi-byte
    // character: two Korean letters of three bytes each move it to 6. A count of 0 or less gives
    // an empty text.
    size_t offset = 0;
    for (int32_t taken = 0; taken < count && offset < text.size(); ++taken) {
        offset += static_cast<size_t>(engine::DecodeUtf8At(text, offset).length);
    }
    // Limits the cut to the text's end in case the last decoded length reaches past it.
    return std::string(text.substr(0, offset < text.size() ? offset : text.size()));
}

// Appends one fact to `body`. Apart from the time, each fact brings its own leading line break, so
// letters can be added to or dropped from a category without touching the templates.
void AppendFact(std::string& body, char mark, const CategoryTexts& texts, std::string_view langCode) {
    const PlayerInfo* record = PlayerInfo::instance;
    switch (mark) {
        case 'T':
            body += ServerFunctionAccount::ServerNow().ToString();
            break;
        case 'M':
            body += "\nDevice Model : " + engine::SystemInfo::deviceModel();
            break;
        case 'O':
            body += "\nDevice OS : " + engine::SystemInfo::operatingSystem();
            break;
        case 'C':
            // Two shortened values joined by a slash. With no "device_value" stored, the first
            // part is "DEFAULT" cut to six characters, "DEFAUL".
            body += "\nDevice Check : " +
                    FirstCharacters(engine::PlayerPrefs::GetString("device_value", "DEFAULT"), 6) + "/" +
                    FirstCharacters(engine::SystemInfo::deviceUniqueIdentifier(), texts.deviceIdChars);
            break;
        case 'U':
            // Without a player record the ID is written as 0 and the nickname below stays empty;
            // the lines themselves still appear.
            body += "\nUser ID : " + engine::ToString(record ? record->Record().userID : 0, "D8");
            break;
        case 'K':
            body += "\nUser NickName : " + (record ? record->Record().userNickname : std::string());
            break;
        case 'N':
            body += std::string("\nNetwork : ") +
                    engine::NetworkReachabilityName(engine::Application::internetReachability());
            break;
        case 'I':
            body += "\nInstaller : " + engine::Application::installerName();
            break;
        case 'R':
            // Writes the code itself, not its group: a player set to "DE" gets the English text
            // but "Region : DE" here.
            body += "\nRegion : " + std::string(langCode);
            break;
        case 'E':
            body += "\n\n_________________________";
            break;
        // An unknown letter adds nothing.
        default:
            break;
    }
}

}  // namespace

std::string Questions::EscapeURL(std::string_view text) {
    // Percent-encoding leaves no literal '+' behind, so a blank can only ever read as "%20".
    std::string escaped = engine::UrlEncode(text);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        // Mail programs may show a '+' in a mailto link as a plus sign, so blanks must go out as
        // "%20". A plus typed in the text is already "%2B" at this point and passes unchanged.
        if (c == '+') {
            out += "%20";
        } else {
            out += c;
        }
    }
    return out;
}

Questions::Mail Questions::Compose(SupportCategory category) {
    const auto index = static_cast<size_t>(category);
    // A value outside the table gives a mail with empty subject and body. The unsigned index
    // covers negative values too, as they turn into very large ones.
    if (index >= Categories().size()) return {};
    const CategoryTexts& texts = Categories()[index];
    const std::string langCode = CurrentLanguageCode();
    const LanguageGroup group = GroupOf(langCode);

    Mail mail;
    mail.subject = texts.subjects[group];
    mail.body = texts.templates[group];
    // Runs to the string's terminating zero. For a suspended account in Korean, "TMOCNIE" gives
    // time, model, OS, device check, network, installer and the closing rule, without user ID and
    // nickname.
    for (const char* mark = group == kEnglish ? texts.factsEn : texts.factsKrJp; *mark; ++mark) {
        AppendFact(mail.body, *mark, texts, langCode);
    }
    return mail;
}

std::string Questions::MailLink(SupportCategory category) {
    const Mail mail = Compose(category);
    // Subject and body are escaped separately, before joining: a '&' or line break inside them
    // must not end the field, while the link's own '?', '=' and '&' must stay literal.
    return "mailto:" + SupportMailAddress() + "?subject=" + EscapeURL(mail.subject) +
           "&body=" + EscapeURL(mail.body);
}

void Questions::OpenMail(SupportCategory category) {
    engine::Application::OpenURL(MailLink(category));
}

void Questions::Open_Kakao() {
    engine::Application::OpenURL(ChannelUrl());
}

// Read from the preferences on each call, so a newly stored address applies from the next link on;
// the default serves until one is stored.
std::string Questions::SupportMailAddress() {
    return engine::PlayerPrefs::GetString(kSupportMailKey, kDefaultSupportMail);
}

std::string Questions::ChannelUrl() {
    return engine::PlayerPrefs::GetString(kChannelUrlKey, kDefaultChannelUrl);
}
