// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/TransferResult.h"

#include "base/MessageIds.h"

namespace kd72 {

// Each step maps to its own message id; only Channel carries an argument, the channel number.
UserMessage describeStep(TransferStep step, int channel)
{
    switch (step) {
    case TransferStep::None:
        // None yields the empty message (id 0), which describe() takes as "no place to name".
        break;
    case TransferStep::Preparation:
        return {IdStepPreparation};
    case TransferStep::PortReset:
        return {IdStepPortReset};
    case TransferStep::Handshake:
        return {IdStepHandshake};
    case TransferStep::Acknowledge:
        return {IdStepAcknowledge};
    case TransferStep::BandLimits:
        return {IdStepBandLimits};
    case TransferStep::Channel:
        return {IdStepChannel, {channel}};
    case TransferStep::Settings:
        return {IdStepSettings};
    case TransferStep::Password:
        return {IdStepPassword};
    }
    return {};
}

UserMessage describe(const TransferResult& result)
{
    UserMessage where = describeStep(result.step, result.channel);
    // During a read-back, a result with no step reads as just the verify step; one ended at
    // channel 12 wraps IdStepChannel{12} inside IdStepInVerify.
    if (result.inVerify)
        where = where.id == 0 ? UserMessage{IdStepVerify} : UserMessage{IdStepInVerify, {std::move(where)}};
    // With no place to name, the reason stands alone; after a success both are empty, so the
    // result is id 0.
    if (where.id == 0)
        return result.reason;
    return {IdTransferEndedAt, {std::move(where), result.reason}};
}

}  // namespace kd72
