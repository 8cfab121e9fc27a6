#pragma once

#include "Engine/Container/Hooks.h"
#include "Engine/Core/Event.h"
#include "OstrelScript/PlayRecorder/IPlayRecorder.h"

#include <string>

namespace Engine {
class Time;
}

namespace Porvan::PlayRecorder {

/// Plays a record back into the running level, spaced as it was recorded and at most one event a frame.
class RecordPlayerService final : public Engine::ITickable {
public:
    RecordPlayerService(OstrelScript::PlayRecorder::RecordContext& context, const Engine::Time& time)
        : context(context), time(time) {}

    /// `skip` shortens long waits. An empty record changes nothing.
    void PlayRecord(const OstrelScript::PlayRecorder::Record& record, bool skip);
    void Tick() override;

    bool IsPlaying() const { return isPlaying; }
    /// Of the next event.
    int RecordIndex() const { return recordIndex; }
    /// The seconds from an event's time to the game time at which it is due.
    float TimeOffset() const { return static_cast<float>(timeOffset); }
    /// Now, on the record's own time line.
    float PlayTime() const { return static_cast<float>(Now() - timeOffset); }

    /// After a tap on a tap trigger or the drop of an item, with its world point.
    Engine::Event<const Engine::Vector3&> OnTap;
    /// After every event, with the name of its kind.
    Engine::Event<const std::string&> OnActionText;

private:
    /// Rounded like the times of events, so that sums and differences of them are exact.
    double Now() const;
    void Announce(const OstrelScript::PlayRecorder::IRecordEvent& event) const;

    OstrelScript::PlayRecorder::RecordContext& context;
    const Engine::Time& time;
    OstrelScript::PlayRecorder::Record playRecord;
    bool isPlaying = false;
    int recordIndex = 0;
    double timeOffset = 0;
    bool skipLongWait = false;
};

}
