// The idle link lines of one kind: handed out oldest first, each held at most once, both in constant
// time (a busy field recycles thousands of lines a second).
#pragma once

#include <cstddef>
#include <vector>

namespace game {

template <typename Link>
class LinkPool {
 public:
  // The oldest idle line, or null when none is idle.
  Link* Take() {
    if (head_ == links_.size()) return nullptr;
    Link* const link = links_[head_++];
    link->pooled = false;
    if (head_ == links_.size()) {
      links_.clear();
      head_ = 0;
    }
    return link;
  }
  // A line already idle is not filed twice.
  void Put(Link* link) {
    if (link == nullptr || link->pooled) return;
    link->pooled = true;
    // The taken front gives its room back once it is the larger part.
    if (head_ > links_.size() / 2) {
      links_.erase(links_.begin(), links_.begin() + static_cast<std::ptrdiff_t>(head_));
      head_ = 0;
    }
    links_.push_back(link);
  }

 private:
  std::vector<Link*> links_;  // idle from head_ on, oldest first
  std::size_t head_ = 0;
};

}  // namespace game
