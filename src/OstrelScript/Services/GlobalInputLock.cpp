/*
 * Stamps the lock with the frame it was taken in and compares frame counts to free it.
 */
#include "OstrelScript/Services/GlobalInputLock.h"

#include "Engine/Core/Time.h"

namespace OstrelScript::Services {

bool GlobalInputLock::AcquireLock() {
    if (lockAcquired)
        return false;
    lockAcquired = GetTime().FrameCount();
    return true;
}

void GlobalInputLock::TryReleaseLock() {
    // Taken in frame 10, it is freed in frame 12.
    if (lockAcquired && *lockAcquired + 1 < GetTime().FrameCount())
        lockAcquired.reset();
}

}
