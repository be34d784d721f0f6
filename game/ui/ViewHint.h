// A screen's one line of guidance (what a tap does next), a text widget low on the canvas.
#pragma once

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ViewHint {
 public:
  // Makes `panel` cover the canvas and adds the hint's text widget to it.
  static engine::Text& Add(engine::GameObject& panel);
};

}  // namespace game
