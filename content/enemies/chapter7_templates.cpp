#include "content/enemies/chapter7_templates.h"

namespace content::enemies {

void RegisterChapter7Templates() {}

}  // namespace content::enemies
