#pragma once

#include "Engine/Scene/Component.h"

namespace Porvan::Dbg {

/// Adds to a level's objects what saving them needs.
class DebugSceneSaveNormalizer final : public Engine::Component {
public:
    /// After `AddToRigidBody`, gives new GUIDs to the objects that have endpoints and no `GuidComponent`.
    void AddGuids();
    /// Gives each rigid body an `EndpointPlacement`. One whose pose another endpoint drives is logged as an error.
    void AddToRigidBody();
    void DeleteSelf() { Owner().DestroyImmediate(); }
};

}
