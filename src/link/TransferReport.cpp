// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/TransferReport.h"

#include "base/MessageIds.h"

namespace kd72 {

namespace {

// Whether a write that ended at `step` may have changed the radio: from the
// first record on, it holds part of the old and part of the new set-up.
bool recordsWereSent(TransferStep step)
{
    return step == TransferStep::Channel || step == TransferStep::Settings || step == TransferStep::Password;
}

}  // namespace

std::string tenthsOfSeconds(Micros time)
{
    const long long tenths = (time.count() + 50'000) / 100'000;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

UserMessage successSummary(const TransferResult& result)
{
    const std::string seconds = tenthsOfSeconds(result.elapsed);
    if (result.kind == TransferKind::Read)
        return {IdReadSummary, {result.channelsInUse, seconds}};
    return {result.verified ? IdWriteVerifiedSummary : IdWriteSummary, {seconds}};
}

UserMessage failureHeadline(const TransferResult& result)
{
    const bool cancelled = result.outcome == TransferOutcome::Cancelled;
    if (result.kind == TransferKind::Read)
        return {cancelled ? IdReadCancelledNothingChanged : IdReadFailedNothingChanged};
    if (result.step == TransferStep::Preparation)
        return {IdWriteRefused};
    if (!result.differing.empty())
        return {IdVerifyFoundDifferences};
    if (result.inVerify)
        return {IdVerifyIncomplete};
    if (!recordsWereSent(result.step))
        return {cancelled ? IdWriteCancelledUnchanged : IdWriteFailedUnchanged};
    return {cancelled ? IdWriteCancelled : IdWriteFailed};
}

std::vector<UserMessage> failureDetails(const TransferResult& result)
{
    std::vector<UserMessage> lines{describe(result)};
    for (const RecordName& record : result.differing)
        lines.push_back(describeStep(record.step, record.channel));
    return lines;
}

}  // namespace kd72
