#pragma once

namespace Engine {
class Container;
}

namespace Platform {

enum class ServiceStorage { Files, Memory };

/// Binds every interface of Engine/Services, and the `ServiceLink`. Nothing is made or opened before its first use.
void InstallServices(Engine::Container& container, ServiceStorage storage = ServiceStorage::Files);

}
