// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChannelListCommands.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/CommandLineArgs.h"
#include "app/CommandLineTexts.h"
#include "app/CommandSupport.h"
#include "base/MessageIds.h"
#include "files/ChannelCsv.h"
#include "files/ChannelFile.h"
#include "files/FileIdentity.h"
#include "files/SafeSave.h"
#include "model/Workspace.h"

namespace kd72 {

namespace {

// Why `output` may not be written: it is the input itself, under whatever
// name; standard input ("-") included.
std::optional<UserMessage> outputOntoInput(const std::string& input, const std::string& output)
{
    // For "-" the identity of standard input is used, so an export or import whose standard input
    // is redirected from the output file is caught too. Files are compared by identity, not by
    // name, so another path to the same file also matches.
    const auto in = input == "-" ? standardInputIdentity() : fileIdentity(input);
    const auto out = fileIdentity(output);
    // When either identity cannot be had, for example because the output does not exist yet,
    // nothing is refused here.
    if (in && out && *in == *out)
        return UserMessage{IdOutputIsInput, {output, inputName(input)}};
    return std::nullopt;
}

// The set-up an import goes into: that of the channel file it replaces,
// whose options, bands and password stay; a new one with --replace or when
// there is no such file. Null, having said why, when the file there cannot
// be read or is in another language than --lang asks for.
std::unique_ptr<Workspace> importTarget(const CommandLineArgs& args, const Settings& settings,
                                        const CommandLineTexts& texts, const std::string& programDir)
{
    std::error_code ec;
    // With --replace, or with no file at the output, the workspace is new and uses the language
    // from fileLanguage. If exists() meets an error it returns false, so that case also gets a new
    // workspace.
    if (args.replace || !std::filesystem::exists(args.output, ec))
        return makeWorkspace(settings, fileLanguage(args, settings), programDir, texts);
    // The existing file is opened so that its options, bands and password carry into the import.
    auto ws = openedChannelFile(args.output, settings, texts, programDir);
    if (!ws) {
        // openedChannelFile has already said why the file could not be read; the hint is added
        // below that reason.
        say(texts.text(IdReplaceHint), "");
        return nullptr;
    }
    // This is checked only when --lang was given; without it the existing file's language is used.
    // For example, --lang 2 against a file in language 1 is refused.
    if (args.language && *args.language != ws->language) {
        say(texts.text(IdCannotImportCsv), texts.render({IdExistingFileLanguage, {args.output, ws->language}}));
        return nullptr;
    }
    return ws;
}

}  // namespace

int exportCommand(const CommandLineArgs& args, const Settings& settings, const CommandLineTexts& texts,
                  const std::string& programDir)
{
    // This is checked before the input is opened, so nothing is read when the output would
    // overwrite it.
    if (const auto same = outputOntoInput(args.file, args.output)) {
        say(texts.text(IdCannotExportCsv), texts.render(*same));
        return ExitUsage;
    }
    const auto ws = openedChannelFile(args.file, settings, texts, programDir);
    if (!ws)
        return ExitUsage;
    // channelCsvText holds either the CSV text or the message saying why the channels cannot be
    // exported.
    const auto text = channelCsvText(*ws);
    if (const auto* refused = std::get_if<UserMessage>(&text)) {
        say(texts.text(IdCannotExportCsv), texts.render(*refused));
        return ExitUsage;
    }
    const std::string& csv = std::get<std::string>(text);
    // Output to "-" goes to standard output. Output lost there is caught after the command by
    // lostOutput in runCommandLine, which turns ExitOk into ExitFailed.
    if (args.output == "-") {
        std::fwrite(csv.data(), 1, csv.size(), stdout);
        return ExitOk;
    }
    // A failed write is ExitFailed, not ExitUsage: the input was fine, but the file could not be
    // saved.
    if (const auto error = writeFileAtomically(args.output, csv)) {
        say(texts.text(IdCannotExportCsv), texts.render(*error));
        return ExitFailed;
    }
    return ExitOk;
}

int importCommand(const CommandLineArgs& args, const Settings& settings, const CommandLineTexts& texts,
                  const std::string& programDir)
{
    if (const auto same = outputOntoInput(args.file, args.output)) {
        say(texts.text(IdCannotImportCsv), texts.render(*same));
        return ExitUsage;
    }
    // The save target is refused before the CSV is read, so standard input is not consumed for an
    // import that cannot be saved.
    if (const auto refused = checkSaveTarget(args.output)) {
        say(texts.text(IdCannotSaveChannelFile), texts.render(*refused));
        return ExitFailed;
    }
    std::string bytes;
    // Reading stops at MaxCsvBytes.
    if (const auto error = readInput(args.file, MaxCsvBytes, bytes)) {
        say(texts.text(IdCannotImportCsv), texts.render(*error));
        return ExitUsage;
    }
    // The target is opened only after the CSV bytes are in hand; any refusal here has already been
    // printed.
    const auto ws = importTarget(args, settings, texts, programDir);
    if (!ws)
        return ExitUsage;
    // Channels are read into the target workspace; --renumber is passed through.
    const auto read = readChannelCsv(inputName(args.file), bytes, *ws, args.renumber);
    if (const auto* problem = std::get_if<UserMessage>(&read)) {
        say(texts.text(IdCannotImportCsv), texts.render(*problem));
        return ExitUsage;
    }
    const CsvImport& csv = std::get<CsvImport>(read);
    // Unusable lines are always listed. Without --skip-bad nothing is written and the exit is 2.
    // With it, the import goes on only if at least one channel is usable.
    if (!csv.unusable.empty()) {
        say(texts.render({IdCsvUnusableLines, {csv.refused, csv.lines}}), csv.unusable, texts);
        if (!args.skipBad)
            return ExitUsage;
        if (csv.channels.empty()) {
            say(texts.text(IdCannotImportCsv), texts.text(IdCsvNothingUsable));
            return ExitUsage;
        }
    }
    // The workspace changes only here, after every check above has passed.
    applyCsvImport(csv, *ws);
    if (const auto error = saveChannelFile(args.output, *ws)) {
        say(texts.text(IdCannotSaveChannelFile), texts.render(*error));
        return ExitFailed;
    }
    // A closing count is printed only after skipped lines, to say how many channels did go in.
    if (!csv.unusable.empty())
        say(texts.render({IdCsvImported, {csv.channels.size()}}), {});
    return ExitOk;
}

}  // namespace kd72
