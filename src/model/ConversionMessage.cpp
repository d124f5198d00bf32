// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/ConversionMessage.h"

#include "base/MessageIds.h"
#include "base/NumberText.h"
#include "model/Workspace.h"

namespace kd72 {

UserMessage conversionMessage(const ConversionError& error, const Workspace& ws)
{
    // The band is checked first: without readable limits the message asks for a band, whatever the
    // text.
    if (!readBandLimits(ws.bandTextInForce()))
        return {IdNoBandSelected, {error.what()}};
    return {IdNotANumber, {error.text(), error.what()}};
}

}  // namespace kd72
