/*
 * Lets scripts steer what the player sees: close-ups, item inspection, the 3D item display, moves
 * between rooms, rotation and camera shake. Most instructions hand one request to a service in
 * PreUpdate and are done. RoomMove waits for the view to come to rest first. The two rotating
 * instructions share a base that listens to GameStatus for finished turns and works out from the
 * view's silence when a request was refused. The services are kept as references and must outlive
 * the instructions.
 */
#include "OstrelScript/Instructions/View/Types.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/CameraView/CloseupObject.h"
#include "OstrelScript/CameraView/ICameraShaker.h"
#include "OstrelScript/CameraView/IViewStateMachine.h"
#include "OstrelScript/CameraView/InspectItemObject.h"
#include "OstrelScript/CameraView/ViewSettings.h"
#include "OstrelScript/IViewTransitionReporter.h"
#include "OstrelScript/Instructions/Definition.h"
#include "OstrelScript/Instructions/View/ViewRequests.h"
#include "OstrelScript/Inventory/Item3dDisplay.h"
#include "OstrelScript/Rooms/Room.h"
#include "OstrelScript/Services/GameStatus.h"

namespace OstrelScript::Instructions::View {

using CameraView::Direction;
using CameraView::IViewStateMachine;
using CameraView::ViewCount;
using Services::GameStatus;
using ZView::IViewTransitionReporter;

namespace {

// Gives an empty text when the side is not overridden, because `direction` has no effect then.
std::string SideText(bool overrideTopRotation, Direction direction) {
    return overrideTopRotation ? "to " + Engine::EnumName(direction) : "";
}

struct Closeup final : Definition<Closeup, class CloseupInstruction> {
    // Must be set; the instruction passes the object itself, not the handle.
    Engine::Handle<CameraView::CloseupObject> closeupObject;

    static void Describe(Engine::Type<Closeup>& type) { type.Field("closeupObject", &Closeup::closeupObject); }
    std::string Description() const override { return fmt::format("CLOSEUP Enter \t<{}>", ToText(closeupObject)); }
};

class CloseupInstruction final : public OneShot<Closeup> {
public:
    CloseupInstruction(const Closeup& definition, IViewStateMachine& view) : OneShot(definition), view(view) {}

    void PreUpdate(IRegisters&) override { view.CloseUp(*data.closeupObject); }

private:
    IViewStateMachine& view;
};

/// Leaves the innermost close-up or, with `overrideTopRotation`, all of them for that side of the room.
struct CloseupExit final : Definition<CloseupExit, class CloseupExitInstruction> {
    bool overrideTopRotation = false;
    // Counts only together with `overrideTopRotation`.
    Direction direction = Direction::TopLeft;

    static void Describe(Engine::Type<CloseupExit>& type) {
        type.Field("overrideTopRotation", &CloseupExit::overrideTopRotation)
            .Field("direction", &CloseupExit::direction);
    }
    std::string Description() const override { return "CLOSEUP Exit " + SideText(overrideTopRotation, direction); }
};

class CloseupExitInstruction final : public OneShot<CloseupExit> {
public:
    CloseupExitInstruction(const CloseupExit& definition, IViewStateMachine& view) : OneShot(definition), view(view) {}

    void PreUpdate(IRegisters&) override {
        // The arguments are instant, override and side, in the same order as in CloseupTopExit, so
        // this exit is never an instant one.
        if (data.overrideTopRotation)
            view.ExitAllCloseUps(false, true, data.direction);
        else
            view.ExitCloseUp();
    }

private:
    IViewStateMachine& view;
};

/// Leaves all close-ups.
struct CloseupTopExit final : Definition<CloseupTopExit, class CloseupTopExitInstruction> {
    // The one choice that CloseupExit does not offer; it is not shown in the text.
    bool isInstant = false;
    bool overrideTopRotation = false;
    Direction direction = Direction::TopLeft;

    static void Describe(Engine::Type<CloseupTopExit>& type) {
        type.Field("isInstant", &CloseupTopExit::isInstant)
            .Field("overrideTopRotation", &CloseupTopExit::overrideTopRotation)
            .Field("direction", &CloseupTopExit::direction);
    }
    std::string Description() const override { return "CLOSEUP TOP Exit " + SideText(overrideTopRotation, direction); }
};

class CloseupTopExitInstruction final : public OneShot<CloseupTopExit> {
public:
    CloseupTopExitInstruction(const CloseupTopExit& definition, IViewStateMachine& view)
        : OneShot(definition), view(view) {}

    void PreUpdate(IRegisters&) override {
        // Without the override the side is always passed as TopLeft, so a direction left over in
        // the data never reaches the view.
        view.ExitAllCloseUps(data.isInstant, data.overrideTopRotation,
                             data.overrideTopRotation ? data.direction : Direction::TopLeft);
    }

private:
    IViewStateMachine& view;
};

struct CloseupZoom final : Definition<CloseupZoom, class CloseupZoomInstruction> {
    CameraView::CloseupZoomData CloseupZoomData;
    Engine::Handle<CameraView::CloseupObject> CloseupObject;

    static void Describe(Engine::Type<CloseupZoom>& type) {
        type.Field("CloseupZoomData", &CloseupZoom::CloseupZoomData)
            .Field("CloseupObject", &CloseupZoom::CloseupObject);
    }
    std::string Description() const override { return "CLOSEUP Zoom \t"; }
};

class CloseupZoomInstruction final : public OneShot<CloseupZoom> {
public:
    CloseupZoomInstruction(const CloseupZoom& definition, IViewStateMachine& view) : OneShot(definition), view(view) {}

    // Goes through the handle unchecked, so the object must be set.
    void PreUpdate(IRegisters&) override { view.CloseupZoom(*data.CloseupObject); }

private:
    IViewStateMachine& view;
};

struct InspectItem final : Definition<InspectItem, class InspectItemInstruction> {
    Engine::Handle<CameraView::InspectItemObject> inspectItemObject;

    static void Describe(Engine::Type<InspectItem>& type) {
        type.Field("inspectItemObject", &InspectItem::inspectItemObject);
    }
    // Names the object that is inspected, not the InspectItemObject that points to it.
    std::string Description() const override { return fmt::format("INSPECT Item \t<{}>", NameOf(Inspected())); }

    // Puts the inspected object in front of the links that Definition finds, so that it is the
    // first one listed.
    LinkedObjects GetLinkedObjects() const override {
        LinkedObjects linked = Definition::GetLinkedObjects();
        // An inspected object exists only if `inspectItemObject` is set, and front() is read only
        // after that test. The comparison looks at the first entry alone, so it prevents a double
        // at the front but not further down.
        if (const auto item = Inspected(); item && item.Get() != linked.front())
            linked.insert(linked.begin(), item.Get());
        return linked;
    }

    // Follows two links, from the handle to the InspectItemObject and from there to the inspected
    // object, and returns the scene object that owns the latter. It gives null if either link is
    // missing, so it can be used on unfinished data.
    Engine::Handle<Engine::SceneObject> Inspected() const {
        if (!inspectItemObject || !inspectItemObject->inspectItemData.inspectedObject)
            return nullptr;
        return inspectItemObject->inspectItemData.inspectedObject->Owner();
    }
};

class InspectItemInstruction final : public OneShot<InspectItem> {
public:
    InspectItemInstruction(const InspectItem& definition, IViewStateMachine& view) : OneShot(definition), view(view) {}

    // Unlike Inspected, this needs `inspectItemObject` to be set.
    void PreUpdate(IRegisters&) override { view.InspectItem(*data.inspectItemObject); }

private:
    IViewStateMachine& view;
};

struct InspectItemExit final : Definition<InspectItemExit, class InspectItemExitInstruction> {
    std::string someString = "Nothing here";

    static void Describe(Engine::Type<InspectItemExit>& type) {
        type.Field("someString", &InspectItemExit::someString);
    }
    std::string Description() const override { return "Inspect Item Exit"; }
};

class InspectItemExitInstruction final : public OneShot<InspectItemExit> {
public:
    InspectItemExitInstruction(const InspectItemExit& definition, IViewStateMachine& view)
        : OneShot(definition), view(view) {}

    // The counterpart of InspectItem; it needs no object, since the view knows what it is showing.
    void PreUpdate(IRegisters&) override { view.ExitInspectItem(); }

private:
    IViewStateMachine& view;
};

/// Only `zoomData` counts.
struct InspectItemZoom final : Definition<InspectItemZoom, class InspectItemZoomInstruction> {
    Item3dZoomData zoomData;
    bool onBackExitInspect = false;
    float zoomDistance = 0;

    static void Describe(Engine::Type<InspectItemZoom>& type) {
        type.Field("zoomData", &InspectItemZoom::zoomData)
            .Field("onBackExitInspect", &InspectItemZoom::onBackExitInspect)
            .Field("zoomDistance", &InspectItemZoom::zoomDistance);
    }
    std::string Description() const override { return fmt::format("INSPECT ITEM zoom \t<{}>", ToText(zoomData)); }
};

class InspectItemZoomInstruction final : public OneShot<InspectItemZoom> {
public:
    InspectItemZoomInstruction(const InspectItemZoom& definition, IViewStateMachine& view)
        : OneShot(definition), view(view) {}

    void PreUpdate(IRegisters&) override { view.InspectItemZoom(data.zoomData); }

private:
    IViewStateMachine& view;
};

struct InspectItemZoomExit final : Definition<InspectItemZoomExit, class InspectItemZoomExitInstruction> {
    std::string someString = "Nothing here";

    static void Describe(Engine::Type<InspectItemZoomExit>& type) {
        type.Field("someString", &InspectItemZoomExit::someString);
    }
    std::string Description() const override { return "InspectItemZoomExit"; }
};

class InspectItemZoomExitInstruction final : public OneShot<InspectItemZoomExit> {
public:
    InspectItemZoomExitInstruction(const InspectItemZoomExit& definition, IViewStateMachine& view)
        : OneShot(definition), view(view) {}

    void PreUpdate(IRegisters&) override { view.ExitInspectItemZoom(); }

private:
    IViewStateMachine& view;
};

/// Zooms on the item in the 3D display.
struct Item3dZoom final : Definition<Item3dZoom, class Item3dZoomInstruction> {
    Item3dZoomData zoomData;

    static void Describe(Engine::Type<Item3dZoom>& type) { type.Field("zoomData", &Item3dZoom::zoomData); }
    std::string Description() const override { return fmt::format("ITEM3D zoom \t<{}>", ToText(zoomData)); }
};

class Item3dZoomInstruction final : public OneShot<Item3dZoom> {
public:
    Item3dZoomInstruction(const Item3dZoom& definition, Inventory::Item3dDisplay& display,
                          const CameraView::ViewSettings& settings)
        : OneShot(definition), display(display), settings(settings) {}

    void PreUpdate(IRegisters&) override {
        // A copy, so that filling in the duration leaves the definition as it was.
        Item3dZoomData zoom = data.zoomData;
        // A duration in the data counts only with `customDuration` set; otherwise the common one
        // from the settings replaces it, whatever was entered.
        if (!zoom.customDuration)
            zoom.duration = settings.inventory3dZoomDuration;
        display.Zoom(zoom);
    }

private:
    Inventory::Item3dDisplay& display;
    // Read on each run, so a changed setting applies from the next zoom on.
    const CameraView::ViewSettings& settings;
};

// Has no fields and therefore no Describe.
struct Item3dZoomExit final : Definition<Item3dZoomExit, class Item3dZoomExitInstruction> {
    std::string Description() const override { return "ITEM3D zoom out"; }
};

class Item3dZoomExitInstruction final : public OneShot<Item3dZoomExit> {
public:
    Item3dZoomExitInstruction(const Item3dZoomExit& definition, Inventory::Item3dDisplay& display)
        : OneShot(definition), display(display) {}

    void PreUpdate(IRegisters&) override { display.ZoomOut(); }

private:
    Inventory::Item3dDisplay& display;
};

/// Waits until the view is at rest, then starts the move and goes on.
struct RoomMove final : Definition<RoomMove, class RoomMoveInstruction> {
    /// Used, with the default timing, only when `MoveData` names no room.
    Engine::Handle<OstrelScript::Room> Room;
    // Wins over `Room` as a whole as soon as it names a room.
    RoomMoveData MoveData;

    static void Describe(Engine::Type<RoomMove>& type) {
        type.Field("Room", &RoomMove::Room).Field("MoveData", &RoomMove::MoveData);
    }
    std::string Description() const override { return fmt::format("ROOM Move \t<{}>", NameOf(Request().Room)); }

    // Used for both the text and the move, so the description names the room that the move will go
    // to. The fallback sets only the room and leaves the rest of RoomMoveData at its defaults.
    RoomMoveData Request() const { return MoveData.Room ? MoveData : RoomMoveData{Room}; }
};

class RoomMoveInstruction final : public Wait<RoomMove> {
public:
    RoomMoveInstruction(const RoomMove& definition, IViewStateMachine& view, IViewTransitionReporter& reporter)
        : Wait(definition), view(view), reporter(reporter) {}

    bool Update(IRegisters&) override {
        // Asked again at each update; the move is not requested while another transition is under
        // way.
        if (reporter.IsTransitioning())
            return false;
        view.MoveRoom(data.Request());
        // Ends in the same update that made the request, without waiting for the arrival.
        return true;
    }

private:
    IViewStateMachine& view;
    IViewTransitionReporter& reporter;
};

struct RotateToViewInstant final : Definition<RotateToViewInstant, class RotateToViewInstantInstruction> {
    Direction view = Direction::TopLeft;

    static void Describe(Engine::Type<RotateToViewInstant>& type) { type.Field("view", &RotateToViewInstant::view); }
    std::string Description() const override { return fmt::format("ROTATE Instant to <{}>", Engine::EnumName(view)); }
};

class RotateToViewInstantInstruction final : public OneShot<RotateToViewInstant> {
public:
    RotateToViewInstantInstruction(const RotateToViewInstant& definition, IViewStateMachine& view)
        : OneShot(definition), view(view) {}

    // The number of the enumerator serves as the index of the view, here and in RotateToView, so
    // the order of Direction must match the order of the views.
    void PreUpdate(IRegisters&) override { view.SetView(static_cast<int>(data.view)); }

private:
    IViewStateMachine& view;
};

/// Runs until its turning is over, or has turned out to be refused.
template <class TData>
class Rotating : public Running<TData>, public IPreUpdate {
public:
    Rotating(const TData& definition, IViewStateMachine& view, GameStatus& status, IViewTransitionReporter& reporter)
        : Running<TData>(definition), view(view), status(status), reporter(reporter) {}

    // Prepares a run and must come before PreUpdate, so that the subscription is in place when the
    // first turn is requested. A class that overrides it has to call it first.
    void DataUpdate() override {
        isFinished = false;
        updatesSinceRequest = 0;
        // The callback holds `this`, so the subscription must not outlive the instruction; Update
        // and RemoveInstruction both drop it.
        rotated = status.OnRotationFinished.Subscribe([this](int reached) {
            // Reset before TurnsOnFrom, which may ask for another turn; that request then gets its
            // full time to be answered.
            updatesSinceRequest = 0;
            // Once finished, TurnsOnFrom is no longer called, so a later rotation by someone else
            // cannot set off another turn.
            isFinished = isFinished || !TurnsOnFrom(reached);
        });
    }

    // Reports the end when the turning is finished or refused. The order of the tests matters:
    // WasRefused counts its calls, and it is asked only while the turning is unfinished.
    bool Update(IRegisters&) final {
        if (!isFinished && !WasRefused())
            return false;
        rotated.Reset();
        return true;
    }

    // Changes only whether the script waits; further turns are requested in either case.
    bool IsBlocking() const final { return this->data.IsBlocking; }
    // Covers a removal before the end, when Update has not yet dropped the subscription.
    void RemoveInstruction() final { rotated.Reset(); }

protected:
    /// Whether it has asked for a further turn.
    virtual bool TurnsOnFrom(int reached) = 0;

    IViewStateMachine& view;
    GameStatus& status;
    bool isFinished = false;

private:
    /// The view takes a request up in the frame after it was made; one more frame allows for either update order.
    static constexpr int UpdatesToAnswer = 2;

    /// A refusal is silent: the view just stays at rest, or busy with an inspection, during which it never turns.
    bool WasRefused() {
        // Counts one update per call. After a request the first and second calls answer no, and
        // the third is the first to look at the view.
        if (++updatesSinceRequest <= UpdatesToAnswer)
            return false;
        // Outside an inspection, a view in transition is taken to be working on the request, so
        // the wait goes on.
        return !reporter.IsTransitioning() || status.currentLevel == CloseupLevel::InspectItem ||
               status.currentLevel == CloseupLevel::InspectItemZoomed;
    }

    IViewTransitionReporter& reporter;
    Engine::Subscription rotated;
    int updatesSinceRequest = 0;
};

/// Turns to a view by the shorter way.
struct RotateToView final : Definition<RotateToView, class RotateToViewInstruction> {
    Direction view = Direction::TopLeft;
    bool IsBlocking = false;

    static void Describe(Engine::Type<RotateToView>& type) {
        type.Field("view", &RotateToView::view).Field("IsBlocking", &RotateToView::IsBlocking);
    }
    std::string Description() const override { return fmt::format("ROTATE to <{}>", Engine::EnumName(view)); }
};

class RotateToViewInstruction final : public Rotating<RotateToView> {
public:
    using Rotating::Rotating;

    // Plans the whole turn: the base resets the common state, then the distance to the wanted view
    // gives the side to turn to.
    void DataUpdate() override {
        // Must come first, because it sets `isFinished` to false and would undo the result below.
        Rotating::DataUpdate();
        // Brought into the range 0 to ViewCount - 1, so that the difference below compares like
        // with like.
        const int current = Engine::Wrap(status.currentView, ViewCount);
        // The number of steps in the direction of rising indices. With four views, going from 3 to
        // 0 gives -3, which wraps to 1; going from 0 to 3 gives 3.
        const int diff = Engine::Wrap(static_cast<int>(data.view) - current, ViewCount);
        // Already there: PreUpdate then asks for nothing and the first Update ends the
        // instruction.
        isFinished = diff == 0;
        // One or two steps go left. With four views, three steps left are one step right, and the
        // tie at two goes left.
        isLeft = diff == 1 || diff == 2;
        turns = 0;
        Engine::Log::Info("Shortest {}, view:{} current:{}, isLeft:{}, isFinished:{}", diff,
                          Engine::EnumName(data.view), current, ToText(isLeft), ToText(isFinished));
    }

    void PreUpdate(IRegisters&) override {
        if (!isFinished)
            Turn();
    }

private:
    // Called after each finished rotation. It stops at the wanted view or after ViewCount turns,
    // and otherwise asks for one more turn to the same side.
    bool TurnsOnFrom(int reached) override {
        // A room that skips the wanted view would be circled for ever.
        if (Engine::Wrap(reached, ViewCount) == static_cast<int>(data.view) || turns == ViewCount)
            return false;
        Turn();
        return true;
    }

    void Turn() {
        // Counted at the request, so the first turn from PreUpdate is included in the limit.
        ++turns;
        view.RotateNextFrame(isLeft);
    }

    // Fixed in DataUpdate for the whole run; it is not worked out again after each turn.
    bool isLeft = false;
    int turns = 0;
};

/// One quarter-turn.
struct RotateView final : Definition<RotateView, class RotateViewInstruction> {
    bool IsLeftRotation = false;
    bool IsBlocking = false;

    static void Describe(Engine::Type<RotateView>& type) {
        type.Field("IsLeftRotation", &RotateView::IsLeftRotation).Field("IsBlocking", &RotateView::IsBlocking);
    }
    std::string Description() const override { return IsLeftRotation ? "ROTATE <left>" : "ROTATE <right>"; }
};

class RotateViewInstruction final : public Rotating<RotateView> {
public:
    using Rotating::Rotating;

    // PreUpdate makes the only request; the base then waits for the turn to finish or to be
    // refused.
    void PreUpdate(IRegisters&) override { data.IsLeftRotation ? view.RotateLeft() : view.RotateRight(); }

private:
    // The first rotation reported as finished ends the instruction, whichever view it reached.
    bool TurnsOnFrom(int) override { return false; }
};

// A shake with a set duration, unlike CameraShakeStart, which gives only an amplitude and leaves
// the end to CameraShakeStop.
struct CameraShakeHit final : Definition<CameraShakeHit, class CameraShakeHitInstruction> {
    float amplitude = 0;
    float damping = 0;
    float duration = 0;

    static void Describe(Engine::Type<CameraShakeHit>& type) {
        type.Field("amplitude", &CameraShakeHit::amplitude)
            .Field("damping", &CameraShakeHit::damping)
            .Field("duration", &CameraShakeHit::duration);
    }
    std::string Description() const override {
        // Here `t` is the duration and comes before the damping, while the call to Hit takes the
        // damping first.
        return fmt::format("SHAKE Hit \t<a={};t={};dam={}>", amplitude, duration, damping);
    }
};

class CameraShakeHitInstruction final : public OneShot<CameraShakeHit> {
public:
    CameraShakeHitInstruction(const CameraShakeHit& definition, CameraView::ICameraShaker& shaker)
        : OneShot(definition), shaker(shaker) {}

    // All three are floats, so a wrong order would compile unnoticed.
    void PreUpdate(IRegisters&) override { shaker.Hit(data.amplitude, data.damping, data.duration); }

private:
    CameraView::ICameraShaker& shaker;
};

struct CameraShakeStart final : Definition<CameraShakeStart, class CameraShakeStartInstruction> {
    float amplitude = 0;

    static void Describe(Engine::Type<CameraShakeStart>& type) {
        type.Field("amplitude", &CameraShakeStart::amplitude);
    }
    std::string Description() const override { return fmt::format("SHAKE start \t<{}>", amplitude); }
};

class CameraShakeStartInstruction final : public OneShot<CameraShakeStart> {
public:
    CameraShakeStartInstruction(const CameraShakeStart& definition, CameraView::ICameraShaker& shaker)
        : OneShot(definition), shaker(shaker) {}

    void PreUpdate(IRegisters&) override { shaker.StartShake(data.amplitude); }

private:
    CameraView::ICameraShaker& shaker;
};

struct CameraShakeStop final : Definition<CameraShakeStop, class CameraShakeStopInstruction> {
    std::string Description() const override { return "SHAKE stop"; }
};

class CameraShakeStopInstruction final : public OneShot<CameraShakeStop> {
public:
    CameraShakeStopInstruction(const CameraShakeStop& definition, CameraView::ICameraShaker& shaker)
        : OneShot(definition), shaker(shaker) {}

    // Stops the shaker as a whole, since it takes no word of which shake is meant.
    void PreUpdate(IRegisters&) override { shaker.StopShake(); }

private:
    CameraView::ICameraShaker& shaker;
};

}

// The definitions are local to this file, so this list is what makes them available. Each string
// is the registry's name for the type and is independent of the struct's name in the code.
void RegisterViewTypes(Engine::TypeRegistry& types) {
    types.Add<Closeup>("Closeup");
    types.Add<CloseupExit>("CloseupExit");
    types.Add<CloseupTopExit>("CloseupTopExit");
    types.Add<CloseupZoom>("CloseupZoom");
    types.Add<InspectItem>("InspectItem");
    types.Add<InspectItemExit>("InspectItemExit");
    types.Add<InspectItemZoom>("InspectItemZoom");
    types.Add<InspectItemZoomExit>("InspectItemZoomExit");
    types.Add<Item3dZoom>("Item3dZoom");
    types.Add<Item3dZoomExit>("Item3dZoomExit");
    types.Add<RoomMove>("RoomMove");
    types.Add<RotateToViewInstant>("RotateToViewInstant");
    types.Add<RotateToView>("RotateToView");
    types.Add<RotateView>("RotateView");
    types.Add<CameraShakeHit>("CameraShakeHit");
    types.Add<CameraShakeStart>("CameraShakeStart");
    types.Add<CameraShakeStop>("CameraShakeStop");
}

}
