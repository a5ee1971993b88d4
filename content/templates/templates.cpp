/*
 * Registers the normal run's templates by passing on to the lobby's registration.
 */
#include "content/templates/templates.h"

namespace content::templates {

void RegisterTemplates() {
    RegisterLobbyTemplates();
}

}  // namespace content::templates
