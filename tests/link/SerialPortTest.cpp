// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "base/MessageIds.h"
#include "link/PortLock.h"
#include "link/PortName.h"
#include "link/PosixSerialLine.h"
#include "link/PtyServer.h"
#include "support/EndedProgram.h"
#include "support/MessagePrinting.h"

namespace kd72 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// COMn names match without regard to case and pick the nth entry of the settings devices, so COM1
// is devices[0] and COM4 is devices[3]. A COM number past the end, such as COM5 here, and any path
// come back unchanged.
TEST(PortNameTest, ComPortsAreTheSettingsDevicesAndPathsStayPaths)
{
    const std::array<std::string, 4> devices{"/dev/ttyUSB0", "/dev/ttyS1", "/dev/x", "/dev/y"};
    EXPECT_EQ(portDevice("COM1", devices), "/dev/ttyUSB0");
    EXPECT_EQ(portDevice("com2", devices), "/dev/ttyS1");
    EXPECT_EQ(portDevice("COM4", devices), "/dev/y");
    EXPECT_EQ(portDevice("COM5", devices), "COM5");
    EXPECT_EQ(portDevice("/dev/pts/4", devices), "/dev/pts/4");
}

// The lock name is "LCK.." plus the device path after /dev/, with any further slash turned into an
// underscore, so /dev/pts/3 gives LCK..pts_3.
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
        // The PID in the folder name keeps test processes that run at the same time out of each
        // other's lock folder.
        dir = fs::temp_directory_path() / ("kd72-lock-" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The PID goes after six spaces and ends with a newline. The stale-lock test reads it back
    // with >>, which skips the leading spaces.
    void writeLock(long pid) { std::ofstream(dir / "LCK..ttyUSB9") << "      " << pid << "\n"; }

    fs::path dir;
};

TEST_F(LockDirTest, LiveHolderKeepsThePort)
{
    // The parent process is alive and is not this process, so its PID makes a lock that is still
    // held. acquire() then refuses and names both the device and the holder.
    writeLock(getppid());
    PortLock lock("/dev/ttyUSB9", dir.string());
    EXPECT_EQ(lock.holder(), getppid());
    EXPECT_EQ(lock.acquire(), (UserMessage{IdPortHeldByProcess, {"/dev/ttyUSB9", getppid()}}));
}

TEST_F(LockDirTest, StaleLockIsTakenOverAndOursGoesOnRelease)
{
    // The PID from test::endedProgram makes the lock a leftover, so acquire() takes it over and
    // writes this process's own PID into the same file.
    writeLock(test::endedProgram());
    PortLock lock("/dev/ttyUSB9", dir.string());
    EXPECT_EQ(lock.acquire(), std::nullopt);
    std::ifstream file(dir / "LCK..ttyUSB9");
    long pid = 0;
    file >> pid;
    EXPECT_EQ(pid, getpid());
    // release() deletes the lock file it wrote, so after it no file is left in the folder.
    lock.release();
    EXPECT_FALSE(fs::exists(dir / "LCK..ttyUSB9"));
}

// A symlink and the device it points to must share one lock file. PortLock resolves the name
// first. The refusal still names the device as the caller gave it, which is the link, and the
// holder is this process itself.
TEST_F(LockDirTest, OneDeviceUnderTwoNamesHasOneLock)
{
    SimulatedRadio radio;
    PtyServer server(radio, {});
    ASSERT_EQ(server.open(), "");
    const fs::path link = dir / "cable";
    fs::create_symlink(server.devicePath(), link);

    PortLock first(server.devicePath(), dir.string());
    ASSERT_EQ(first.acquire(), std::nullopt);
    PortLock second(link.string(), dir.string());
    EXPECT_EQ(second.acquire(), (UserMessage{IdPortHeldByProcess, {link.string(), getpid()}}));
    EXPECT_EQ(second.holder(), getpid());
}

// A lock file still without its PID may be one another program is writing
// this very moment; only an old one is a leftover.
TEST_F(LockDirTest, LockFileWithoutAPidIsTakenOverOnlyOnceItIsOld)
{
    // This writes an empty lock file, with no PID in it. A fresh file like this is refused with
    // IdPortHeldByLockFile, naming the file, and it is left in place.
    std::ofstream(dir / "LCK..ttyUSB9").flush();
    PortLock lock("/dev/ttyUSB9", dir.string());
    EXPECT_EQ(lock.acquire(), (UserMessage{IdPortHeldByLockFile, {"/dev/ttyUSB9", (dir / "LCK..ttyUSB9").string()}}));
    EXPECT_TRUE(fs::exists(dir / "LCK..ttyUSB9"));

    // Backdating the file by one minute is enough for the same lock object to count it as old and
    // take it over.
    fs::last_write_time(dir / "LCK..ttyUSB9", fs::file_time_type::clock::now() - std::chrono::minutes(1));
    EXPECT_EQ(lock.acquire(), std::nullopt);
}

// Programs that all find the same stale lock at once: exactly one gets the port.
TEST_F(LockDirTest, ProgramsStartedTogetherOnAStaleLockGetThePortOnce)
{
    // Eight forked children share one stale lock. Each blocks on the pipe until the parent closes
    // its write end, which sends EOF to all of them at once, so their takeover attempts overlap.
    writeLock(test::endedProgram());
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> programs;
    for (int i = 0; i < 8; ++i) {
        const pid_t child = fork();
        if (child == 0) {
            // The child must close its own copy of the write end. Otherwise the pipe never reaches
            // EOF and its read() would block for ever.
            char go = 0;
            ::close(start[1]);
            [[maybe_unused]] const ssize_t n = ::read(start[0], &go, 1);
            PortLock lock("/dev/ttyUSB9", dir.string());
            // acquire() returns no message on success, so the negation is true only for the child
            // that got the port.
            const bool got = !lock.acquire();
            std::this_thread::sleep_for(500ms);  // holding it while the others try
            lock.release();
            // _exit ends the child at once, without returning into the test runner or running its
            // exit handlers.
            _exit(got ? 0 : 1);
        }
        programs.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);  // all start at once
    int holders = 0;
    for (const pid_t child : programs) {
        int status = 0;
        waitpid(child, &status, 0);
        // Exit status 0 means the child took the lock; any other exit, or a child that did not
        // exit normally, does not count.
        holders += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
    }
    EXPECT_EQ(holders, 1);
    EXPECT_FALSE(fs::exists(dir / "LCK..ttyUSB9")) << "the holder removed its lock";
    // Any entry still in the folder fails the test, including any temporary file the racing
    // takeovers leave behind.
    for (const auto& entry : fs::directory_iterator(dir))
        ADD_FAILURE() << "left behind: " << entry.path();
}

TEST(PortLockTest, LockFilesAreNamedAfterTheDeviceItself)
{
    const fs::path folder = fs::temp_directory_path() / ("kd72-names-" + std::to_string(getpid()));
    fs::create_directories(folder);
    fs::create_symlink("/dev/null", folder / "by-id-name");
    // deviceItself follows symlinks and removes ".." parts. A path that does not exist is returned
    // as written.
    EXPECT_EQ(deviceItself((folder / "by-id-name").string()), "/dev/null");
    EXPECT_EQ(deviceItself("/dev/../dev/null"), "/dev/null");
    EXPECT_EQ(deviceItself("/dev/kd72-no-such-port"), "/dev/kd72-no-such-port");
    fs::remove_all(folder);
}

// A program that holds the device with an exclusive flock and no lock file makes open() report
// IdPortBusy. Once that descriptor is closed, its flock is gone and the same line opens.
TEST(PortTest, DeviceHeldOpenByAProgramWithoutLockFilesIsBusy)
{
    SimulatedRadio radio;
    PtyServer server(radio, {});
    ASSERT_EQ(server.open(), "");
    const int other = ::open(server.devicePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    PosixSerialLine line(server.devicePath());
    const auto held = line.open();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->id, IdPortBusy) << *held;
    ::close(other);
    EXPECT_EQ(line.open(), std::nullopt);
}

TEST(PortTest, MissingDeviceIsNamedWithTheSystemsReason)
{
    // The message carries the device and the system's text for ENOENT.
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
    // Either message passes. Which one appears depends on whether the lock folder could be used.
    EXPECT_TRUE(held->id == IdPortHeldByProcess || held->id == IdPortBusy) << *held;
    first.close();
    EXPECT_EQ(testPort(server.devicePath()), std::nullopt);
}

TEST(PortTest, FarEndClosingIsADeviceFailure)
{
    // Both the radio and the server are held by pointer so the server can be destroyed while the
    // line is still open.
    auto radio = std::make_unique<SimulatedRadio>();
    auto server = std::make_unique<PtyServer>(*radio, WireOptions{});
    ASSERT_EQ(server->open(), "");
    const std::string device = server->devicePath();
    PosixSerialLine line(device);
    ASSERT_EQ(line.open(), std::nullopt);
    // Destroying the server closes the far end of the pty. The next receive() then reports Failed,
    // with the device path as the first argument of its error.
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
    // wake() is called before receive() and still ends that wait, so the wake is kept until the
    // next wait. The 10 s wait returns Woken.
    line.wake();
    EXPECT_EQ(line.receive(10s).kind, Received::Kind::Woken);
}

}  // namespace
}  // namespace kd72
