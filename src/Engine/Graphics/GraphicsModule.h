/*
 * Declares the graphics module's entry points for type registration and service binding.
 */
#pragma once

namespace Engine {

class Container;
class TypeRegistry;

void RegisterGraphicsTypes(TypeRegistry& types);
void InstallGraphics(Container& container);

}
