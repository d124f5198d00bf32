#include "link/TransferResult.h"

#include <array>

#include "table/NumberText.h"

namespace kd72 {

namespace {

constexpr std::array<const char*, 9> StepNames = {
    "", "preparation", "port reset", "handshake", "acknowledgement",
    "band limits", "channel", "settings", "password",
};

}  // namespace

std::string describe(const TransferResult& result)
{
    if (result.succeeded()) return {};
    std::string text = StepNames[static_cast<std::size_t>(result.step)];
    if (result.step == TransferStep::Channel) text += " " + shortestText(result.channel);
    if (!result.reason.empty()) text += (text.empty() ? "" : ": ") + result.reason;
    return text;
}

}  // namespace kd72
