/*
 * Turns the text of a condition into math nodes joined by edges in a hints graph. The parser reads
 * and builds in one pass: each level calls the next tighter one for its operands, and Node adds a
 * node once its inputs exist, so the last node made at the top yields the result. What passes
 * between the levels is an Operand, the GUID of a variable or node and the type it gives. Nodes
 * and constants are added while the text is read, so those made before a mistake is found stay in
 * the graph.
 */
#include "Porvan/Hints/HintCondition.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/NearestName.h"
#include "OstrelScript/Hints/HintsBehaviour.h"

#include <charconv>

namespace Porvan::Hints {

namespace {

using enum MathNodeType;

/// Recursive descent; each method reads one level of precedence, the loosest first.
class Parser {
public:
    Parser(HintsBehaviour& graph, std::string_view text) : graph(graph), rest(text) { Advance(); }

    // The whole text must be used up and must give a flag. "lamps 3" stops at the token "3", and
    // "lamps + 1" fails because it is a number.
    std::string Condition() {
        const Operand result = Or();
        if (!token.empty())
            throw Engine::Error("did not expect \"{}\"", token);
        Require(result, PortType::Bool);
        return result.guid;
    }

private:
    struct Operand {
        std::string guid;
        PortType type;
    };

    Operand Or() {
        Operand left = And();
        while (Take("or"))
            left = Node(BoolOr, {left, And()});
        return left;
    }

    Operand And() {
        Operand left = Not();
        while (Take("and"))
            left = Node(BoolAnd, {left, Not()});
        return left;
    }

    // It stands above Comparison, so "not lamps > 3" means not (lamps > 3). The recursion lets
    // "not not dark" through.
    Operand Not() { return Take("not") ? Node(BoolNot, {Not()}) : Comparison(); }

    // The graph is given only equality and greater-than, so the others swap or negate: a < b
    // becomes b > a, a >= b becomes not (b > a), and a <= b becomes not (a > b). There is no loop,
    // so in "a < b < c" the second "<" is left over and ends in an error.
    Operand Comparison() {
        const Operand left = Sum();
        if (Take("=="))
            return Node(IntEqual, {left, Sum()});
        if (Take("!="))
            return Node(IntNotEqual, {left, Sum()});
        if (Take(">"))
            return Node(IntGreater, {left, Sum()});
        if (Take("<"))
            return Node(IntGreater, {Sum(), left});
        if (Take(">="))
            return Node(BoolNot, {Node(IntGreater, {Sum(), left})});
        if (Take("<="))
            return Node(BoolNot, {Node(IntGreater, {left, Sum()})});
        return left;
    }

    Operand Sum() {
        Operand left = Product();
        while (token == "+" || token == "-") {
            // Advance gives the operator being left and moves on to the operand. Folding into left
            // makes 7 - 2 - 1 come out as 4, not 6.
            const MathNodeType type = Advance() == "+" ? IntAdd : IntSub;
            left = Node(type, {left, Product()});
        }
        return left;
    }

    Operand Product() {
        Operand left = Atom();
        while (Take("*"))
            left = Node(IntMul, {left, Atom()});
        return left;
    }

    // A minus sign is a token of its own and there is no unary minus, so "-3" is an error and a
    // negative number is written "0 - 3". A name that is both a flag and a counter is read as the
    // flag.
    Operand Atom() {
        if (Take("(")) {
            const Operand inner = Or();
            if (!Take(")"))
                throw Engine::Error("a \")\" is missing");
            return inner;
        }
        const std::string word(Advance());
        if (word.empty())
            throw Engine::Error("the condition ends too early");
        if (graph.variables->GetBoolVariable(word))
            return {word, PortType::Bool};
        if (!graph.variables->GetIntVariable(word))
            AddConstant(word);
        return {word, PortType::Int};
    }

    /// A number is a counter that is named after its value and that nothing writes.
    void AddConstant(const std::string& digits) {
        int number = 0;
        const char* end = digits.data() + digits.size();
        // The whole word has to be a number that fits an int: "3rd" stops at the "r" and is
        // refused, as is a value out of range.
        if (const auto [stop, error] = std::from_chars(digits.data(), end, number); error != std::errc() || stop != end)
            throw Engine::Error("there is no flag or counter \"{}\"{}", digits, Nearest(digits));
        graph.variables->ints.emplace_back(HintVariableInt::FromText(digits)).SetValue(number);
    }

    std::string Nearest(std::string_view word) const {
        std::vector<std::string_view> known;
        for (const HintVariableBool& flag : graph.variables->bools)
            known.push_back(flag.guid);
        for (const HintVariableInt& counter : graph.variables->ints)
            known.push_back(counter.guid);
        const auto nearest = Engine::NearestName(word, known);
        return nearest ? fmt::format("; the nearest is \"{}\"", *nearest) : "";
    }

    // Checks each input against the type its port takes before joining it, which is how a flag in
    // a sum is caught.
    Operand Node(MathNodeType type, const std::vector<Operand>& inputs) {
        const MathNodeInfo& info = MathNodeInfo::Data().at(type);
        const std::string guid = graph.MakeMathNode(type, {}).guid;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            Require(inputs[i], info.PortTypes[i]);
            graph.AddEdge(inputs[i].guid, "", guid, MathNodeInfo::PortNames[i]);
        }
        return {guid, info.OutPortType};
    }

    static void Require(const Operand& operand, PortType type) {
        if (operand.type != type) {
            throw Engine::Error(type == PortType::Bool ? "a number must be compared with something"
                                                       : "a flag cannot be compared or calculated with");
        }
    }

    // Moves on only when the token matches; after the last token the current one is empty, so no
    // operator matches.
    bool Take(std::string_view wanted) { return token == wanted && !Advance().empty(); }

    /// Gives the token that it leaves.
    std::string_view Advance() {
        constexpr std::string_view separators = " ()+-*<>=!";
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        std::size_t length = rest.find_first_of(separators);
        // A separator at the front is a token itself, with a following "=" joined to it:
        // "lamps>=3" gives "lamps", ">=" and "3". Without a separator the length is npos, and
        // substr takes the rest.
        if (length == 0)
            length = rest.substr(1).starts_with('=') ? 2 : 1;
        const std::string_view next = rest.substr(0, length);
        rest.remove_prefix(next.size());
        return std::exchange(token, next);
    }

    HintsBehaviour& graph;
    std::string_view rest;
    std::string_view token;
};

}

// A condition that is a single flag adds no node: the GUID returned is then the flag's own name.
std::string AddCondition(HintsBehaviour& graph, std::string_view condition) {
    return Parser(graph, condition).Condition();
}

}
