// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/ChannelListCommands.h"
#include "app/CommandLineArgs.h"
#include "app/CommandLineTexts.h"
#include "app/CommandSupport.h"
#include "app/OutputCheck.h"
#include "app/PortsReport.h"
#include "app/ProgressBar.h"
#include "app/SignalWatch.h"
#include "app/Usage.h"
#include "base/MessageIds.h"
#include "files/ChannelFile.h"
#include "files/ChannelFileLayout.h"
#include "files/FileBytes.h"
#include "files/SafeSave.h"
#include "files/SettingsFile.h"
#include "link/PortAccess.h"
#include "link/PortFinder.h"
#include "link/PortName.h"
#include "link/PtyServer.h"
#include "link/RadioMemory.h"
#include "link/SimulatedRadio.h"
#include "link/SteadyClock.h"
#include "link/TransferReport.h"
#include "link/TransferSession.h"
#include "locale/LanguagePack.h"
#include "model/BandCheck.h"
#include "model/Workspace.h"
#include "options/BandLists.h"
#include "options/OptionModel.h"

namespace kd72 {

namespace {

// The line of the channel file `path` that gave the band in force.
UserMessage bandLine(const std::string& path, const Workspace& ws)
{
    const BandList list = bandListInForce(ws.options);
    const auto line = std::find_if(headerLines.begin(), headerLines.end(),
                                   [list](const HeaderLine& header) { return header.target == HeaderTarget(list); });
    return {IdBandLine, {inputName(path), line->number, std::string(line->key.substr(0, line->key.size() - 1))}};
}

// Before a write of the channel file `path`: a band in force that cannot be
// read, or the frequencies outside it, on standard error. Returns false when
// they refuse the write (--strict): what cannot be checked is refused too.
bool checkBand(const Workspace& ws, const std::string& path, const CommandLineArgs& args, const CommandLineTexts& texts)
{
    if (!readBandLimits(ws.bandTextInForce())) {
        say(texts.render({IdBandUnreadable, {bandLine(path, ws), ws.bandTextInForce()}}), "");
    } else {
        const std::vector<OutOfBandFrequency> outside = frequenciesOutsideBand(ws);
        if (outside.empty())
            return true;
        std::vector<UserMessage> lines;
        lines.reserve(outside.size());
        for (const OutOfBandFrequency& frequency : outside)
            lines.push_back(describeOutOfBand(frequency));
        say(texts.render({IdOutOfBandWarning, {ws.bandTextInForce()}}), lines, texts);
    }
    if (args.strict)
        say(texts.text(IdStrictRefusal), "");
    return !args.strict;
}

// Runs a read or write with a progress bar and Ctrl-C as cancel: on the
// simulated radio in this process for the port "sim", otherwise on the
// port's serial device. Says why when it does not succeed.
bool transfer(TransferKind kind, Workspace& ws, const CommandLineArgs& args, const Settings& settings,
              const CommandLineTexts& texts)
{
    SteadyClock clock;
    std::optional<SimulatedRadio> radio;
    if (args.port == "sim")
        radio.emplace();
    TransferSession session(clock, radio ? &*radio : nullptr);
    PortSetup setup;
    setup.device = portDevice(args.port, settings.ports);
    setup.singleHead = args.singleHead || settings.commode == 12;
    setup.fast = args.fast || settings.fastTransfer;
    setup.verify = args.verify || settings.verifyAfterWrite;
    setup.accessCode = settings.accessCode;
    // The channel file names no first channel: it is found as the dialog finds it.
    if (kind == TransferKind::Write)
        session.prepare(ws);
    // From before the port is opened until it is closed again, a signal
    // cancels: the end of link goes out and the lock goes away.
    std::atomic<bool> stopped = false;
    SignalWatch watch([&session, &stopped] {
        stopped = true;
        session.cancel();
    });
    if (const auto error = session.open(setup)) {
        say(texts.notices().PortFailText, texts.render(*error));
        if (!radio)
            if (const std::string hint = adapterHint(setup.device, systemPortFinder()->ports(), texts.messages());
                !hint.empty())
                say(hint, "");
        return false;
    }
    ProgressBar bar(stderr, isatty(STDERR_FILENO) == 1);
    const TransferHooks hooks{[](const std::function<void()>& step) { step(); },
                              [&bar](int count) { bar.show(count); }};
    if (stopped) {
        session.close();
        say(texts.text(IdTransferCancelled), "");
        return false;
    }
    const TransferOutcome outcome = session.run(kind, ws, hooks);
    session.close();
    bar.finish();
    const TransferResult& result = session.lastResult();
    // A write says what the radio holds now; a read changed nothing.
    const bool write = kind == TransferKind::Write && outcome != TransferOutcome::Succeeded;
    if (!result.differing.empty())
        say(texts.text(IdVerifyFoundDifferences), failureDetails(result), texts);
    else if (write)
        say(texts.render(failureHeadline(result)), failureDetails(result), texts);
    else if (outcome == TransferOutcome::Cancelled)
        say(texts.text(IdTransferCancelled), failureDetails(result), texts);
    else if (outcome == TransferOutcome::Failed)
        say(texts.notices().TransferFailText, failureDetails(result), texts);
    return outcome == TransferOutcome::Succeeded;
}

int readCommand(const CommandLineArgs& args, const Settings& settings, const CommandLineTexts& texts,
                const std::string& programDir)
{
    // A file that could not be saved is refused before the radio is read.
    if (const auto refused = checkSaveTarget(args.file)) {
        say(texts.text(IdCannotSaveChannelFile), texts.render(*refused));
        return ExitFailed;
    }
    auto ws = makeWorkspace(settings, fileLanguage(args, settings), programDir, texts);
    if (!transfer(TransferKind::Read, *ws, args, settings, texts))
        return ExitFailed;
    if (const auto error = saveChannelFile(args.file, *ws)) {
        say(texts.text(IdCannotSaveChannelFile), texts.render(*error));
        return ExitFailed;
    }
    return ExitOk;
}

int writeCommand(const CommandLineArgs& args, const Settings& settings, const CommandLineTexts& texts,
                 const std::string& programDir)
{
    auto ws = openedChannelFile(args.file, settings, texts, programDir);
    if (!ws)
        return ExitUsage;
    if (args.password) {
        ws->options.setChecked(OptionFlag::ChangePassword, true);
        ws->options.setPassword(*args.password);
    }
    if (!checkBand(*ws, args.file, args, texts))
        return ExitUsage;
    return transfer(TransferKind::Write, *ws, args, settings, texts) ? ExitOk : ExitFailed;
}

// The radio's memory from the image file, or the factory image when there is
// no such file yet; nullopt, having said why, when the file is no image.
std::optional<RadioMemory> loadImage(const std::string& path, const CommandLineTexts& texts)
{
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec))
        return RadioMemory::factoryImage();
    std::string bytes;
    // One byte more than an image lets a longer file be told for what it is.
    if (const auto error = readFileBytes(path, RadioMemory::Size + 1, bytes)) {
        say(texts.text(IdSimulatorFailed), texts.render(*error));
        return std::nullopt;
    }
    auto memory = RadioMemory::fromImage(bytes);
    if (!memory)
        say(texts.text(IdSimulatorFailed), texts.render({IdNotRadioImage, {path}}));
    return memory;
}

// Control characters but the tab cannot stand in a text pack's line.
bool isLineBreaker(char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7F'; }

int packCommand(const CommandLineArgs& args, const CommandLineTexts& texts)
{
    std::string bytes;
    if (const auto error = readInput(args.file, LanguagePack::MaxFileBytes, bytes)) {
        say(texts.text(IdCannotReadPack), texts.render(*error));
        return ExitUsage;
    }
    const std::filesystem::path path(args.file);
    const auto pack = LanguagePack::read(bytes, packLanguage(path.stem().string()), path.filename().string());
    if (const auto* why = std::get_if<UserMessage>(&pack)) {
        say(texts.text(IdCannotReadPack), texts.render({IdPackDamaged, {inputName(args.file), *why}}));
        return ExitUsage;
    }
    std::printf("# %s as a text pack: one text per line, its number, a tab, the text (UTF-8).\n",
                path.filename().string().c_str());
    for (auto [id, text] : std::get<LanguagePack>(pack).texts()) {
        if (std::any_of(text.begin(), text.end(), isLineBreaker)) {
            std::replace_if(text.begin(), text.end(), isLineBreaker, ' ');
            say(texts.render({IdPackBlanked, {id}}), {});
        }
        std::printf("%d\t%s\n", id, text.c_str());
    }
    return ExitOk;
}

int simCommand(const CommandLineArgs& args, const CommandLineTexts& texts)
{
    const auto memory = loadImage(args.image, texts);
    if (!memory)
        return ExitFailed;
    SimulatedRadio radio(*memory);
    const auto saveImage = [&args, &texts](const RadioMemory& written) {
        if (const auto error = writeFileAtomically(args.image, written.image()))
            std::fprintf(stderr, "%s\n", texts.render(*error).c_str());
    };
    PtyServer server(radio, {args.singleHead, args.pace ? ByteTime9600 : Micros{0}},
                     args.image.empty() ? std::function<void(const RadioMemory&)>() : saveImage);
    if (const std::string error = server.open(); !error.empty()) {
        say(texts.text(IdSimulatorFailed), error);
        return ExitFailed;
    }
    std::atomic<bool> stop = false;
    SignalWatch watch([&stop] { stop = true; });
    std::printf("%s\n", server.devicePath().c_str());
    std::fflush(stdout);
    server.run(stop);
    return ExitOk;
}

// The serial ports present, on standard output.
int portsCommand(const Settings& settings, const CommandLineTexts& texts)
{
    for (const std::string& line :
         portsReport(systemPortFinder()->ports(), settings.ports, portAccess, texts.messages()))
        std::printf("%s\n", line.c_str());
    return ExitOk;
}

}  // namespace

int reportUsageError(const UsageError& error, const CommandLineTexts& texts)
{
    say(texts.text(IdUsageError), texts.render(error.reason));
    std::fputs(programUsage(), stderr);
    return ExitUsage;
}

int reportUsageError(const UsageError& error, const std::string& programDir)
{
    return reportUsageError(error, CommandLineTexts(programDir, readSettings(settingsFilePath(programDir)).lang));
}

std::string noDisplayMessage(const UserMessage& why, const std::string& programDir)
{
    const CommandLineTexts texts(programDir, readSettings(settingsFilePath(programDir)).lang);
    return texts.render({IdNoDisplay, {why}}) + "\n";
}

namespace {

int runVerb(const CommandLineArgs& args, const Settings& settings, const CommandLineTexts& texts,
            const std::string& programDir)
{
    switch (args.verb) {
    case CommandLineArgs::Verb::Read:
        return readCommand(args, settings, texts, programDir);
    case CommandLineArgs::Verb::Write:
        return writeCommand(args, settings, texts, programDir);
    case CommandLineArgs::Verb::Sim:
        return simCommand(args, texts);
    case CommandLineArgs::Verb::Export:
        return exportCommand(args, settings, texts, programDir);
    case CommandLineArgs::Verb::Import:
        return importCommand(args, settings, texts, programDir);
    case CommandLineArgs::Verb::Pack:
        return packCommand(args, texts);
    case CommandLineArgs::Verb::Ports:
        return portsCommand(settings, texts);
    }
    return ExitUsage;
}

// Output that did not arrive (`reason`) fails a command that succeeded.
int outputLost(int status, const std::string& reason, const CommandLineTexts& texts)
{
    say(texts.render({IdCannotWriteOutput, {reason}}), "");
    return status == ExitOk ? ExitFailed : status;
}

}  // namespace

int outputStatus(int status, const std::string& programDir)
{
    const auto lost = lostOutput();
    if (!lost)
        return status;
    return outputLost(status, *lost, CommandLineTexts(programDir, readSettings(settingsFilePath(programDir)).lang));
}

int runCommandLine(int argc, char** argv, const std::string& programDir)
{
    const Settings settings = readSettings(settingsFilePath(programDir));
    const CommandLineTexts texts(programDir, settings.lang);
    const auto parsed = parseCommandLine(std::vector<std::string>(argv, argv + argc));
    if (const auto* usage = std::get_if<UsageError>(&parsed))
        return reportUsageError(*usage, texts);
    const int status = runVerb(std::get<CommandLineArgs>(parsed), settings, texts, programDir);
    const auto lost = lostOutput();
    return lost ? outputLost(status, *lost, texts) : status;
}

}  // namespace kd72
