#pragma once

// The roster services now live with the enemy framework, shared by every chapter's roster.
#include "game/enemies/framework/roster_services.h"
