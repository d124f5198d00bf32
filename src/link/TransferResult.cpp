#include "link/TransferResult.h"

#include "base/MessageIds.h"

namespace kd72 {

namespace {

UserMessage stepName(const TransferResult& result)
{
    switch (result.step) {
    case TransferStep::None:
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
        return {IdStepChannel, {result.channel}};
    case TransferStep::Settings:
        return {IdStepSettings};
    case TransferStep::Password:
        return {IdStepPassword};
    }
    return {};
}

}  // namespace

UserMessage describe(const TransferResult& result)
{
    if (result.step == TransferStep::None)
        return result.reason;
    return {IdTransferEndedAt, {stepName(result), result.reason}};
}

}  // namespace kd72
