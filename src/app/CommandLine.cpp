#include "app/CommandLine.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/CommandLineArgs.h"
#include "app/CommandLineTexts.h"
#include "app/ProgressBar.h"
#include "app/SignalWatch.h"
#include "app/Usage.h"
#include "model/Workspace.h"
#include "files/ChannelFile.h"
#include "files/SettingsFile.h"
#include "link/FirstChannel.h"
#include "link/PortName.h"
#include "link/PosixSerialLine.h"
#include "link/PtyServer.h"
#include "link/SimulatedLine.h"
#include "link/SteadyClock.h"
#include "link/TransferEngine.h"
#include "locale/LanguagePack.h"
#include "base/MessageIds.h"
#include "options/OptionModel.h"

namespace kd72 {

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

void say(const std::string& headline, const std::string& detail)
{
    std::fprintf(stderr, "%s\n", headline.c_str());
    if (!detail.empty()) std::fprintf(stderr, "  %s\n", detail.c_str());
}

// A workspace in `language` with the band lists the user had.
std::unique_ptr<Workspace> makeWorkspace(const Settings& settings, int language, const std::string& programDir)
{
    auto ws = std::make_unique<Workspace>(settings.defaultPassword);
    ws->language = language;
    ws->words = Vocabulary::forLanguage(language);
    if (auto pack = LanguagePack::load(programDir, packNameAtStart(language))) applyPack(*pack, *ws);
    restoreBandLists(settings, ws->bands);
    return ws;
}

// The port of a transfer: a serial device, or the simulated radio in-process.
struct Port {
    SteadyClock clock;
    std::unique_ptr<SimulatedRadio> radio;
    std::unique_ptr<SerialLine> line;
};

// Opens the port; on failure says why and returns nullptr.
std::unique_ptr<Port> openPort(const CommandLineArgs& args, const Settings& settings, const CommandLineTexts& texts)
{
    auto port = std::make_unique<Port>();
    if (args.port == "sim") {
        port->radio = std::make_unique<SimulatedRadio>();
        port->line = std::make_unique<SimulatedLine>(*port->radio, port->clock,
                                                     WireOptions{args.singleHead, ByteTime9600});
    } else {
        port->line = std::make_unique<PosixSerialLine>(portDevice(args.port, settings.ports));
    }
    if (const auto error = port->line->open()) {
        say(texts.notices().PortFailText, texts.render(*error));
        return nullptr;
    }
    return port;
}

using Transfer = std::function<TransferResult(TransferEngine&)>;

// Runs a read or write on an open port with Ctrl-C as cancel; closes the port.
TransferResult runTransfer(Port& port, const CommandLineArgs& args, const Settings& settings, const Transfer& transfer)
{
    ProgressBar bar(stderr, isatty(STDERR_FILENO) == 1);
    const LinkMode mode{args.singleHead || settings.commode == 12, args.fast || settings.fastTransfer};
    TransferEngine engine(
        *port.line, port.clock, {mode, settings.accessCode}, [](const std::function<void()>& step) { step(); },
        [&bar](int count) { bar.show(count); });
    TransferResult result;
    {
        SignalWatch watch([&engine] { engine.cancel(); });
        result = transfer(engine);
    }
    port.line->close();
    bar.finish();
    return result;
}

int reportFailure(const TransferResult& result, const CommandLineTexts& texts)
{
    if (result.status == TransferResult::Status::Cancelled)
        say(texts.text(IdTransferCancelled), texts.render(describe(result)));
    else
        say(texts.notices().TransferFailText, texts.render(describe(result)));
    return ExitFailed;
}

int readCommand(const CommandLineArgs& args, const Settings& settings, const CommandLineTexts& texts,
                const std::string& programDir)
{
    const int language = args.language.value_or(settings.lang >= 1 && settings.lang <= 3 ? settings.lang : 1);
    auto ws = makeWorkspace(settings, language, programDir);
    auto port = openPort(args, settings, texts);
    if (!port) return ExitFailed;
    const TransferResult result =
        runTransfer(*port, args, settings, [&](TransferEngine& engine) { return engine.read(*ws); });
    if (!result.succeeded()) return reportFailure(result, texts);
    if (const auto error = saveChannelFile(args.file, *ws)) {
        say(texts.text(IdCannotSaveChannelFile), texts.render(*error));
        return ExitFailed;
    }
    return ExitOk;
}

int writeCommand(const CommandLineArgs& args, const Settings& settings, const CommandLineTexts& texts,
                 const std::string& programDir)
{
    const auto language = channelFileLanguage(args.file);
    if (const auto* problem = std::get_if<UserMessage>(&language)) {
        say(texts.text(IdCannotReadChannelFile), texts.render(*problem));
        return ExitUsage;
    }
    auto ws = makeWorkspace(settings, std::get<int>(language), programDir);
    if (const auto error = openChannelFile(args.file, *ws)) {
        say(texts.text(IdCannotReadChannelFile), texts.render(*error));
        return ExitUsage;
    }
    if (args.password) {
        ws->options.setChecked(OptionFlag::ChangePassword, true);
        ws->options.setPassword(*args.password);
    }
    const std::string firstChannel = FirstChannelHex(*ws);
    auto port = openPort(args, settings, texts);
    if (!port) return ExitFailed;
    const TransferResult result = runTransfer(
        *port, args, settings, [&](TransferEngine& engine) { return engine.write(*ws, firstChannel); });
    return result.succeeded() ? ExitOk : reportFailure(result, texts);
}

int simCommand(const CommandLineArgs& args, const CommandLineTexts& texts)
{
    RadioMemory memory = RadioMemory::factoryImage();
    std::error_code ec;
    if (!args.image.empty() && std::filesystem::exists(args.image, ec)) {
        if (const std::string error = memory.load(args.image); !error.empty()) {
            say(texts.text(IdSimulatorFailed), error);
            return ExitFailed;
        }
    }
    SimulatedRadio radio(memory);
    PtyServer server(radio, {args.singleHead, args.pace ? ByteTime9600 : Micros{0}}, args.image);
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

int runCommandLine(int argc, char** argv, const std::string& programDir)
{
    const Settings settings = readSettings(settingsFilePath(programDir));
    const CommandLineTexts texts(programDir, settings.lang);
    const auto parsed = parseCommandLine(std::vector<std::string>(argv, argv + argc));
    if (const auto* usage = std::get_if<UsageError>(&parsed))
        return reportUsageError(*usage, texts);
    const CommandLineArgs& args = std::get<CommandLineArgs>(parsed);
    switch (args.verb) {
    case CommandLineArgs::Verb::Read:
        return readCommand(args, settings, texts, programDir);
    case CommandLineArgs::Verb::Write:
        return writeCommand(args, settings, texts, programDir);
    case CommandLineArgs::Verb::Sim:
        return simCommand(args, texts);
    }
    return ExitUsage;
}

}  // namespace kd72
