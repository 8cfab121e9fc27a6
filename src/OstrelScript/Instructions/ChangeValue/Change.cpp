/*
 * Works out the new value for each kind of change to a bool, int, float or vector. Ints and floats
 * share `Calculate`, where the number type picks the `Quotient` and `Remainder` overloads; vectors
 * reuse the float arithmetic part by part, and bools have a logic table of their own. Nothing is
 * stored here: the result goes back to the caller.
 */
#include "OstrelScript/Instructions/ChangeValue/Change.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Enum.h"

#include <cmath>
#include <cstdint>

namespace OstrelScript::Instructions::ChangeValue {

using enum ChangeType;

namespace {

// Integers are worked out in 64 bits, where nothing overflows, and then cut back to 32.
using Wide = std::int64_t;

// The lowest int divided by -1 gives 2147483648 here, which the later cut to 32 bits turns back
// into the lowest int.
Wide Quotient(Wide dividend, Wide divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

Wide Remainder(Wide dividend, Wide divisor) {
    // The sum is cut to 32 bits before the division, as wrapping int arithmetic would do:
    // 2147483647 + 1 becomes -2147483648, and modulo 10 that leaves -8.
    const Wide wrapped = static_cast<int>(dividend);
    return wrapped - Quotient(wrapped, divisor) * divisor;
}

float Quotient(float dividend, float divisor) {
    return dividend / divisor;
}

float Remainder(float dividend, float divisor) {
    return std::fmod(dividend, divisor);
}

// The helper overloads must stay above this template, because calls with plain number types find
// only what is declared before it.
template <class Number>
Number Calculate(ChangeType change, Number v, Number a) {
    switch (change) {
    case Set:
        return a;
    case Add:
        return v + a;
    case Sub:
        return v - a;
    case Mul:
        return v * a;
    case Inc:
        return v + 1;
    case Dec:
        return v - 1;
    case IncMod:
        return Remainder(v + 1, a);
    case DecMod:
        // Adding `a` first keeps a count down from 0 in range: v = 0 and a = 5 give 4 % 5 = 4.
        return Remainder(a + v - 1, a);
    case Div:
        return Quotient(v, a);
    case Mod:
        return Remainder(v, a);
    }
    throw Engine::Error("changeType {} is out of range", static_cast<int>(change));
}

}

bool Changed(ChangeType change, bool v, bool a) {
    switch (change) {
    case Set:
        return a;
    case Add:
        return v || a;
    case Sub:
        return v || !a;
    case Mul:
        return v && a;
    case Inc:
    case Dec:
    case IncMod:
    case DecMod:
        return !v;
    default:
        throw Engine::Error("ChangeBool: {} is not implemented", Engine::EnumName(change));
    }
}

int Changed(ChangeType change, int v, int a) {
    return static_cast<int>(Calculate<Wide>(change, v, a));
}

float Changed(ChangeType change, float v, float a) {
    return Calculate(change, v, a);
}

Engine::Vector3 Changed(ChangeType change, const Engine::Vector3& v, const Engine::Vector3& a) {
    const auto part = [&](int i) {
        // With v = 0 and a = 5 the `DecMod` branch gives -1, where `Calculate` would give 4.
        return change == DecMod ? Remainder(v[i] - 1, a[i]) : Calculate(change, v[i], a[i]);
    };
    return {part(0), part(1), part(2)};
}

}
