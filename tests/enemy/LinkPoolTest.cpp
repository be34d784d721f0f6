// The idle link lines: oldest first, each filed once however often it is handed back.
#include "game/enemy/LinkPool.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace game {
namespace {

struct FakeLink {
  bool pooled = false;
};

TEST(LinkPoolTest, HandsOutTheOldestFirstAndFilesEachLineOnce) {
  std::array<FakeLink, 4> links;
  LinkPool<FakeLink> pool;
  EXPECT_EQ(pool.Take(), nullptr);
  for (FakeLink& link : links) pool.Put(&link);
  pool.Put(&links[1]);  // handed back twice
  pool.Put(nullptr);
  EXPECT_EQ(pool.Take(), &links[0]);
  EXPECT_EQ(pool.Take(), &links[1]);
  EXPECT_EQ(pool.Take(), &links[2]);
  pool.Put(&links[0]);  // behind the one still idle, though the taken front was given back
  EXPECT_EQ(pool.Take(), &links[3]);
  EXPECT_EQ(pool.Take(), &links[0]);
  EXPECT_EQ(pool.Take(), nullptr);
  EXPECT_FALSE(links[0].pooled);
}

}  // namespace
}  // namespace game
