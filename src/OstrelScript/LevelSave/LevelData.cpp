/*
 * Moves state between a level's registered savers and its save. Both directions walk the GUID
 * registry and pick out the objects that implement the wanted interface; the savers themselves
 * file and look up their entries, through the templates in the header, which rely on `EntryOf` for
 * the lookup by GUID.
 */
#include "OstrelScript/LevelSave/LevelData.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"

namespace OstrelScript::LevelSave {

using namespace Engine;
using SceneGuid::IGuidRepository;

namespace {

/// By index, because a saver that loads may make objects, which then enter the registry.
template <class T, class Visit>
void ForEach(const IGuidRepository& guids, Visit visit) {
    // The size is read anew each time, so objects appended during a pass are visited in the same
    // pass.
    for (std::size_t i = 0; i < guids.Repository().size(); ++i) {
        if (T* object = dynamic_cast<T*>(guids.Repository()[i].sceneObject.Get()))
            visit(*object);
    }
}

}

void LevelData::Describe(Type<LevelData>& type) {
    type.Field("GuidObjects", &LevelData::GuidObjects)
        .Field("TypeObjects", &LevelData::TypeObjects)
        .Field("formatVersion", &LevelData::formatVersion)
        .Field("recordLength", &LevelData::recordLength);
}

void LevelData::UpdateData(const IGuidRepository& guids) {
    Log::Info("LevelData::UpdateData");
    ForEach<ILevelSave>(guids, [&](ILevelSave& saver) { saver.UpdateLevelData(*this, guids); });
}

// Three full passes, not one pass with three calls: a refusal in the first leaves every saver
// untouched, and the last may rely on the state of all the others.
void LevelData::LoadData(const IGuidRepository& guids) const {
    ForEach<IBeforeLoad>(guids, [&](const IBeforeLoad& saver) { saver.CheckLevelData(*this, guids); });
    ForEach<ILevelSave>(guids, [&](ILevelSave& saver) { saver.LoadFromLevelData(*this, guids); });
    ForEach<IAfterLoad>(guids, [](IAfterLoad& object) { object.AfterLoad(); });
}

// A saver without a GUID and one without an entry both end up at `end()`, hence null. The pointer
// leads into the map and stays valid while other entries are added, but not once its own is
// erased.
const Boxed* LevelData::EntryOf(const IGuidRepository& guids, const Object& saver) const {
    const std::optional<Guid> guid = guids.TryResolve(saver);
    const auto entry = guid ? GuidObjects.find(*guid) : GuidObjects.end();
    return entry != GuidObjects.end() ? &entry->second : nullptr;
}

void LevelData::ThrowWrongEntry(const std::string& saver, TypeId expected) {
    throw Error("{}: the saved entry is not a {}", saver, expected.Name());
}

}
