#include "tools/local_backend/session_rules.h"

#include <openssl/evp.h>

#include <array>
#include <charconv>
#include <exception>
#include <random>
#include <string_view>

namespace local_backend {

namespace {

// Asked before an installation has signed in: the version check, the sign-up, the login check and the
// logins themselves.
constexpr std::string_view kBeforeSignIn[] = {"/User/Server_Version_Check", "/User/Add_User_Renewal",
                                              "/User/Login_Check", "/User/Login_Renewal",
                                              "/User/Login_New_5"};

// The two look-ups whose "user_index" names the player looked at (a profile, a ranked player's roster).
constexpr std::string_view kLookUps[] = {"/User/Get_User_Info_Renewal", "/Event/PVP_Load_Ranking_Detail"};

// The link of a guest account to a platform account names the guest account it acts for.
constexpr std::string_view kLinkPath = "/User/Login_Link_2";

// The requests whose replies are a bare quoted code; every other request answers a JSON object.
constexpr std::string_view kRawReplies[] = {
    "/Event/Anniversary_Reward",
    "/Event/Attend_New_Year_Reward",
    "/Event/Bingo_Mission_Clear",
    "/Event/Bingo_Reward_Once",
    "/Event/Bingo_Watch_Ad",
    "/Event/Draw_Reward_Once",
    "/Event/Draw_Watch_Ad",
    "/Event/Event_New_Clear_Renewal",
    "/Event/Ranking_Raid_Result_New",
    "/Event/Ranking_Raid_Start_New",
    "/Event/Ranking_Top_Start",
    "/Event/SeasonPass_Daily_Ruby",
    "/Event/SeasonPass_Level_Up_New",
    "/Event/SubStory2_Result",
    "/Event/SubStory2_Reward",
    "/Play/Revoke_Apple_Login",
    "/User/Add_User_Renewal",
    "/User/Attend_Reward",
    "/User/Attend_Reward_Renewal",
    "/User/Buy_Chroma",
    "/User/Buy_Diamond_1",
    "/User/Buy_Gold",
    "/User/Buy_Hero_Skin_New",
    "/User/Buy_Resurrection_2",
    "/User/Change_Captain",
    "/User/Change_Captain_Nametag",
    "/User/Change_Friend_Status",
    "/User/Change_Nickname",
    "/User/Clear_Daily",
    "/User/Clear_Hero_Special",
    "/User/Clear_Weekly",
    "/User/Delete_Account",
    "/User/Diamond_Shop",
    "/User/Equip_Chroma",
    "/User/Equip_Hero_Skin_New",
    "/User/Equip_Item_New_2",
    "/User/Game_Result_Renewal_Tutorial",
    "/User/Golden_Carriage_Daily_Ads",
    "/User/Golden_Carriage_Daily_Package",
    "/User/Item_Bookmark",
    "/User/Login_Check",
    "/User/Login_Link_2",
    "/User/Mystic_Cube_Buy_Dia",
    "/User/Mystic_Cube_Mission_Reward",
    "/User/Mystic_Cube_Nametag",
    "/User/Reward_Game_Clear_Nametag",
    "/User/Reward_Game_Clear_Renewal",
    "/User/Substory_Reward",
    "/User/Tutorial_Buy_Hero",
    "/User/Tutorial_Buy_Hero_Confirm",
    "/User/Tutorial_Reset",
    "/User/Tutorial_Result",
    "/User/Tutorial_Save",
    "/User/Upgrade_Hero_Star",
    "/User/Upgrade_Item_Multi",
    "/User/Upgrade_Item_New",
    "/User/Upgrade_Mastery",
    "/User/Use_Skill_Reset",
    "/User/Watch_Ads",
    "/User/Watch_Ads_Shop_Check",
};

template <size_t N>
bool IsOneOf(const std::string& path, const std::string_view (&paths)[N]) {
    for (const std::string_view known : paths) {
        if (path == known) return true;
    }
    return false;
}

std::string Hex(const unsigned char* bytes, size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * count);
    for (size_t i = 0; i < count; ++i) {
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0x0f]);
    }
    return text;
}

}  // namespace

SessionRules::Need SessionRules::NeedOf(const std::string& path, const nlohmann::json& request) {
    if (IsOneOf(path, kBeforeSignIn)) return Need::None;
    if (path == kLinkPath) return Need::OwnAccount;
    if (!request.is_object() || !request.contains("user_index")) return Need::None;
    return IsOneOf(path, kLookUps) ? Need::AnyAccount : Need::OwnAccount;
}

std::optional<int64_t> SessionRules::ActingAccount(const std::string& path, const nlohmann::json& request) {
    if (!request.is_object()) return std::nullopt;
    const auto member = request.find(path == kLinkPath ? "guest_index" : "user_index");
    if (member == request.end() || !member->is_string()) return std::nullopt;
    const std::string& text = member->get_ref<const std::string&>();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool SessionRules::SignsIn(const std::string& path) {
    return path == "/User/Login_Renewal" || path == "/User/Login_New_5";
}

std::optional<int64_t> SessionRules::SignedInAccount(const Reply& reply) {
    if (reply.status != 200) return std::nullopt;
    const nlohmann::json body = nlohmann::json::parse(reply.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return std::nullopt;
    const auto msg = body.find("msg");
    const auto user = body.find("user_index");
    if (msg == body.end() || *msg != "OK" || user == body.end() || !user->is_number_integer())
        return std::nullopt;
    return user->get<int64_t>();
}

Reply SessionRules::Refusal(const std::string& path) {
    if (IsOneOf(path, kRawReplies)) return Raw("ERROR");
    return Reply{200, R"({"msg":"ERROR"})"};
}

std::optional<std::string> SessionRules::NewToken() {
    // The kernel's random source, read directly: a credential must not be guessable from earlier ones.
    try {
        std::random_device source("/dev/urandom");
        std::array<unsigned char, kTokenBytes> bytes{};
        for (size_t i = 0; i < bytes.size(); i += sizeof(unsigned int)) {
            const unsigned int word = source();
            for (size_t b = 0; b < sizeof(unsigned int) && i + b < bytes.size(); ++b)
                bytes[i + b] = static_cast<unsigned char>(word >> (8 * b));
        }
        return Hex(bytes.data(), bytes.size());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string SessionRules::Digest(const std::string& token) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(token.data(), token.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) return {};
    return Hex(digest.data(), length);
}

}  // namespace local_backend
