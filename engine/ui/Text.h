// A text widget's content; the renderer draws it (with its <color=#rrggbb> tags).
#pragma once

#include "engine/Component.h"

#include <string>

namespace engine {

class Text : public Component {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace engine
