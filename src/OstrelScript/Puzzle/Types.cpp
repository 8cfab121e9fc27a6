/*
 * Enters the puzzle components and their data types in the engine's type registry. Each name is a
 * string written out beside its type, so renaming a C++ class does not change the name it is
 * registered under.
 */
#include "OstrelScript/Puzzle/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "OstrelScript/Puzzle/Connector3d/Connectors.h"
#include "OstrelScript/Puzzle/Graph/GraphBehaviour.h"
#include "OstrelScript/Puzzle/Swapper/SwapperBehaviour.h"

namespace OstrelScript::Puzzle {

void RegisterPuzzleTypes(Engine::TypeRegistry& types) {
    types.Add<Connector3d::MovingConnector>("MovingConnector");
    types.Add<Connector3d::SnapConnector>("SnapConnector");
    types.Add<Graph::GraphBehaviour>("GraphBehaviour");
    types.Add<Graph::GraphData>("GraphData");
    types.Add<Swapper::SwapperBehaviour>("SwapperBehaviour");
    types.Add<Swapper::SwapperObject>("SwapperObject");
    types.Add<Swapper::SwapperSaveData>("SwapperSaveData");
}

}
