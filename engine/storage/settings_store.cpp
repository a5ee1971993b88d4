/*
 * Unbinds a dying store from PlayerPrefs, which compares only its address.
 */
#include "engine/storage/settings_store.h"

#include "engine/storage/player_prefs.h"

namespace engine {

SettingsStore::~SettingsStore() {
    PlayerPrefs::Forget(this);
}

}  // namespace engine
