#include "content/enemies/chapter5_templates.h"

namespace content::enemies {

void RegisterChapter5Templates() {}

}  // namespace content::enemies
