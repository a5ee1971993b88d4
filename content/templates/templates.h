#pragma once

// The object templates, registered by resource path with the current engine.
namespace content::templates {

// Every template the normal run loads.
void RegisterTemplates();
// The templates the lobby loads.
void RegisterLobbyTemplates();
// The templates of the developer tools' scene, registered only with that scene.
void RegisterDeveloperTemplates();

}  // namespace content::templates
