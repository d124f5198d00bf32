// SPDX-License-Identifier: GPL-3.0-or-later

// Whole transfers against the simulated radio in virtual time, every reply
// mutated as the input says: a read, then a write of what was read. Nothing
// may crash or hang, whatever the radio answers.

#include "RoundTrip.h"
#include "link/FakeClock.h"
#include "link/SimulatedLine.h"
#include "link/TransferEngine.h"

using namespace kd72;

namespace {

// Hands on what the radio sends, each arrival changed by the next step of the script.
class MutatingLine final : public SerialLine {
public:
    // script_ views the fuzz input without copying it, so that input must outlive the line. Every
    // other call passes straight to the wrapped line.
    MutatingLine(SerialLine& line, std::string_view script) : line_(line), script_(script) {}

    std::optional<UserMessage> open() override { return line_.open(); }
    void close() override { line_.close(); }
    bool isOpen() const override { return line_.isOpen(); }
    bool send(std::span<const std::uint8_t> bytes) override { return line_.send(bytes); }
    void drain() override { line_.drain(); }
    void wake() override { line_.wake(); }

    // Only data arrivals are changed; timeouts and other kinds pass through without using the
    // script.
    Received receive(Micros timeout) override
    {
        Received received = line_.receive(timeout);
        if (received.kind == Received::Kind::Data)
            mutate(received);
        return received;
    }

private:
    // Once the script runs out this yields 0, which selects no change, so later replies arrive as
    // the radio sent them.
    std::uint8_t next() { return position_ < script_.size() ? static_cast<std::uint8_t>(script_[position_++]) : 0; }

    void mutate(Received& received)
    {
        Bytes& bytes = received.bytes;
        const std::uint8_t step = next();
        // The position is drawn even when the step makes no change, so each nonempty arrival uses
        // at least two script bytes.
        const std::size_t at = bytes.empty() ? 0 : next() % bytes.size();
        // Worked example: step 13 gives 13 % 8 = 5, and with at = 3 on a 9-byte reply only the
        // first 3 bytes remain.
        switch (step % 8) {
        case 1:
            if (!bytes.empty())
                bytes[at] ^= static_cast<std::uint8_t>(1u << (next() % 8));
            break;
        case 2:
            if (!bytes.empty())
                bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        case 3:
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), next());
            break;
        case 4:
            received = {Received::Kind::Timeout, {}, {}};
            break;
        case 5:
            // With at = 0 this empties the reply.
            bytes.resize(at);
            break;
        case 6:
            bytes.insert(bytes.end(), bytes.begin(), bytes.end());
            break;
        case 7:
            for (std::size_t count = next() % 24; count > 0; --count)
                bytes.push_back(next());
            break;
        default:
            break;
        }
    }

    SerialLine& line_;
    std::string_view script_;
    std::size_t position_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // Bit 0 sets the single-head cable for both the line and the engine, and bit 1 sets the fast
    // pace.
    const std::uint8_t flags = data[0];
    FakeClock clock;
    SimulatedRadio radio;
    SimulatedLine simulated(radio, clock, {.singleHead = (flags & 1) != 0, .byteTime = ByteTime9600});
    MutatingLine line(simulated, fuzz::asText(data + 1, size - 1));
    line.open();

    Workspace ws;
    ws.language = 1;
    ws.words = Vocabulary::forLanguage(1);
    const PortSetup setup{.singleHead = (flags & 1) != 0, .fast = (flags & 2) != 0};
    const TransferHooks hooks{[](const std::function<void()>& step) { step(); }, [](int) {}};
    // Both transfers share the line and the clock. The write sends whatever the read left in ws,
    // even after a failed or partial read.
    TransferEngine(line, clock, setup, hooks).read(ws);
    TransferEngine(line, clock, setup, hooks).write(ws, "01");
    return 0;
}
