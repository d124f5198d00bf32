// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/TransferReport.h"

#include "base/MessageIds.h"

namespace kd72 {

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
