/*
 * Lets the card script entries be registered without exposing their classes.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OstrelScript::Instructions::Cards {

void RegisterCardsTypes(Engine::TypeRegistry& types);

}
