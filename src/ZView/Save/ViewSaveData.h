#pragma once

#include "Engine/Core/Guid.h"
#include "ZView/World/ViewComponents.h"

// An `id` is a view's entity id at the time of saving. It only serves to link the views up again.
namespace ZView {

struct BaseViewSaveData {
    AroundView aroundView;
    BaseView baseView;
    Level level;
    Placement placement;
    bool hasCurrent = false;
    int id = 0;

    std::string ToString() const;
    static void Describe(Engine::Type<BaseViewSaveData>& type);
};

/// Names a close-up by its GUID, since instance ids differ from run to run.
struct LevelSaveData {
    Engine::Guid guid;
    CloseupLevel closeupLevel{};

    std::string ToString() const;
    static void Describe(Engine::Type<LevelSaveData>& type);
};

struct CloseupsViewSaveData {
    CloseupView closeupsView;
    int parentId = 0;
    LevelSaveData levelSaveData;
    Placement placement;
    bool hasCurrent = false;
    int id = 0;

    std::string ToString() const;
    static void Describe(Engine::Type<CloseupsViewSaveData>& type);
};

struct ViewSaveData {
    BaseViewSaveData baseView;
    std::vector<CloseupsViewSaveData> closeupsViews;

    std::string ToString() const;
    static void Describe(Engine::Type<ViewSaveData>& type);
};

struct TriggerSaveData {
    Engine::Guid guid;
    bool isEnabled = false;

    std::string ToString() const;
    static void Describe(Engine::Type<TriggerSaveData>& type);
};

struct TriggersSaveData {
    std::vector<TriggerSaveData> triggers;

    std::string ToString() const;
    static void Describe(Engine::Type<TriggersSaveData>& type);
};

}
