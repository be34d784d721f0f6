// A tutorial page; the page of a first hit leads on to the revive offer when it closes.
#pragma once

#include "game/ui/ViewPanel.h"

#include <cstdint>

namespace game {

class View_teach : public ViewPanel {
 public:
  void SetTeach(int32_t p_page, bool p_revive);
  // The player closed the page.
  void Close();
  int32_t page() const { return page_; }

 private:
  int32_t page_ = 0;
  bool revive_ = false;
};

}  // namespace game
