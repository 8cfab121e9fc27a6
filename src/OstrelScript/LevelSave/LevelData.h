#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Boxed.h"
#include "OstrelScript/LevelSave/ILevelSave.h"
#include "OstrelScript/SceneGuid/IGuidRepository.h"

#include <map>

namespace OstrelScript::LevelSave {

/// The saved state of a level. An entry is a copy of a plain value or of a record that is registered by name.
struct LevelData {
    static constexpr int CURRENT_VERSION = 4;

    static void Describe(Engine::Type<LevelData>& type);

    bool IsCompatible() const { return formatVersion > 3; }

    /// Takes a snapshot: every registered saver overwrites its entry, and other entries stay.
    void UpdateData(const SceneGuid::IGuidRepository& guids);
    void LoadData(const SceneGuid::IGuidRepository& guids) const;

    /// Files the entry under the saver's GUID; false when it has none.
    template <class T>
    bool SetByGuid(const SceneGuid::IGuidRepository& guids, const Engine::Object& saver, T entry) {
        const std::optional<Engine::Guid> guid = guids.TryResolve(saver);
        if (guid)
            GuidObjects.insert_or_assign(*guid, Engine::Boxed(std::move(entry)));
        return guid.has_value();
    }

    /// Null when the saver has no GUID or no entry. An entry of another type is an error.
    template <class T>
    const T* FindByGuid(const SceneGuid::IGuidRepository& guids, const Engine::Object& saver) const {
        const Engine::Boxed* entry = EntryOf(guids, saver);
        return entry ? &Unbox<T>(*entry, saver.DebugName()) : nullptr;
    }

    /// For a saver of which a level has one. `saverType` is its class name, which saves keep for good.
    template <class T>
    void SetByType(const std::string& saverType, T entry) {
        TypeObjects.insert_or_assign(saverType, Engine::Boxed(std::move(entry)));
    }

    template <class T>
    const T* FindByType(const std::string& saverType) const {
        const auto entry = TypeObjects.find(saverType);
        return entry != TypeObjects.end() ? &Unbox<T>(entry->second, saverType) : nullptr;
    }

    /// The keys of `TypeObjects` joined by ";", for the log.
    std::string TypeNames() const {
        std::string names;
        for (const auto& [name, entry] : TypeObjects)
            names += (names.empty() ? "" : ";") + name;
        return names;
    }

    /// Throws when there is no entry.
    const Engine::Boxed& RequireByType(const std::string& saverType) const {
        const auto entry = TypeObjects.find(saverType);
        if (entry == TypeObjects.end())
            throw Engine::Error("the save has no entry for {}", saverType);
        return entry->second;
    }

    std::map<Engine::Guid, Engine::Boxed> GuidObjects;
    std::map<std::string, Engine::Boxed> TypeObjects;
    int formatVersion = CURRENT_VERSION;
    /// How many events of the level's play record the save goes with; negative in saves from before it was kept.
    int recordLength = -1;

private:
    const Engine::Boxed* EntryOf(const SceneGuid::IGuidRepository& guids, const Engine::Object& saver) const;
    [[noreturn]] static void ThrowWrongEntry(const std::string& saver, Engine::TypeId expected);

    template <class T>
    static const T& Unbox(const Engine::Boxed& entry, const std::string& saver) {
        if (const T* content = entry.TryAs<T>())
            return *content;
        ThrowWrongEntry(saver, Engine::TypeId::Of<T>());
    }
};

}
