// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/SimulatedRadio.h"

#include <utility>

#include "link/ReplyTests.h"

namespace kd72 {

namespace {

// The frame kinds the radio handles here in addition to reads and writes.
constexpr std::uint8_t KindHandshake = 0x02;
constexpr std::uint8_t KindAcknowledge = 0x06;
constexpr std::uint8_t KindEnd = 0x64;

// Drops the trailing byte HexToFrame adds, leaving exactly the bytes the digits spell.
Bytes bytesOf(std::string_view hex)
{
    Bytes bytes = HexToFrame(hex);
    bytes.pop_back();
    return bytes;
}

// A frame of `kind` with the payload and its check byte.
Bytes framed(std::uint8_t kind, const Bytes& payload)
{
    // Kind, payload length, payload, then the XOR of all these bytes: kind 0x01 with payload
    // {0x02} gives {01, 01, 02, 02}.
    Bytes frame{kind, static_cast<std::uint8_t>(payload.size())};
    frame.insert(frame.end(), payload.begin(), payload.end());
    std::uint8_t check = 0;
    for (std::uint8_t b : frame)
        check ^= b;
    frame.push_back(check);
    return frame;
}

unsigned addressOf(const Bytes& frame)
{
    // Bytes 2 and 3, high byte first; frames of four bytes or fewer give address 0.
    return frame.size() > 4 ? static_cast<unsigned>(frame[2] << 8 | frame[3]) : 0;
}

// Only read requests and write frames carry an address.
bool namesAddress(const Bytes& frame) { return frame[0] == ReadRequestKind || frame[0] == WriteFrameKind; }

}  // namespace

SimulatedRadio::SimulatedRadio(RadioMemory memory, SimulatedRadioOptions options)
    : memory_(memory), options_(std::move(options))
{
}

std::optional<Answer> SimulatedRadio::receiveByte(std::uint8_t byte)
{
    pending_.push_back(byte);
    // A frame is complete once it holds count + 3 bytes: kind, count, payload and check.
    if (pending_.size() < 2 || pending_.size() < pending_[1] + 3u)
        return std::nullopt;
    std::uint8_t check = 0;
    for (std::uint8_t b : pending_)
        check ^= b;
    // The XOR over a whole frame, its check byte included, is 0 when the frame is sound.
    if (check != 0) {
        // Out of step (a frame cut by a port reset): look for a frame one byte on.
        pending_.erase(pending_.begin());
        return std::nullopt;
    }
    const Bytes frame = std::move(pending_);
    // Cleared after the move, so the next frame starts from an empty buffer.
    pending_.clear();
    // Every accepted frame is logged, and the log's size gives the zero-based index that fault
    // rules match against.
    frames_.push_back(BytesToHex(frame));
    return answerFrame(frame);
}

// Returns the flag and clears it, so each finished write is reported once.
bool SimulatedRadio::takeFinishedWrite() { return std::exchange(finishedWrite_, false); }

// The first live rule that matches wins; a rule with times 0 is spent, a negative count never runs
// out and a positive one counts down on each use. A criterion left empty matches any frame, and an
// address criterion matches only frames that carry an address.
const FaultRule* SimulatedRadio::faultFor(int index, const Bytes& frame)
{
    for (FaultRule& rule : options_.faults) {
        if (rule.times == 0)
            continue;
        if (rule.request && *rule.request != index)
            continue;
        if (rule.address && (!namesAddress(frame) || *rule.address != addressOf(frame)))
            continue;
        if (rule.kind && *rule.kind != frame[0])
            continue;
        if (rule.times > 0)
            --rule.times;
        return &rule;
    }
    return nullptr;
}

std::optional<Answer> SimulatedRadio::answerFrame(const Bytes& frame)
{
    const int index = static_cast<int>(frames_.size()) - 1;
    const FaultRule* rule = faultFor(index, frame);
    if (!rule)
        return normalAnswer(frame);
    switch (rule->fault) {
    case Fault::Busy:
        // Busy, WrongReply and Silence replace the answer outright, whatever the frame asked for.
        return Answer{bytesOf(BusyReply)};
    case Fault::WrongReply:
        return Answer{{0x15, 0x00, 0x15}};
    case Fault::Silence:
        return std::nullopt;
    case Fault::StoresAltered:
        // Flips the low bit of the last stored byte and answers normally, so the write is
        // acknowledged but memory holds another value; frames other than writes fall through to
        // the normal answer.
        if (frame[0] == WriteFrameKind && frame.size() > 5) {
            Bytes altered = frame;
            altered[altered.size() - 2] ^= 0x01;
            return normalAnswer(altered);
        }
        break;
    case Fault::BadCheckByte:
    case Fault::LateReply:
    case Fault::StalledReply:
    case Fault::TruncatedReply:
        break;
    }
    // The remaining faults alter the normal answer; when there is no answer, there is nothing to
    // alter.
    std::optional<Answer> answer = normalAnswer(frame);
    if (!answer)
        return answer;
    if (rule->fault == Fault::BadCheckByte)
        answer->bytes.back() ^= 0x5A;
    if (rule->fault == Fault::LateReply)
        answer->delay = rule->delay;
    if (rule->fault == Fault::StalledReply) {
        // The pause comes before the middle byte: with a 21-byte reply, before byte 10.
        answer->stallBefore = answer->bytes.size() / 2;
        answer->stall = rule->delay;
    }
    if (rule->fault == Fault::TruncatedReply)
        answer->bytes.resize(answer->bytes.size() / 2);
    return answer;
}

// Idle goes to Identified on a handshake carrying the access code, then to Programming on an
// acknowledge after busyBeforeAck busy replies; reads and writes are answered only while
// Programming, and an end frame returns to Idle.
std::optional<Answer> SimulatedRadio::normalAnswer(const Bytes& frame)
{
    const std::uint8_t kind = frame[0];
    const Bytes payload(frame.begin() + 2, frame.end() - 1);
    if (kind == KindHandshake) {
        // A wrong access code gets no answer and leaves the state as it was.
        if (payload != bytesOf(options_.accessCode))
            return std::nullopt;
        state_ = State::Identified;
        busyLeft_ = options_.busyBeforeAck;
        return Answer{bytesOf(IdentificationReply)};
    }
    if (kind == KindEnd) {
        state_ = State::Idle;
        // written_ is cleared at each end, while finishedWrite_ stays set until
        // takeFinishedWrite() reads it.
        finishedWrite_ = finishedWrite_ || std::exchange(written_, false);
        return std::nullopt;
    }
    if (kind == KindAcknowledge && payload.empty() && state_ == State::Identified) {
        if (busyLeft_ > 0) {
            --busyLeft_;
            return Answer{bytesOf(BusyReply)};
        }
        state_ = State::Programming;
        return Answer{bytesOf(AcknowledgeReply)};
    }
    // At least the two address bytes are needed before a read or write can be served.
    if (state_ != State::Programming || payload.size() < 2)
        return std::nullopt;
    const unsigned address = addressOf(frame);
    // The payload is the address and a length; the reply is a write-kind frame that repeats the
    // address before the stored bytes, so a length of 16 gives an 18-byte payload and a 21-byte
    // frame.
    if (kind == ReadRequestKind && payload.size() == 3) {
        Bytes data{payload[0], payload[1]};
        const Bytes stored = memory_.read(address, payload[2]);
        data.insert(data.end(), stored.begin(), stored.end());
        return Answer{framed(WriteFrameKind, data)};
    }
    if (kind == WriteFrameKind) {
        // The bytes after the address are stored from that address on; any that fall past the end
        // of memory are dropped.
        memory_.write(address, std::span(payload).subspan(2));
        written_ = true;
        return Answer{bytesOf(AcknowledgeReply)};
    }
    return std::nullopt;
}

}  // namespace kd72
