/*
 * Queues objects until the level starts, then runs both phases over the queue; later arrivals run
 * theirs inside `Register`.
 */
#include "OstrelScript/Services/InitService.h"

namespace OstrelScript::Services {

void InitService::Register(IInit& object) {
    if (!initialInit) {
        toInitList.emplace_back(object);
        return;
    }
    object.PreInit();
    object.Init();
}

void InitService::Initialize() {
    // Whatever registers meanwhile is prepared before the next object starts.
    std::size_t prepared = 0;
    for (std::size_t started = 0; started < toInitList.size(); ++started) {
        // Goes by index and reads the size anew, because a client may register others and so grow
        // the list.
        while (prepared < toInitList.size())
            toInitList[prepared++].Run([](IInit& object) { object.PreInit(); });
        toInitList[started].Run([](IInit& object) { object.Init(); });
    }
    // Set after the loop, so that whatever registers during it still joins the queue.
    initialInit = true;
    toInitList.clear();
}

}
