/*
 * Holds the bodies of simple triggers: one fired by physics contacts, one that passes on the
 * firings of other triggers, and two debugging helpers. The combined trigger hands its sources one
 * private handler, the relay, and fires its own handlers from there.
 */
#include "OstrelScript/Triggers/BasicTriggers.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Type.h"

namespace OstrelScript::Triggers {

using namespace Engine;

void ColliderTrigger::Describe(Type<ColliderTrigger>& type) {
    type.Field("isTriggerCollider", &ColliderTrigger::isTriggerCollider);
}

void ColliderTrigger::OnTriggerEnter(Collider&) {
    // The flag picks one of the two callbacks, so a contact reported to the other is ignored.
    if (isTriggerCollider)
        Activate(nullptr);
}

void ColliderTrigger::OnCollisionEnter(Collider&) {
    if (!isTriggerCollider)
        Activate(nullptr);
}

void CombinedTrigger::Describe(Type<CombinedTrigger>& type) {
    type.Field("triggers", &CombinedTrigger::triggers);
}

void CombinedTrigger::Register(TriggerEventHandler& handler) {
    triggerEvent.Add(handler);
    for (const Handle<ITriggerSource>& source : triggers)
        source->Register(relay);
}

void CombinedTrigger::Remove(TriggerEventHandler& handler) {
    triggerEvent.Remove(handler);
    for (const Handle<ITriggerSource>& source : triggers) {
        // Unlike in `Register`, an empty handle is skipped here.
        if (source)
            source->Remove(relay);
    }
}

void CombinedTrigger::OnSourceFired(const ITriggerSource& source) {
    const auto found = std::ranges::find(triggers, &source, &Handle<ITriggerSource>::Get);
    // Set before firing, so that handlers can already read it: the third source gives 2. A source
    // listed twice gives its first position.
    lastActiveTriggerIndex = found != triggers.end() ? static_cast<int>(found - triggers.begin()) : -1;
    Activate(nullptr);
}

void TapTestBehaviour::Describe(Type<TapTestBehaviour>& type) {
    type.Field("triggerSources", &TapTestBehaviour::triggerSources).Method("Tap", &TapTestBehaviour::Tap);
}

void TapTestBehaviour::Tap() {
    for (const Handle<ITriggerSource>& source : triggerSources)
        source->Activate(nullptr);
}

void TapCatherBehaviour::OnPointerClick(const PointerEvent&) {
    Log::Write(LogType::Log, "Caught click", this);
}

}
