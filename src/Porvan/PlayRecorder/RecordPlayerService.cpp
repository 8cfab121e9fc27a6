/*
 * Replays a record by shifting its time line onto the game clock. PlayRecord sets the offset, and
 * each Tick either waits, shortens a long wait or plays one event and announces it.
 */
#include "Porvan/PlayRecorder/RecordPlayerService.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/Enum.h"
#include "Porvan/PlayRecorder/RecordEvents.h"

namespace Porvan::PlayRecorder {

using OstrelScript::PlayRecorder::IRecordEvent;

namespace {

constexpr float LongWaitTime = 5;
constexpr float ShortenedWait = 2;

}

void RecordPlayerService::PlayRecord(const OstrelScript::PlayRecorder::Record& record, bool skip) {
    if (record.empty())
        return;
    recordIndex = 0;
    // The list is copied, so later additions to the caller's record do not alter the replay.
    playRecord = record;
    isPlaying = true;
    // Makes the first event due at once: recorded at 3 and started at 10, the offset is 7, and an
    // event at 5 follows at 12.
    timeOffset = Now() - record.front()->Time();
    skipLongWait = skip;
}

void RecordPlayerService::Tick() {
    isPlaying = isPlaying && recordIndex < std::ssize(playRecord);
    if (!isPlaying)
        return;
    const std::shared_ptr<IRecordEvent> event = playRecord[static_cast<std::size_t>(recordIndex)];
    const double wait = event->Time() + timeOffset - Now();
    if (skipLongWait && wait > LongWaitTime) {
        // A wait of 8 lowers the offset by 6 and leaves 2, which is below the limit, so an event's
        // wait is not cut twice.
        timeOffset -= wait - ShortenedWait;
        Engine::Log::Error("Skip long wait: {}, new offset: {}", static_cast<float>(wait), TimeOffset());
    } else if (wait <= 0) {
        // An event that throws must not be tried again in every frame.
        Engine::Guarded(nullptr, [&] {
            event->Play(context);
            Announce(*event);
        });
        ++recordIndex;
    }
}

double RecordPlayerService::Now() const {
    return static_cast<float>(time.Now());
}

void RecordPlayerService::Announce(const IRecordEvent& event) const {
    if (const auto* tap = dynamic_cast<const TapTriggerTapRecordEvent*>(&event))
        OnTap.Raise(tap->Position);
    else if (const auto* drop = dynamic_cast<const ItemTriggerItemRecordEvent*>(&event))
        OnTap.Raise(drop->Position);
    OnActionText.Raise(std::string(Engine::EnumName(event.Type())));
}

}
