// SPDX-License-Identifier: GPL-3.0-or-later

// Reads and writes of the simulated radio in virtual time, on both cables and
// both paces, with faults mixed at random into the radio's answers: replies up
// to 400 ms late, busy replies, damaged check bytes and stalls in the middle
// of a reply. Prints how many transfers completed with the right data and how
// many failed and why, each failure judged against the retry table: a fault
// the table cannot ride out (a damaged acknowledgement of the settings, two
// wrong replies for one channel ...) is expected to fail the transfer; any
// other failure, and any wrong data, is a fault of the program.
//
//   build/bench/SoakBench [transfers per kind and cable (200)] [seed (72)]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "codec/SettingsRecord.h"
#include "link/FakeClock.h"
#include "link/MemoryMap.h"
#include "link/SimulatedLine.h"
#include "link/TransferEngine.h"
#include "locale/LanguagePack.h"
#include "locale/MessageTexts.h"
#include "model/Workspace.h"
#include "table/FrequencyCommit.h"

namespace {

using namespace kd72;
using namespace std::chrono_literals;

// Chances per frame the program sends, in thousandths.
constexpr int LatePerMille = 15;     // 80 to 400 ms late
constexpr int BusyPerMille = 10;     // "090009"
constexpr int DamagedPerMille = 5;   // the check byte spoilt
constexpr int StalledPerMille = 10;  // 20 to 120 ms of silence in the middle
constexpr int PlannedFrames = 1000;  // more than a verified write with repeats sends

const TransferHooks Hooks{[](const std::function<void()>& step) { step(); }, [](int) {}};

struct Run {
    SimulatedRadio radio;
    FakeClock clock;
    SimulatedLine line;
    TransferEngine engine;

    Run(std::vector<FaultRule> faults, PortSetup setup)
        : radio(RadioMemory::factoryImage(), {.faults = std::move(faults)}),
          line(radio, clock, {setup.singleHead, ByteTime9600}),
          engine(line, clock, setup, Hooks)
    {
        line.open();
    }
};

// Everything a read puts into the workspace, as texts.
std::string radioData(const Workspace& ws)
{
    std::string data;
    for (int row = 1; row <= ChannelCount; ++row)
        for (const std::string& cell : ws.table.row(row))
            data += cell + "|";
    for (BandList list : {BandList::Band1Rx, BandList::Band1Tx, BandList::Band2Rx, BandList::Band2Tx})
        data += ws.bands.text(list) + "|";
    return data + encodeSettingsRecord(ws.options, "01") + "|" + ws.options.password();
}

std::vector<FaultRule> randomFaults(std::mt19937& random)
{
    std::uniform_int_distribution<int> perMille(0, 999);
    std::uniform_int_distribution<int> lateMs(80, 400);
    std::uniform_int_distribution<int> stallMs(20, 120);
    std::vector<FaultRule> faults;
    for (int frame = 0; frame < PlannedFrames; ++frame) {
        int draw = perMille(random);
        FaultRule rule{.request = frame};
        if ((draw -= LatePerMille) < 0) {
            rule.fault = Fault::LateReply;
            rule.delay = std::chrono::milliseconds(lateMs(random));
        } else if ((draw -= BusyPerMille) < 0) {
            rule.fault = Fault::Busy;
        } else if ((draw -= DamagedPerMille) < 0) {
            rule.fault = Fault::BadCheckByte;
        } else if ((draw -= StalledPerMille) < 0) {
            rule.fault = Fault::StalledReply;
            rule.delay = std::chrono::milliseconds(stallMs(random));
        } else {
            continue;
        }
        faults.push_back(rule);
    }
    return faults;
}

// The faults that met a frame: the transfer may have ended before the rest.
int faultsMet(const std::vector<FaultRule>& faults, const std::vector<std::string>& frames)
{
    return static_cast<int>(std::count_if(faults.begin(), faults.end(), [&](const FaultRule& rule) {
        return *rule.request < static_cast<int>(frames.size());
    }));
}

unsigned addressOf(const std::string& frame)
{
    return static_cast<unsigned>(std::stoul(frame.substr(4, 4), nullptr, 16));
}

// Whether the faults that met a frame are more than the retry table rides
// out: a damaged reply where only one try is allowed, two for one channel,
// six handshake attempts spoilt.
bool beyondRetryTable(const std::vector<FaultRule>& faults, const std::vector<std::string>& frames)
{
    std::map<int, Fault> hit;
    for (const FaultRule& rule : faults)
        if (*rule.request < static_cast<int>(frames.size()))
            hit[*rule.request] = rule.fault;
    int spoiltHandshakes = 0;
    std::map<unsigned, int> wrongPerChannel;
    for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
        const std::string& frame = frames[static_cast<std::size_t>(i)];
        const auto found = hit.find(i);
        const bool spoilt =
            found != hit.end() && (found->second == Fault::Busy || found->second == Fault::BadCheckByte);
        const bool damaged = found != hit.end() && found->second == Fault::BadCheckByte;
        if (frame.starts_with("02")) {
            spoiltHandshakes = spoilt ? spoiltHandshakes + 1 : 0;
            if (spoiltHandshakes == 6)
                return true;
        } else if (frame == "060006" || (frame.starts_with("57") && addressOf(frame) >= SettingsAddress)) {
            if (damaged)
                return true;
        } else if (frame.starts_with("57") && damaged && ++wrongPerChannel[addressOf(frame)] == 2) {
            return true;
        } else if (frame == "64016F0A") {
            wrongPerChannel.clear();  // a new link session: every channel starts again
        }
    }
    return false;
}

struct Tally {
    int transfers = 0;
    int completed = 0;
    int expectedFailures = 0;
    int unexpectedFailures = 0;
    int wrongData = 0;
    int faults = 0;
    Micros virtualTime{0};
    std::map<std::string, int> reasons;
};

}  // namespace

int main(int argc, char** argv)
{
    const int perKind = argc > 1 ? std::atoi(argv[1]) : 200;
    std::mt19937 random(argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 72u);
    MessageTexts texts;
#ifdef KD72_SOURCE_DIR
    if (const auto pack = LanguagePack::load(KD72_SOURCE_DIR "/packs", "english"))
        texts = MessageTexts(*pack);
#endif

    // What a clean line gives: the factory radio read, and the radio after a
    // write of a set-up with changes.
    Workspace reference;
    Run clean({}, {});
    clean.engine.read(reference);
    Workspace source = reference;
    for (const int channel : {1, 30, 77, 199}) {
        source.table.setCell(ColRxFreq, channel, "445.12500");
        fillNewChannel(source.table, channel, source.words);
    }
    source.table.clearRow(2);
    source.options.programSelect(OptionBox::Squelch, 6);
    source.options.setChecked(OptionFlag::ChangePassword, true);
    source.options.setPassword("246813");
    Run cleanWrite({}, {.verify = true});
    if (!cleanWrite.engine.write(source, "01").verified) {
        std::fprintf(stderr, "a clean write did not verify\n");
        return 1;
    }
    const RadioMemory written = cleanWrite.radio.memory();

    std::map<std::string, Tally> tallies;
    for (const bool singleHead : {false, true}) {
        for (const bool write : {false, true}) {
            const std::string name =
                std::string(singleHead ? "single-head" : "dual-head") + (write ? " write" : " read");
            Tally& tally = tallies[name];
            for (int i = 0; i < perKind; ++i) {
                const PortSetup setup{.singleHead = singleHead, .fast = i % 2 == 1, .verify = write && i % 4 >= 2};
                const std::vector<FaultRule> faults = randomFaults(random);
                Run run(faults, setup);
                Workspace target;
                const TransferResult result = write ? run.engine.write(source, "01") : run.engine.read(target);
                ++tally.transfers;
                tally.faults += faultsMet(faults, run.radio.frames());
                tally.virtualTime += run.clock.now();
                if (result.succeeded()) {
                    const bool right =
                        write ? run.radio.memory() == written : radioData(target) == radioData(reference);
                    right ? ++tally.completed : ++tally.wrongData;
                    continue;
                }
                const bool expected = beyondRetryTable(faults, run.radio.frames());
                ++(expected ? tally.expectedFailures : tally.unexpectedFailures);
                ++tally.reasons[(expected ? "expected:   " : "UNEXPECTED: ") + texts.render(describe(result))];
            }
        }
    }

    std::printf("%-18s %9s %9s %9s %10s %10s %7s %12s\n", "", "transfers", "completed", "failed", "unexpected",
                "wrong data", "faults", "virtual s");
    int bad = 0;
    for (const auto& [name, t] : tallies) {
        std::printf("%-18s %9d %9d %9d %10d %10d %7d %12.1f\n", name.c_str(), t.transfers, t.completed,
                    t.expectedFailures + t.unexpectedFailures, t.unexpectedFailures, t.wrongData, t.faults,
                    std::chrono::duration<double>(t.virtualTime).count());
        bad += t.unexpectedFailures + t.wrongData;
    }
    std::printf("\nWhy transfers failed (expected: the faults went beyond the retry table):\n");
    for (const auto& [name, t] : tallies)
        for (const auto& [reason, count] : t.reasons)
            std::printf("  %-18s %4d  %s\n", name.c_str(), count, reason.c_str());

    // What reading back costs on a clean line, in fast mode.
    Run fastRead({}, {.fast = true});
    Workspace scratch;
    fastRead.engine.read(scratch);
    Run fastWrite({}, {.fast = true});
    fastWrite.engine.write(source, "01");
    Run fastVerified({}, {.fast = true, .verify = true});
    fastVerified.engine.write(source, "01");
    const auto seconds = [](const Run& run) { return std::chrono::duration<double>(run.clock.now()).count(); };
    std::printf("\nClean line, fast mode: read %.2f s, write %.2f s, write and verify %.2f s\n", seconds(fastRead),
                seconds(fastWrite), seconds(fastVerified));
    return bad == 0 ? 0 : 1;
}
