// The mail requests: the mailbox load and the claims of ordinary and ranking reward mails. A claim
// credits what the reply reports (not what the stored mail says) and marks the mail as received.
#include <array>
#include <set>
#include <utility>
#include <vector>

#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/account/record/top_bar_view.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_mail.h"

namespace {

// Counter 15 in updateScrollSlotSpecial. ApplyMailGet refreshes it after each successful claim,
// whatever the two rewards were, so the clear ticket case of ApplyMailReward needs no refresh of
// its own.
constexpr int32_t kClearTicketSlot = 15;
constexpr int32_t kMysticCubeSlot = 23;
// These two numbers match the ruby and raid token cases in ApplyMailReward. The season claim hands
// them to the two-reward popup, so they have to stay in step with that switch.
constexpr int32_t kRubyRewardType = 2;
constexpr int32_t kRaidTokenRewardType = 14;
constexpr int32_t kRubyPopupFamily = 0;
constexpr int32_t kRubyPopupIndex = 2;

// Scroll counters credited by the mail reward types that pay scrolls.
std::vector<size_t> ScrollsOfMailReward(int32_t type) {
    // The results are positions in the player's scroll counters, not reward types, and the order
    // differs: type 6 pays counter 1 while type 9 pays counter 0. Types 15 and 16 are bundles over
    // several counters. An empty result is how a caller learns that the type pays no scrolls.
    switch (type) {
        case 6:
            return {1};
        case 7:
            return {2};
        case 8:
            return {3};
        case 9:
            return {0};
        case 10:
            return {12};
        case 15:
            return {1, 2, 3};
        case 16:
            return {4, 5, 6, 7, 8};
        default:
            return {};
    }
}

// The scroll changes of one typed reward of an ordinary mail (none for a reward that pays no scrolls).
void AddMailScrolls(int32_t type, int32_t amount, std::vector<PlayerInfo::ScrollChange>& changes) {
    // Each counter of a bundle gets the full amount; it is not split. Type 15 with amount 5
    // appends {1, 5}, {2, 5} and {3, 5}. Entries are appended to what the list already holds,
    // which lets both rewards of a mail share one list.
    for (size_t slot : ScrollsOfMailReward(type)) changes.push_back({static_cast<int32_t>(slot), amount});
}

// Credits one typed reward of an ordinary mail, its scrolls apart (AddMailScrolls); unknown types pay
// nothing.
void ApplyMailReward(int32_t type, int32_t amount, PlayerInfo& player) {
    // Types 6 to 10, 15 and 16 land in the default branch on purpose, because ApplyMailGet credits
    // them through ChangeScrolls. Adding one of them here as well would pay it twice.
    switch (type) {
        case 1:
            player.UpdateUserGold(amount, true);
            return;
        case 2:
            player.UpdateRuby(amount, true);
            return;
        case 3:
            player.AddCount(PlayerInfo::Count::GoldKeys, amount);
            return;
        case 4:
            player.AddCount(PlayerInfo::Count::RubyKeys, amount);
            return;
        // With two energy rewards in one mail the second wins: amounts 30 and then 50 leave a
        // balance of 50, not 80.
        case 5:
            // Energy is replaced, not added.
            player.SetEnergyBalance(amount);
            // The top bar may not exist when the claim is answered. The balance is already stored
            // by then, so only the redraw is skipped.
            if (TopBarView* bar = TopBarView::current) bar->UpdateEnergyUI();
            return;
        case 11:
            player.AddCount(PlayerInfo::Count::ClearTickets, amount);
            return;
        case 12:
            player.AddCount(PlayerInfo::Count::SummonCards, amount);
            return;
        case 13:
            player.AddCount(PlayerInfo::Count::MysticCubes, amount);
            // The cube slot is refreshed here because the refreshes at the end of ApplyMailGet
            // name the clear ticket slot, not this one.
            RefreshHooks::updateScrollSlotSpecial(kMysticCubeSlot);
            return;
        case 14:
            player.AddCount(PlayerInfo::Count::RaidTokens, amount);
            return;
        default:
            return;
    }
}

void MarkReceived(PlayerInfo& player, int32_t mail_index) {
    player.MarkMailReceived(mail_index);
}

// The text element i of a reply array, or a failure recorded in the reader.
std::string TextAt(ReplyReader& read, const engine::Json& array, size_t index, std::string_view name) {
    // After a failure nothing more is looked at, so the first recorded error stays the one
    // reported, and a caller can read a whole row and test ok() once.
    if (!read.ok()) return {};
    // The order of the tests matters: the element is touched only once the value is known to be an
    // array and the index to lie inside it.
    if (!array.is_array() || index >= array.size() || !array[index].is_string()) {
        read.Fail("element " + std::to_string(index) + " of \"" + std::string(name) + "\" is not a text");
        return {};
    }
    return array[index].get<std::string>();
}

// All the claim requests share this body. The mail index travels under "int_index", and the
// handlers keep their own copy of it in the lambda to mark the right mail afterwards.
GameRequest::Params MailBody(int32_t user_index, int32_t mail_index) {
    return {{"user_index", GameRequest::Int(user_index)}, {"int_index", GameRequest::Int(mail_index)}};
}

}  // namespace

std::string ServerFunctionGameMail::ApplyMailLoad(const engine::HttpResponse& response) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"})) return "ERROR";
    // "NO" leaves before any list is read, so the stored mailbox stays as it was. It is not
    // treated as an empty mailbox.
    if (reply->msg == "NO") return "NO";

    ReplyReader read(reply->object);
    const engine::Json& indexes = read.Array("user_mail_index");
    const engine::Json& titles = read.Array("mail_title");
    const engine::Json& texts = read.Array("mail_text");
    const engine::Json& types1 = read.Array("mail_reward_type_1");
    const engine::Json& rewards1 = read.Array("mail_reward_1");
    const engine::Json& types2 = read.Array("mail_reward_type_2");
    const engine::Json& rewards2 = read.Array("mail_reward_2");
    const engine::Json& ends = read.Array("mail_end_date");
    PlayerInfo* player = PlayerInfo::instance;
    if (!read.ok() || !player) return "ERROR";

    // The new mailbox is built apart from the player's. Any bad row returns "ERROR" with the
    // stored mail untouched, instead of leaving a half-filled list.
    std::map<int32_t, Mail> mailbox;
    // The lists are parallel, and the index list sets the number of mails. If it has 3 entries and
    // the titles only 2, the third row fails in TextAt and the whole load is refused; surplus
    // entries in the other lists are not looked at.
    for (size_t i = 0; i < indexes.size(); ++i) {
        Mail mail;
        mail.index = read.Int32At(indexes, i, "user_mail_index");
        mail.title = TextAt(read, titles, i, "mail_title");
        mail.text = TextAt(read, texts, i, "mail_text");
        mail.reward_type_1 = read.Int32At(types1, i, "mail_reward_type_1");
        mail.reward_1 = read.Int32At(rewards1, i, "mail_reward_1");
        mail.reward_type_2 = read.Int32At(types2, i, "mail_reward_type_2");
        mail.reward_2 = read.Int32At(rewards2, i, "mail_reward_2");
        const std::string end = TextAt(read, ends, i, "mail_end_date");
        // One test covers every read of the row. It has to come before the date is parsed, since a
        // failed read yields an empty text that says nothing about the real date.
        if (!read.ok()) return "ERROR";
        const std::optional<engine::DateTime> endDate = engine::DateTime::TryParse(end);
        // A date that does not parse, or a mail index given twice, does not fit the mailbox.
        if (!endDate || mailbox.count(mail.index) != 0) return "ERROR";
        mail.end_date = *endDate;
        mail.isGet = false;
        // std::move is only a cast here; the fields are moved when the assignment runs, after
        // mail.index has been read as the key.
        mailbox[mail.index] = std::move(mail);
    }
    // An "OK" with empty lists also reaches this point and replaces the mailbox with an empty one.
    player->ReplaceMail(std::move(mailbox));
    return "OK";
}

void ServerFunctionGameMail::Mail_Load(int32_t user_index, CodeCallback callback) {
    PostGame("/User/Mail_Load", {{"user_index", GameRequest::Int(user_index)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 // The handler uses this object through the captured pointer, so the service has
                 // to exist when the reply is handled. The callback is moved into the lambda
                 // because the parameter is gone once Mail_Load returns.
                 Answer(callback, ApplyMailLoad(response));
             });
}

std::string ServerFunctionGameMail::ApplyMailGet(const engine::HttpResponse& response, int32_t mail_index) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "TIME", "NO"})) return "ERROR";
    // "TIME" and "NO" go to the caller unchanged: nothing is credited and the mail is not marked
    // as received.
    if (reply->msg != "OK") return reply->msg;

    ReplyReader read(reply->object);
    const int32_t type1 = read.Int32("mail_reward_type_1");
    const int32_t amount1 = read.Int32("mail_reward_1");
    const int32_t type2 = read.Int32("mail_reward_type_2");
    const int32_t amount2 = read.Int32("mail_reward_2");
    PlayerInfo* player = PlayerInfo::instance;
    // All four values are read before this single test, so a reply with one unreadable reward pays
    // neither of them.
    if (!read.ok() || !player) return "ERROR";
    // Both rewards' scrolls are checked together before either reward is credited.
    std::vector<PlayerInfo::ScrollChange> scrolls;
    AddMailScrolls(type1, amount1, scrolls);
    AddMailScrolls(type2, amount2, scrolls);
    // Types 6 and 15 with amounts 3 and 2 give {1, 3}, {1, 2}, {2, 2}, {3, 2}: counter 1 occurs
    // twice, which separate checks would not show. A refusal returns here, while gold, rubies and
    // the other counts are still unchanged.
    if (player->CheckScrollChanges(scrolls) != PlayerInfo::ScrollRefusal::None) return "ERROR";

    ApplyMailReward(type1, amount1, *player);
    ApplyMailReward(type2, amount2, *player);
    // This must be the same list that passed the check above. Changing it between the two calls
    // would make the check meaningless.
    player->ChangeScrolls(scrolls);
    RefreshHooks::initShopBox();
    RefreshHooks::initUserScroll();
    RefreshHooks::updateScrollSlotSpecial(kClearTicketSlot);
    // Marking comes last, on the path where everything was credited, so a claim that ended in
    // "ERROR" leaves the mail unreceived in the local record.
    MarkReceived(*player, mail_index);
    return "OK";
}

void ServerFunctionGameMail::Mail_Get(int32_t user_index, int32_t mail_index, CodeCallback callback) {
    PostGame("/User/Mail_Get", MailBody(user_index, mail_index),
             [this, mail_index, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyMailGet(response, mail_index));
             });
}

std::string ServerFunctionGameMail::ApplyMailGetRanking(const engine::HttpResponse& response,
                                                        int32_t mail_index) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "TIME", "NO"})) return "ERROR";
    if (reply->msg != "OK") return reply->msg;

    // Gold, ruby, the two key kinds, then the scrolls of counters 0 to 8 and 12.
    static constexpr std::array<const char*, 14> kKeys = {"reward_gold",
                                                          "reward_ruby",
                                                          "reward_goldkey",
                                                          "reward_rubykey",
                                                          "reward_scroll_hero",
                                                          "reward_scroll_sword",
                                                          "reward_scroll_bow",
                                                          "reward_scroll_magic",
                                                          "reward_scroll_armor",
                                                          "reward_scroll_ring",
                                                          "reward_scroll_bracelet",
                                                          "reward_scroll_earring",
                                                          "reward_scroll_necklace",
                                                          "reward_scroll_option"};
    // Entry s belongs to the key at position 4 + s in kKeys. The two arrays have to be changed
    // together, or a reward lands in the wrong counter.
    static constexpr std::array<size_t, 10> kScrollSlots = {0, 1, 2, 3, 4, 5, 6, 7, 8, 12};
    ReplyReader read(reply->object);
    std::array<int32_t, 14> values{};
    // All 14 amounts are read before anything is credited; the single ok() test below then refuses
    // the claim if any of them could not be read.
    for (size_t i = 0; i < kKeys.size(); ++i) values[i] = read.Int32(kKeys[i]);
    PlayerInfo* player = PlayerInfo::instance;
    if (!read.ok() || !player) return "ERROR";
    std::vector<PlayerInfo::ScrollChange> scrolls;
    // The first four values are not scrolls, hence the offset. At s = 9 the value is values[13],
    // "reward_scroll_option", and it goes to counter 12.
    for (size_t s = 0; s < kScrollSlots.size(); ++s)
        scrolls.push_back({static_cast<int32_t>(kScrollSlots[s]), values[4 + s]});
    // Both conditions are tested ahead of the first credit. The player's list of top reward counts
    // must have room for all 14 values, because SetTopRewardCounts is called after the rewards are
    // already paid.
    if (player->CheckScrollChanges(scrolls) != PlayerInfo::ScrollRefusal::None ||
        player->Record().userTopRewardCount.size() < values.size()) {
        return "ERROR";
    }

    player->UpdateUserGold(values[0], true);
    player->UpdateRuby(values[1], true);
    player->AddCount(PlayerInfo::Count::GoldKeys, values[2]);
    player->AddCount(PlayerInfo::Count::RubyKeys, values[3]);
    player->ChangeScrolls(scrolls);
    // The amounts are handed over in the order of kKeys, with gold first and the option scrolls
    // last.
    player->SetTopRewardCounts(values);
    RefreshHooks::initShopBox();
    RefreshHooks::initUserScroll();
    MarkReceived(*player, mail_index);
    return "OK";
}

void ServerFunctionGameMail::Mail_Get_Ranking(int32_t user_index, int32_t mail_index, CodeCallback callback) {
    PostGame("/User/Mail_Get_Ranking", MailBody(user_index, mail_index),
             [this, mail_index, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyMailGetRanking(response, mail_index));
             });
}

std::string ServerFunctionGameMail::ApplyMailGetRubyRanking(const engine::HttpResponse& response,
                                                            int32_t mail_index, RankingMail kind) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "TIME", "NO"})) return "ERROR";
    if (reply->msg != "OK") return reply->msg;

    ReplyReader read(reply->object);
    // Tokens stay 0 for the PvP claim, whose reply is not asked for any, so the shared AddCount
    // call below adds nothing in that case.
    int32_t ruby = 0;
    int32_t tokens = 0;
    // The three replies name their amounts differently, so the kind decides which keys are read. A
    // kind that does not match the request would look for the wrong keys.
    switch (kind) {
        case RankingMail::Season:
            ruby = read.Int32("reward_ruby");
            tokens = read.Int32("reward_raid_token");
            break;
        case RankingMail::Pvp:
            ruby = read.Int32("out_smallint");
            break;
        case RankingMail::Raid:
            ruby = read.Int32("reward_ruby");
            tokens = read.Int32("reward_token");
            break;
    }
    PlayerInfo* player = PlayerInfo::instance;
    if (!read.ok() || !player) return "ERROR";

    player->UpdateRuby(ruby, true);
    player->AddCount(PlayerInfo::Count::RaidTokens, tokens);
    MarkReceived(*player, mail_index);
    // The popup opens after the credit and the marking, so whatever it shows is based on an
    // account that is already up to date.
    if (kind == RankingMail::Season) {
        RefreshHooks::openRewardPanelMail(kRubyRewardType, ruby, kRaidTokenRewardType, tokens);
    } else if (kind == RankingMail::Pvp) {
        RefreshHooks::openRewardPanel(kRubyPopupFamily, kRubyPopupIndex, ruby);
    }
    return "OK";
}

void ServerFunctionGameMail::Mail_Get_Ranking_New(int32_t user_index, int32_t mail_index,
                                                  CodeCallback callback) {
    PostGame("/User/Mail_Get_Ranking_New", MailBody(user_index, mail_index),
             [this, mail_index, callback = std::move(callback)](const engine::HttpResponse& response) {
                 // The kind is fixed here beside the path it belongs to. The PvP and raid requests
                 // below differ from this one only in that pair.
                 Answer(callback, ApplyMailGetRubyRanking(response, mail_index, RankingMail::Season));
             });
}

void ServerFunctionGameMail::Mail_Get_Ranking_PVP(int32_t user_index, int32_t mail_index,
                                                  CodeCallback callback) {
    PostGame("/User/Mail_Get_Ranking_PVP", MailBody(user_index, mail_index),
             [this, mail_index, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyMailGetRubyRanking(response, mail_index, RankingMail::Pvp));
             });
}

void ServerFunctionGameMail::Mail_Get_Ranking_Raid(int32_t user_index, int32_t mail_index,
                                                   CodeCallback callback) {
    PostGame("/User/Mail_Get_Ranking_Raid", MailBody(user_index, mail_index),
             [this, mail_index, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyMailGetRubyRanking(response, mail_index, RankingMail::Raid));
             });
}
