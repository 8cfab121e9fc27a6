/*
 * Offers the physics world while keeping Bullet's headers from its users.
 */
#pragma once

#include "Engine/Physics/IPhysicsWorld.h"

#include <memory>

namespace Platform {

std::unique_ptr<Engine::IPhysicsWorld> MakeBulletWorld();

}
