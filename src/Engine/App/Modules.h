#pragma once

namespace Engine {

class Container;
class TypeRegistry;

/// Registers the components and assets of every engine module.
void RegisterModuleTypes(TypeRegistry& types);

/// Binds the services of every engine module. One that joins the `FrameLoop` is bound eagerly.
void InstallModules(Container& container);

}
