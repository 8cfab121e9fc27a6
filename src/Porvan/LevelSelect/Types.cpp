/*
 * Makes the level-select components known to the engine's type registry by name. It covers the
 * carousel, the scene's buttons and dialogs, and the cards shown after a level. Each entry pairs a
 * class with a string.
 */
#include "Porvan/LevelSelect/Types.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Porvan/Input/DioramaRotateBehaviour.h"
#include "Porvan/LevelSelect/AfterLevelCards.h"
#include "Porvan/LevelSelect/CardBehaviours.h"
#include "Porvan/LevelSelect/DioramaBehaviour.h"
#include "Porvan/LevelSelect/DioramaDecorations.h"
#include "Porvan/LevelSelect/DioramaSelector.h"
#include "Porvan/LevelSelect/DioramaTabs.h"
#include "Porvan/LevelSelect/LevelButtons.h"
#include "Porvan/LevelSelect/LevelSelector.h"
#include "Porvan/LevelSelect/NoKeysDialogBehaviour.h"
#include "Porvan/LevelSelect/PlayButtonManager.h"

namespace Porvan::Menu {

// A new component for this scene needs its header included above and an entry here. The names are
// plain strings, so the compiler does not notice when one no longer matches its class.
void RegisterLevelSelectTypes(Engine::TypeRegistry& types) {
    types.Add<DioramaBehaviour>("DioramaBehaviour");
    types.Add<DioramaDataBehaviour>("DioramaDataBehaviour");
    types.Add<DioramaEditorJump>("DioramaEditorJump");
    types.Add<DioramaSelector>("DioramaSelector");
    // The class lives in Porvan::Input, but its registered name carries no namespace, like the
    // others.
    types.Add<Input::DioramaRotateBehaviour>("DioramaRotateBehaviour");
    types.Add<DioramaTabsBehaviour>("DioramaTabsBehaviour");
    types.Add<DioramaTabButton>("DioramaTabButton");
    types.Add<DioramaCardMoverBehaviour>("DioramaCardMoverBehaviour");
    types.Add<DioramaCardTextTransparentBehaviour>("DioramaCardTextTransparentBehaviour");

    types.Add<LevelSelector>("LevelSelector");
    types.Add<PlayButtonManager>("PlayButtonManager");
    types.Add<NoKeysDialogBehaviour>("NoKeysDialogBehaviour");
    types.Add<LevelButton>("LevelButton");
    types.Add<LevelButtonsManager>("LevelButtonsManager");

    types.Add<AfterLevelCards>("AfterLevelCards");
    types.Add<CardDisplayBehaviour>("CardDisplayBehaviour");
    types.Add<CardCountTextBehaviour>("CardCountTextBehaviour");
}

}
