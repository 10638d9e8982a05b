/*
 * Running one second with a scene loaded counts exactly sixty frames.
 */
#include <gtest/gtest.h>
#include "engine/scene/Runtime.h"
TEST(Smoke, Runs) { engine::Runtime r; r.Scenes().CreateScene("A"); r.RunFor(1.0); EXPECT_EQ(r.GetTime().frameCount, 60); }
