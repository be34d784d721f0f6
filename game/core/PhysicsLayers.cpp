// The layer matrix of the field.
#include "game/core/PhysicsLayers.h"

#include "engine/physics/PhysicsWorld.h"

namespace game {

void PhysicsLayers::Apply(engine::PhysicsWorld& physics) {
  constexpr int kLayers = 32;
  for (int layer = 0; layer < kLayers; ++layer) {
    physics.SetLayersCollide(kGround, layer, false);
    // Block bodies and the ship are skipped, not switched on: Apply only turns pairs off, so those
    // two keep the setting the physics world already had.
    if (layer != kBlockBody && layer != kShip) physics.SetLayersCollide(kBlockSense, layer, false);
    if (layer != kShip) physics.SetLayersCollide(kShipSense, layer, false);
  }
  // The loop leaves these three layers' own pairs untouched.
  physics.SetLayersCollide(kBlockBody, kBlockBody, false);
  physics.SetLayersCollide(kShip, kShip, false);
  physics.SetLayersCollide(kBullet, kBullet, false);
}

}  // namespace game
