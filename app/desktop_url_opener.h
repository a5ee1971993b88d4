#pragma once

#include <functional>
#include <string>

#include "engine/platform/url_opener.h"

namespace engine {
class LocalUrlOpener;
}

// Links as a player at the window meets them: each is recorded and logged as a headless run does, handed
// to the desktop's opener (xdg-open, when the desktop has one) and shown in a notice that names the
// address, which is also put on the clipboard, so that a player can read it and paste it where no
// browser opened.
class DesktopUrlOpener final : public engine::UrlOpener {
public:
    using CopyText = std::function<void(const std::string& text)>;

    DesktopUrlOpener(engine::LocalUrlOpener& record, CopyText copy)
        : record_(record), copy_(std::move(copy)) {}

    void Open(const std::string& url) override;

    // Whether the desktop's opener may be handed the address: only the web and mail links the game
    // opens, never a local file or a program's own scheme.
    static bool MayHandOver(const std::string& url);
    // The notice's words for an address: the address escaped, so that its characters show as written.
    static std::string NoticeText(const std::string& url);

private:
    engine::LocalUrlOpener& record_;
    CopyText copy_;
};
