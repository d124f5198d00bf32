// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "link/Frame.h"
#include "link/MemoryMap.h"
#include "link/ReplyTests.h"

namespace kd72 {
namespace {

// Checks the frame helpers: HexToFrame turns hex into bytes and appends a check byte, the XOR of
// all bytes before it. The MemoryMap builders produce request hex for channels and fixed records,
// and the reply tests judge received hex. A frame's second byte counts the bytes that follow it
// before the check byte, which is how completeness and missing bytes are worked out.
struct FrameCase {
    std::string hex;
    std::string frame;
};

class HexToFrameTest : public testing::TestWithParam<FrameCase> {};

TEST_P(HexToFrameTest, AppendsTheXorCheckByte) { EXPECT_EQ(BytesToHex(HexToFrame(GetParam().hex)), GetParam().frame); }

// 64 XOR 01 is 65, and 65 XOR 6F is 0A. Empty hex frames as a lone 00, a trailing odd digit is
// dropped (52030 gives 52 03 plus 51), and lowercase input is printed back in uppercase.
INSTANTIATE_TEST_SUITE_P(Frames, HexToFrameTest,
                         testing::Values(FrameCase{"0600", "060006"}, FrameCase{"64016F", "64016F0A"},
                                         FrameCase{"", "00"}, FrameCase{"52030", "520351"},
                                         FrameCase{"0205" + std::string(DefaultAccessCode), "02054B5237715A02"},
                                         FrameCase{"52030010", "5203001041"}, FrameCase{"ab", "ABAB"}));

TEST(MemoryMapTest, ChannelAddressesAreSixteenTimesTheChannel)
{
    // Channel 199 sits at 199 times 16, which is 0C70. A read ends with 10, the sixteen bytes a
    // reply carries, and a write counts 12 hex, eighteen bytes: two of address and sixteen of
    // data.
    EXPECT_EQ(BytesToHex(HexToFrame(channelReadRequest(1))), "520300101051");
    EXPECT_EQ(channelReadRequest(199), "52030C7010");
    EXPECT_EQ(channelWriteFrame(1, std::string(32, 'F')), "57120010" + std::string(32, 'F'));
}

TEST(MemoryMapTest, RecordRequestsNameTheirBlocks)
{
    const std::string settings(32, '1');
    const std::string password(12, '0');
    EXPECT_EQ(readRequest(BandLimitsAddress), "52030CC010");
    EXPECT_EQ(readRequest(SettingsAddress), "52030C8010");
    EXPECT_EQ(readRequest(PasswordAddress), "52030CD010");
    EXPECT_EQ(settingsWriteFrame(settings), "57120C80" + settings);
    // Password frames count 08, two address bytes plus six of data, and an empty password still
    // yields the header.
    EXPECT_EQ(passwordWriteFrame(password), "57080CD0" + password);
    EXPECT_EQ(passwordWriteFrame(""), "57080CD0");
}

TEST(MemoryMapTest, HandshakeCountByteFollowsTheAccessCode)
{
    // The count byte equals the access code's length in bytes: two for 4B52 and six for the longer
    // code.
    const struct {
        std::string accessCode;
        std::string frame;
    } cases[] = {
        {std::string(DefaultAccessCode), "02054B5237715A02"},
        {"4B52", "02024B5219"},
        {"4B5237715A01", "02064B5237715A0100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BytesToHex(HexToFrame(handshakeRequest(c.accessCode))), c.frame) << c.accessCode;
}

struct ReplyCase {
    const char* name;
    std::string reply;
    bool sound;
};

// A read of channel 1; its good reply carries 16 bytes FF.
const std::string Request = channelReadRequest(1);
const std::string Good = BytesToHex(HexToFrame("57120010" + std::string(32, 'F')));

class DataReplyTest : public testing::TestWithParam<ReplyCase> {};

TEST_P(DataReplyTest, AcceptsOnlyOneWholeFrameForTheAddressAsked)
{
    EXPECT_EQ(isSoundDataReply(GetParam().reply, Request), GetParam().sound) << GetParam().name;
}

// A reply is sound only if its check byte matches exactly in uppercase, it holds one frame and no
// more, and it names the address asked for, 0010 here.
INSTANTIATE_TEST_SUITE_P(
    Replies, DataReplyTest,
    testing::Values(ReplyCase{"good", Good, true},
                    ReplyCase{"check byte off", Good.substr(0, Good.size() - 2) + "00", false},
                    ReplyCase{"lowercase check byte", Good.substr(0, Good.size() - 1) + "b", false},
                    ReplyCase{"truncated", Good.substr(0, 20), false},
                    ReplyCase{"two frames run together", Good + Good, false},
                    ReplyCase{"other address", BytesToHex(HexToFrame("57120020" + std::string(32, 'F'))), false},
                    ReplyCase{"empty", "", false}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes an underscore.
        std::string name = info.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(ReplyTest, CompleteFrameFollowsTheCountByte)
{
    EXPECT_TRUE(isCompleteFrame("060006"));
    EXPECT_TRUE(isCompleteFrame(std::string(IdentificationReply)));
    // The count byte claims six following bytes but only three are present, so the frame is
    // incomplete.
    EXPECT_FALSE(isCompleteFrame("06066D6572"));
    EXPECT_FALSE(isCompleteFrame("06"));
    EXPECT_FALSE(isCompleteFrame(Good.substr(0, Good.size() - 2)));
    // The first 8 hex digits are four bytes, and the whole frame is 2 + 18 + 1 = 21 bytes, so 17
    // are missing. With only the first byte, no count is known yet and 0 is returned.
    EXPECT_EQ(bytesStillMissing(Good.substr(0, 8)), 17u);
    EXPECT_EQ(bytesStillMissing(Good), 0u);
    EXPECT_EQ(bytesStillMissing("57"), 0u);
}

}  // namespace
}  // namespace kd72
