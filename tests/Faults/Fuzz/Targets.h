#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Testing::Fuzz {

/// What the game did with an input that it must never do: stay stuck, or lose what it had.
struct Broken : std::logic_error {
    using std::logic_error::logic_error;
};

/// Feeds one input to the game as a file of one kind. The game is built once and reused, as a fuzzer needs.
class Target {
public:
    virtual ~Target() = default;
    /// Throws `Broken`; a crash or a sanitizer report is the other way to fail.
    virtual void Run(std::string_view bytes) = 0;
};

struct TargetKind {
    /// Also the name of the fuzzer and of the folder of found inputs beside this file.
    const char* name;
    std::function<std::unique_ptr<Target>()> make;
};

const std::vector<TargetKind>& Kinds();

}
