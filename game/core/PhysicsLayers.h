// The field's physics layers and which of them touch: only the pairs some rule reads make contacts,
// so a crowded field does not drown in contacts nobody listens to.
#pragma once

namespace engine {
class PhysicsWorld;
}

namespace game {

struct PhysicsLayers {
  static constexpr int kDefault = 0;      // borders, walls, hazards, power-ups, the door
  static constexpr int kGround = 8;       // the touch ray's plane; touches nothing
  static constexpr int kBlockBody = 9;    // a block's body sphere ("Enemy")
  static constexpr int kBlockSense = 10;  // what reads the blocks around it by contacts: capture points, weapon ranges
  static constexpr int kShipSense = 13;   // every block's warning sphere: only the ship matters to it by contacts
  static constexpr int kShip = 11;        // the ship's hit body and its saw
  static constexpr int kBullet = 12;      // pattern bullets on the field

  // Block bodies meet bullets, the ship, the level's pieces and the healers' senses, never each other;
  // senses meet only bodies and the ship, or only the ship; bullets never meet bullets or senses.
  static void Apply(engine::PhysicsWorld& physics);
};

}  // namespace game
