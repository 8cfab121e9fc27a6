#pragma once

#include "OstrelScript/PlayRecorder/IPlayRecorder.h"

namespace Engine {
template <class>
class Type;
}

namespace Porvan::PlayRecorder {

/// The content of a ".recordSave" file.
struct PlayRecordData {
    static void Describe(Engine::Type<PlayRecordData>& type);

    OstrelScript::PlayRecorder::Record playRecord;
};

}
