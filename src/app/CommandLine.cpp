#include "app/CommandLine.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/CommandLineArgs.h"
#include "app/CommandLineTexts.h"
#include "app/ProgressBar.h"
#include "app/SignalWatch.h"
#include "app/Usage.h"
#include "base/MessageIds.h"
#include "files/ChannelCsv.h"
#include "files/ChannelFile.h"
#include "files/FileBytes.h"
#include "files/SettingsFile.h"
#include "link/PortName.h"
#include "link/PtyServer.h"
#include "link/SimulatedRadio.h"
#include "link/SteadyClock.h"
#include "link/TransferSession.h"
#include "locale/LanguagePack.h"
#include "model/Workspace.h"
#include "options/OptionModel.h"

namespace kd72 {

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

void say(const std::string& headline, const std::string& detail)
{
    std::fprintf(stderr, "%s\n", headline.c_str());
    if (!detail.empty())
        std::fprintf(stderr, "  %s\n", detail.c_str());
}

void sayList(const std::string& headline, const std::vector<UserMessage>& items, const CommandLineTexts& texts)
{
    std::fprintf(stderr, "%s\n", headline.c_str());
    for (const UserMessage& item : items)
        std::fprintf(stderr, "  %s\n", texts.render(item).c_str());
}

// The language a file is written in: --lang, else the user's display language.
int fileLanguage(const CommandLineArgs& args, const Settings& settings)
{
    return args.language.value_or(settings.lang >= 1 && settings.lang <= 3 ? settings.lang : 1);
}

// A workspace in `language` with the band lists the user had.
std::unique_ptr<Workspace> makeWorkspace(const Settings& settings, int language, const std::string& programDir)
{
    auto ws = std::make_unique<Workspace>(settings.defaultPassword);
    ws->language = language;
    ws->words = Vocabulary::forLanguage(language);
    if (auto pack = LanguagePack::load(programDir, packNameAtStart(language)))
        applyPack(*pack, *ws);
    restoreBandLists(settings, ws->bands);
    return ws;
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
    setup.accessCode = settings.accessCode;
    // The channel file names no first channel: it is found as the dialog finds it.
    if (kind == TransferKind::Write)
        session.prepare(ws);
    if (const auto error = session.open(setup)) {
        say(texts.notices().PortFailText, texts.render(*error));
        return false;
    }
    ProgressBar bar(stderr, isatty(STDERR_FILENO) == 1);
    const TransferHooks hooks{[](const std::function<void()>& step) { step(); },
                              [&bar](int count) { bar.show(count); }};
    TransferOutcome outcome = TransferOutcome::Failed;
    {
        SignalWatch watch([&session] { session.cancel(); });
        outcome = session.run(kind, ws, hooks);
    }
    session.close();
    bar.finish();
    if (outcome == TransferOutcome::Cancelled)
        say(texts.text(IdTransferCancelled), texts.render(session.lastReason()));
    else if (outcome == TransferOutcome::Failed)
        say(texts.notices().TransferFailText, texts.render(session.lastReason()));
    return outcome == TransferOutcome::Succeeded;
}

int readCommand(const CommandLineArgs& args, const Settings& settings, const CommandLineTexts& texts,
                const std::string& programDir)
{
    auto ws = makeWorkspace(settings, fileLanguage(args, settings), programDir);
    if (!transfer(TransferKind::Read, *ws, args, settings, texts))
        return ExitFailed;
    if (const auto error = saveChannelFile(args.file, *ws)) {
        say(texts.text(IdCannotSaveChannelFile), texts.render(*error));
        return ExitFailed;
    }
    return ExitOk;
}

// The channel file `path` opened in the language it was saved under; says
// why when it cannot be.
std::unique_ptr<Workspace> openedChannelFile(const std::string& path, const Settings& settings,
                                             const CommandLineTexts& texts, const std::string& programDir)
{
    const auto language = channelFileLanguage(path);
    if (const auto* problem = std::get_if<UserMessage>(&language)) {
        say(texts.text(IdCannotReadChannelFile), texts.render(*problem));
        return nullptr;
    }
    auto ws = makeWorkspace(settings, std::get<int>(language), programDir);
    if (const auto error = openChannelFile(path, *ws)) {
        say(texts.text(IdCannotReadChannelFile), texts.render(*error));
        return nullptr;
    }
    return ws;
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
    return transfer(TransferKind::Write, *ws, args, settings, texts) ? ExitOk : ExitFailed;
}

int exportCommand(const CommandLineArgs& args, const Settings& settings, const CommandLineTexts& texts,
                  const std::string& programDir)
{
    const auto ws = openedChannelFile(args.file, settings, texts, programDir);
    if (!ws)
        return ExitUsage;
    const auto text = channelCsvText(*ws);
    if (const auto* refused = std::get_if<UserMessage>(&text)) {
        say(texts.text(IdCannotExportCsv), texts.render(*refused));
        return ExitUsage;
    }
    if (const auto error = writeFileAtomically(args.output, std::get<std::string>(text))) {
        say(texts.text(IdCannotExportCsv), texts.render(*error));
        return ExitFailed;
    }
    return ExitOk;
}

// Writes nothing while a line cannot be used, unless told to skip such lines.
int importCommand(const CommandLineArgs& args, const Settings& settings, const CommandLineTexts& texts,
                  const std::string& programDir)
{
    auto ws = makeWorkspace(settings, fileLanguage(args, settings), programDir);
    const auto read = readChannelCsvFile(args.file, *ws, args.renumber);
    if (const auto* problem = std::get_if<UserMessage>(&read)) {
        say(texts.text(IdCannotImportCsv), texts.render(*problem));
        return ExitUsage;
    }
    const CsvImport& csv = std::get<CsvImport>(read);
    if (!csv.unusable.empty()) {
        sayList(texts.render({IdCsvUnusableLines, {csv.unusable.size(), csv.lines}}), csv.unusable, texts);
        if (!args.skipBad)
            return ExitUsage;
        if (csv.channels.empty()) {
            say(texts.text(IdCannotImportCsv), texts.text(IdCsvNothingUsable));
            return ExitUsage;
        }
    }
    applyCsvImport(csv, *ws);
    if (const auto error = saveChannelFile(args.output, *ws)) {
        say(texts.text(IdCannotSaveChannelFile), texts.render(*error));
        return ExitFailed;
    }
    if (!csv.unusable.empty())
        say(texts.render({IdCsvImported, {csv.channels.size()}}), {});
    return ExitOk;
}

// Control characters but the tab cannot stand in a text pack's line.
bool isLineBreaker(char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7F'; }

int packCommand(const CommandLineArgs& args, const CommandLineTexts& texts)
{
    std::string bytes;
    if (const auto error = readFileBytes(args.file, LanguagePack::MaxFileBytes, bytes)) {
        say(texts.text(IdCannotReadPack), texts.render(*error));
        return ExitUsage;
    }
    const std::string name = std::filesystem::path(args.file).stem().string();
    const auto pack = LanguagePack::read(bytes, packLanguage(name));
    if (const auto* why = std::get_if<UserMessage>(&pack)) {
        say(texts.text(IdCannotReadPack), texts.render({IdPackDamaged, {args.file, *why}}));
        return ExitUsage;
    }
    std::printf("# %s as a text pack: one text per line, its number, a tab, the text (UTF-8).\n",
                std::filesystem::path(args.file).filename().string().c_str());
    for (auto [id, text] : std::get<LanguagePack>(pack).texts()) {
        if (std::any_of(text.begin(), text.end(), isLineBreaker)) {
            std::replace_if(text.begin(), text.end(), isLineBreaker, ' ');
            say(texts.render({IdPackBlanked, {id}}), {});
        }
        std::printf("%d\t%s\n", id, text.c_str());
    }
    return std::fflush(stdout) == 0 ? ExitOk : ExitFailed;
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
    case CommandLineArgs::Verb::Export:
        return exportCommand(args, settings, texts, programDir);
    case CommandLineArgs::Verb::Import:
        return importCommand(args, settings, texts, programDir);
    case CommandLineArgs::Verb::Pack:
        return packCommand(args, texts);
    }
    return ExitUsage;
}

}  // namespace kd72
