#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"

// The inquiry categories of the support list, in the order of its buttons.
enum class SupportCategory : int32_t {
    Error = 0,
    Account = 1,
    Cash = 2,
    Etc = 3,
    Review = 4,
    Ban = 5,
};

// The support inquiry list of the options screen. Each button composes a support e-mail (a subject by
// category and language, a short form for the player and a block of device and account facts that
// support needs to find the account) and hands it to the device's mail application as a mail link; the
// game sends nothing itself. The support address and the messenger channel page are settings.
class Questions : public engine::Behaviour {
public:
    // Stored settings holding the two addresses, with their defaults.
    static constexpr std::string_view kSupportMailKey = "Support_Mail";
    static constexpr std::string_view kDefaultSupportMail = "support@rpgclient.example.com";
    static constexpr std::string_view kChannelUrlKey = "Support_Channel_URL";
    static constexpr std::string_view kDefaultChannelUrl = "https://channel.rpgclient.example.com/home";

    struct Mail {
        std::string subject;
        std::string body;
    };

    void Click_Error() { OpenMail(SupportCategory::Error); }
    void Click_Account() { OpenMail(SupportCategory::Account); }
    void Click_Cash() { OpenMail(SupportCategory::Cash); }
    void Click_Etc() { OpenMail(SupportCategory::Etc); }
    void Click_Review_Mail() { OpenMail(SupportCategory::Review); }
    void Click_Ban() { OpenMail(SupportCategory::Ban); }
    // Opens the game's channel page on the messenger service.
    void Open_Kakao();

    // Percent-encodes one part of a link from its UTF-8 bytes: every byte but the unreserved
    // characters becomes "%XX", so a blank is "%20", a plus sign "%2B" and a line break "%0A". Text
    // escaped this way cannot end the part or add headers or parameters to the link.
    static std::string EscapeURL(std::string_view text);

    // The subject and body of a category's mail, from the current language code, the player's record,
    // the stored account key and the device's facts.
    static Mail Compose(SupportCategory category);
    // The mail link: "mailto:", the address, "?subject=" and "&body=" with both parts escaped.
    static std::string MailLink(SupportCategory category);
    // Composes a category's mail and has the platform open its link.
    static void OpenMail(SupportCategory category);

    static std::string SupportMailAddress();
    static std::string ChannelUrl();
};
