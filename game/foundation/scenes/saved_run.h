#pragma once

#include <string>
#include <vector>

// The stored keys of a mid-run save, shared by the stage's save manager that writes them and by the
// scene flow and the account screens that discard a saved run.
class SavedRun {
public:
    static const std::vector<std::string>& Keys();
    // Deletes every stored key of the mid-run save and saves the stored settings.
    static void Delete();
};
