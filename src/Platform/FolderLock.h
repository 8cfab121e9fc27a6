#pragma once

#include <string>

namespace Platform {

/// Claims a folder for this process, until it is destroyed or the process ends in any way.
class FolderLock {
public:
    /// Makes the folder if need be. Where it cannot be made or locked, the game runs without a claim.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    bool IsHeldByAnother() const { return heldByAnother; }

private:
    int descriptor = -1;
    bool heldByAnother = false;
};

}
