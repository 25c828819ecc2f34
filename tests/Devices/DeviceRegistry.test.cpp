/*
 * Checks that the device registry starts empty and returns exactly the mouse and joypad pointers
 * it was given.
 */
#include "Devices/DeviceRegistry.h"
#include "Devices/Joypad.h"
#include "Devices/Mouse.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceRegistry, HoldsTheRegisteredDevicesWithoutOwningThem) {
    EXPECT_EQ(Devices::getMouse(), nullptr);
    EXPECT_EQ(Devices::getJoypad(), nullptr);
    {
        Devices::Mouse mouse(640, 480);
        Devices::Joypad joypad;
        Devices::setMouse(&mouse);
        Devices::setJoypad(&joypad);
        EXPECT_EQ(Devices::getMouse(), &mouse);
        EXPECT_EQ(Devices::getJoypad(), &joypad);
        // Without these resets the registry would still hold the addresses of the destroyed
        // locals, and the checks after the block would fail.
        Devices::setMouse(nullptr);
        Devices::setJoypad(nullptr);
    }
    EXPECT_EQ(Devices::getMouse(), nullptr);
    EXPECT_EQ(Devices::getJoypad(), nullptr);
}

} // namespace
