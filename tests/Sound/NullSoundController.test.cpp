#include "Sound/NullSoundController.h"

#include <gtest/gtest.h>

namespace {

// The stand-by succeeds at everything and never plays, so callers run on unchanged.
TEST(NullSoundController, SucceedsAtEverythingAndNeverPlays) {
    Sound::NullSoundController controller;
    EXPECT_TRUE(controller.init());
    EXPECT_TRUE(controller.addSource(1, true));
    EXPECT_TRUE(controller.load(1, "no/such/file.wav"));
    controller.play(1, 1, 100, 100);
    EXPECT_FALSE(controller.isPlaying(1));
    controller.pause(1);
    controller.resume(1);
    controller.setVolume(1, 50);
    EXPECT_FALSE(controller.isPlaying(1));
    controller.stop(1);
    controller.shutdown();
}

} // namespace
