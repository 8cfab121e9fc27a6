#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Core/Event.h"
#include "OstrelScript/VirtualMachine/Registers.h"

#include <optional>

namespace Engine {
class SceneObject;
template <class T>
class Type;
}

namespace OstrelScript::VirtualMachine {

class ZScriptException : public Engine::Error {
public:
    using Error::Error;
};

/// The saved state of a script object. The machine fills only `pc`.
struct VMData {
    static void Describe(Engine::Type<VMData>& type);
    std::string ToString() const;

    int pc = 0;
    std::string newState;
    std::string oldState;
    bool firstEnable = false;
};

/// Runs one script. Each frame it adds entries until one blocks, steps all that run, and retires the finished.
class VM {
public:
    /// More entries than this in one frame mean a loop without a wait.
    static constexpr int MaxEntriesPerFrame = 100'000;

    /// `owner` names the script in messages.
    VM(std::vector<InstructionPacket> program, const Engine::SceneObject& owner);
    VM(const VM&) = delete;

    /// What an instruction throws leaves through here; the next frame goes on after that entry.
    void UpdateFrame(float dt);

    VMData GetData() const { return {.pc = registers.pc}; }
    /// Drops what runs; the next frame starts the saved entry over.
    void SetData(const VMData& data);

    // For debugging views: the indexes of entries.
    std::optional<int> GetBlockingIndex() const;
    std::vector<int> GetRunning() const;

private:
    bool CanAdd() const { return !registers.Blocking && registers.pc < std::ssize(registers.Program); }
    void AddEntries();
    void AddEntry();
    void StepRunning(float dt);
    void Retire();
    void ReportTransition();

    bool inTransition = false;
    Registers registers;
    const Engine::SceneObject& owner;

public:
    /// A transition is anything running but a lone wait for the player.
    Engine::Event<> OnTransitionStart;
    Engine::Event<> OnTransitionEnd;
    /// Entries were added in this frame.
    Engine::Event<> OnInstantTransition;
};

}
