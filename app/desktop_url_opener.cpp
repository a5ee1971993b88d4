/*
 * Announces a web or mail address to the player and tries to have the desktop open it. Open runs
 * the steps in a fixed order: record the address, start the desktop's program if MayHandOver
 * accepts it, copy it, then show the notice built by NoticeText. No step depends on the success of
 * an earlier one, so an address that was refused or could not be launched is still copied and
 * shown.
 */
#include "app/desktop_url_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/platform/local_url_opener.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"

// POSIX leaves this declaration to the program; the child gets the client's own environment
// through it.
extern char** environ;

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Starts `xdg-open url` on its own, its output dropped; the child is reaped off the main thread. False
// when the desktop has no such program.
bool HandToDesktop(const std::string& url) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // argv takes pointers to writable characters, hence the local copies. No shell is involved, so
    // the address reaches the program as one argument, whatever characters it holds.
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    // The pid is captured by value because the thread outlives this call. Without the waitpid an
    // ended child would stay a zombie until the client exits.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace

bool DesktopUrlOpener::MayHandOver(const std::string& url) {
    if (url.find_first_of(" \t\r\n") != std::string::npos) return false;
    return StartsWith(url, "https://") || StartsWith(url, "http://") || StartsWith(url, "mailto:");
}

std::string DesktopUrlOpener::NoticeText(const std::string& url) {
    LocalizationService* texts = LocalizationService::Instance();
    // Without a localization service the pattern is the bare placeholder, so the notice shows the
    // address alone.
    const std::string pattern = texts ? texts->GetTextByKey("UI_Open_Url_Notice") : std::string("{0}");
    // A long address (a support mail with its body) is cut in the notice; the clipboard holds it whole.
    constexpr size_t kShownLength = 160;
    // An address of 200 characters becomes its first 157 plus "...", 160 in all. The cut comes
    // before the escaping, so it cannot split an escape sequence.
    const std::string cut = url.size() > kShownLength ? url.substr(0, kShownLength - 3) + "..." : url;
    const std::string shown = engine::Text::EscapeRichText(cut);
    return PopupManager::ReplaceEscapedLineBreaks(engine::Format(pattern, shown));
}

void DesktopUrlOpener::Open(const std::string& url) {
    record_.Open(url);
    // The result is dropped on purpose of the flow: copy and notice follow either way.
    if (MayHandOver(url)) HandToDesktop(url);
    if (copy_) copy_(url);
    if (PopupManager* popups = PopupManager::instance) popups->Open_Notice_Panel(NoticeText(url));
}
