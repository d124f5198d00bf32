// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "base/MessageIds.h"
#include "link/TransferReport.h"
#include "support/MessagePrinting.h"

namespace kd72 {
namespace {

using namespace std::chrono_literals;
using Outcome = TransferOutcome;

// The result ends at channel 30 with IdNoReply as its reason. Only kind, outcome and step vary,
// and step defaults to Channel.
TransferResult ended(TransferKind kind, Outcome outcome, TransferStep step = TransferStep::Channel)
{
    TransferResult result;
    result.kind = kind;
    result.outcome = outcome;
    result.step = step;
    result.channel = 30;
    result.reason = {IdNoReply};
    return result;
}

// The result is a write that failed in its verify pass. Its reason carries the number of differing
// records, and step None puts it in no transfer step.
TransferResult verifyFound(std::vector<RecordName> differing)
{
    TransferResult result = ended(TransferKind::Write, Outcome::Failed, TransferStep::None);
    result.inVerify = true;
    result.reason = {IdRecordsDiffer, {static_cast<int>(differing.size())}};
    result.differing = std::move(differing);
    return result;
}

// The result is taken by value, so the caller's copy is not changed; the function returns it with
// inVerify set.
TransferResult inVerify(TransferResult result)
{
    result.inVerify = true;
    return result;
}

// name becomes the suffix of each generated test's name.
struct HeadlineCase {
    const char* name;
    TransferResult result;
    int headline;
};

class FailureHeadlineTest : public testing::TestWithParam<HeadlineCase> {};

// A read never changes anything unless it succeeds; a write that ends early
// may leave the radio half written, unless nothing was sent at all.
TEST_P(FailureHeadlineTest, SaysWhatTheEndMeansForTheData)
{
    // The expected headline is a bare id with no arguments. A write refused at Preparation gets
    // its own headline, and a verify that failed or was cancelled gives IdVerifyIncomplete either
    // way.
    EXPECT_EQ(failureHeadline(GetParam().result), UserMessage{GetParam().headline});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Ends, FailureHeadlineTest,
    testing::Values(
        HeadlineCase{"ReadFailed", ended(TransferKind::Read, Outcome::Failed), IdReadFailedNothingChanged},
        HeadlineCase{"ReadCancelled", ended(TransferKind::Read, Outcome::Cancelled), IdReadCancelledNothingChanged},
        HeadlineCase{"WriteFailed", ended(TransferKind::Write, Outcome::Failed), IdWriteFailed},
        HeadlineCase{"WriteCancelled", ended(TransferKind::Write, Outcome::Cancelled), IdWriteCancelled},
        HeadlineCase{"WriteRefused", ended(TransferKind::Write, Outcome::Failed, TransferStep::Preparation), IdWriteRefused},
        HeadlineCase{"VerifyFoundDifferences", verifyFound({{TransferStep::Channel, 3}}), IdVerifyFoundDifferences},
        HeadlineCase{"VerifyFailed", inVerify(ended(TransferKind::Write, Outcome::Failed)), IdVerifyIncomplete},
        HeadlineCase{"VerifyCancelled", inVerify(ended(TransferKind::Write, Outcome::Cancelled)), IdVerifyIncomplete}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(FailureDetailsTest, GiveWhereAndWhyThenEveryRecordThatDiffers)
{
    const TransferResult failed = ended(TransferKind::Read, Outcome::Failed);
    // A plain failure gives only its own description as details.
    EXPECT_EQ(failureDetails(failed), std::vector<UserMessage>{describe(failed)});

    // The details start with the description, then one message for each differing record in the
    // given order. A channel message carries its number (3); the settings message carries no
    // argument.
    const TransferResult found = verifyFound({{TransferStep::Channel, 3}, {TransferStep::Settings}});
    EXPECT_EQ(failureDetails(found), (std::vector<UserMessage>{describe(found), UserMessage{IdStepChannel, {3}},
                                                               UserMessage{IdStepSettings}}));
}

// Seconds are shown to one tenth: 16670 ms becomes "16.7", 6050 ms becomes "6.1", and 940 ms
// becomes "0.9". The read summary also counts channels in use, and a verified write picks a
// different id.
TEST(SuccessSummaryTest, CountsChannelsAndSecondsToATenth)
{
    TransferResult read;
    read.elapsed = 16'670ms;
    read.channelsInUse = 4;
    EXPECT_EQ(successSummary(read), (UserMessage{IdReadSummary, {4, "16.7"}}));

    TransferResult written;
    written.kind = TransferKind::Write;
    written.elapsed = 6'050ms;
    EXPECT_EQ(successSummary(written), (UserMessage{IdWriteSummary, {"6.1"}}));
    written.verified = true;
    written.elapsed = 940ms;
    EXPECT_EQ(successSummary(written), (UserMessage{IdWriteVerifiedSummary, {"0.9"}}));
}

}  // namespace
}  // namespace kd72
