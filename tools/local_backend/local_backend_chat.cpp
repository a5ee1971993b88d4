// The chat tickets of the local backend: the one at login and a fresh one on request (after a nickname
// change, or when the one held is old), each naming the signed-in account and its nickname now; and the
// grants of the system announcements, each of something the account was given.
#include <charconv>
#include <string>
#include <string_view>

#include "tools/local_backend/chat_ticket.h"
#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/record_fields.h"

namespace local_backend {

using fields::JsonReply;
using fields::MsgReply;

std::string LocalBackend::IssueChatTicket(int64_t userIndex, const std::string& nickname) const {
    return chat_ticket::Issue(configuration_.chatTicketKey, userIndex, nickname, chat_ticket::Now());
}

Reply LocalBackend::ChatTicket(const nlohmann::json& request) {
    // The session rules let only the account's own session ask (the request names its "user_index").
    const auto member = request.find("user_index");
    if (member == request.end() || !member->is_string()) return MsgReply("ERROR");
    const std::string& text = member->get_ref<const std::string&>();
    int64_t user = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), user);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return MsgReply("ERROR");
    const std::optional<Account> account = store_.FindByIndex(user);
    if (!account || account->banned) return MsgReply("ERROR");
    std::string ticket = IssueChatTicket(account->userIndex, account->nickname);
    if (ticket.empty()) return MsgReply("NO");
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["msg"] = "OK";
    body["nickname"] = account->nickname;
    body["chat_ticket"] = std::move(ticket);
    return JsonReply(body);
}

bool LocalBackend::AnnouncementGranted(const Account& account, const std::string& message) const {
    enum class Kind { Item, Hero, Skin };
    struct Prefix {
        std::string_view text;
        Kind kind;
    };
    static constexpr Prefix kPrefixes[] = {{"ITEM", Kind::Item},   {"HERO", Kind::Hero},
                                           {"L_ITEM", Kind::Item}, {"E_ITEM", Kind::Item},
                                           {"L_HERO", Kind::Hero}, {"L_SKIN", Kind::Skin}};
    for (const Prefix& prefix : kPrefixes) {
        if (message.compare(0, prefix.text.size(), prefix.text) != 0) continue;
        const std::string_view rest = std::string_view(message).substr(prefix.text.size());
        int64_t number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (rest.empty() || error != std::errc() || end != rest.data() + rest.size()) return false;
        const auto holds = [&](const char* key, int64_t value) {
            const auto array = account.record.find(key);
            if (array == account.record.end() || !array->is_array()) return false;
            for (const auto& entry : *array)
                if (entry.is_number_integer() && entry.get<int64_t>() == value) return true;
            return false;
        };
        switch (prefix.kind) {
            case Kind::Item:
                // Items by their design number, as the record's items hold them.
                return holds("item_index", number);
            case Kind::Hero:
                // The announcement numbers heroes from 0, the record from 1.
                return holds("hero_index", number + 1);
            case Kind::Skin:
                // A limited skin this backend drew or gave the account.
                {
                    const std::lock_guard<std::mutex> lock(mutex_);
                    for (const SystemMessage& given : systemMessages_)
                        if (given.userIndex == account.userIndex && given.skinKey == number) return true;
                    return false;
                }
        }
    }
    return false;
}

Reply LocalBackend::ChatAnnouncement(const nlohmann::json& request) {
    const auto member = request.find("user_index");
    const auto message = request.find("msg");
    if (member == request.end() || !member->is_string() || message == request.end() || !message->is_string())
        return MsgReply("ERROR");
    const std::string& text = member->get_ref<const std::string&>();
    int64_t user = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), user);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return MsgReply("ERROR");
    const std::optional<Account> account = store_.FindByIndex(user);
    if (!account || account->banned) return MsgReply("ERROR");
    const std::string& announced = message->get_ref<const std::string&>();
    if (!AnnouncementGranted(*account, announced)) return MsgReply("NO");
    std::string grant = chat_ticket::GrantAnnouncement(configuration_.chatTicketKey, account->userIndex,
                                                       announced, chat_ticket::Now());
    if (grant.empty()) return MsgReply("NO");
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["msg"] = "OK";
    body["chat_grant"] = std::move(grant);
    return JsonReply(body);
}

}  // namespace local_backend
