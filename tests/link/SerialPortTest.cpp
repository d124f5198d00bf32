// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/MessageIds.h"
#include "link/PortLock.h"
#include "link/PortName.h"
#include "link/PosixSerialLine.h"
#include "link/PtyServer.h"
#include "support/MessagePrinting.h"

namespace kd72 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(PortNameTest, ComPortsAreTheSettingsDevicesAndPathsStayPaths)
{
    const std::array<std::string, 4> devices{"/dev/ttyUSB0", "/dev/ttyS1", "/dev/x", "/dev/y"};
    EXPECT_EQ(portDevice("COM1", devices), "/dev/ttyUSB0");
    EXPECT_EQ(portDevice("com2", devices), "/dev/ttyS1");
    EXPECT_EQ(portDevice("COM4", devices), "/dev/y");
    EXPECT_EQ(portDevice("COM5", devices), "COM5");
    EXPECT_EQ(portDevice("/dev/pts/4", devices), "/dev/pts/4");
}

TEST(PortLockTest, FileNameFollowsTheUucpConvention)
{
    EXPECT_EQ(lockFileName("/dev/ttyUSB0"), "LCK..ttyUSB0");
    EXPECT_EQ(lockFileName("/dev/pts/3"), "LCK..pts_3");
}

// A lock folder of its own, so real programs' locks are not touched.
class LockDirTest : public testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("kd72-lock-" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    void writeLock(long pid) { std::ofstream(dir / "LCK..ttyUSB9") << "      " << pid << "\n"; }

    // The PID of a process that has ended.
    static long deadPid()
    {
        const pid_t child = fork();
        if (child == 0)
            _exit(0);
        waitpid(child, nullptr, 0);
        return child;
    }

    fs::path dir;
};

TEST_F(LockDirTest, LiveHolderKeepsThePort)
{
    writeLock(getppid());
    PortLock lock("/dev/ttyUSB9", dir.string());
    EXPECT_EQ(lock.holder(), getppid());
    EXPECT_EQ(lock.acquire(), (UserMessage{IdPortHeldByProcess, {"/dev/ttyUSB9", getppid()}}));
}

TEST_F(LockDirTest, StaleLockIsTakenOverAndOursGoesOnRelease)
{
    writeLock(deadPid());
    PortLock lock("/dev/ttyUSB9", dir.string());
    EXPECT_EQ(lock.acquire(), std::nullopt);
    std::ifstream file(dir / "LCK..ttyUSB9");
    long pid = 0;
    file >> pid;
    EXPECT_EQ(pid, getpid());
    lock.release();
    EXPECT_FALSE(fs::exists(dir / "LCK..ttyUSB9"));
}

TEST(PortTest, MissingDeviceIsNamedWithTheSystemsReason)
{
    EXPECT_EQ(testPort("/dev/kd72-no-such-port"),
              (UserMessage{IdPortSystemReason, {"/dev/kd72-no-such-port", std::strerror(ENOENT)}}));
}

TEST(PortTest, SecondOpenFindsThePortHeld)
{
    SimulatedRadio radio;
    PtyServer server(radio, {});
    ASSERT_EQ(server.open(), "");
    PosixSerialLine first(server.devicePath());
    ASSERT_EQ(first.open(), std::nullopt);
    // Our own lock names us; without a lock folder TIOCEXCL makes the device busy.
    const auto held = testPort(server.devicePath());
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->id == IdPortHeldByProcess || held->id == IdPortBusy) << *held;
    first.close();
    EXPECT_EQ(testPort(server.devicePath()), std::nullopt);
}

TEST(PortTest, FarEndClosingIsADeviceFailure)
{
    auto radio = std::make_unique<SimulatedRadio>();
    auto server = std::make_unique<PtyServer>(*radio, WireOptions{});
    ASSERT_EQ(server->open(), "");
    const std::string device = server->devicePath();
    PosixSerialLine line(device);
    ASSERT_EQ(line.open(), std::nullopt);
    server.reset();
    const Received got = line.receive(1s);
    EXPECT_EQ(got.kind, Received::Kind::Failed);
    EXPECT_EQ(got.error.arguments.at(0), MessageArgument(device)) << got.error;
}

TEST(PortTest, WakeEndsAWaitEarly)
{
    SimulatedRadio radio;
    PtyServer server(radio, {});
    ASSERT_EQ(server.open(), "");
    PosixSerialLine line(server.devicePath());
    ASSERT_EQ(line.open(), std::nullopt);
    line.wake();
    EXPECT_EQ(line.receive(10s).kind, Received::Kind::Woken);
}

}  // namespace
}  // namespace kd72
