// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandSupport.h"

#include <cstdio>

#include "app/CommandLineArgs.h"
#include "app/CommandLineTexts.h"
#include "base/MessageIds.h"
#include "files/ChannelFile.h"
#include "files/FileBytes.h"
#include "files/SettingsFile.h"
#include "locale/LanguagePack.h"
#include "model/Workspace.h"
#include "options/BandLists.h"

namespace kd72 {

void say(const std::string& headline, const std::string& detail)
{
    // The headline goes on one line. A non-empty detail follows, indented by two spaces.
    std::fprintf(stderr, "%s\n", headline.c_str());
    if (!detail.empty())
        std::fprintf(stderr, "  %s\n", detail.c_str());
}

void say(const std::string& headline, const std::vector<UserMessage>& details, const CommandLineTexts& texts)
{
    // Each detail is rendered through `texts` and printed on its own indented line.
    std::fprintf(stderr, "%s\n", headline.c_str());
    for (const UserMessage& detail : details)
        std::fprintf(stderr, "  %s\n", texts.render(detail).c_str());
}

MessageArgument inputName(const std::string& path)
{
    // "-" is named by the standard-input message rather than shown as a bare dash.
    return path == "-" ? MessageArgument(UserMessage{IdStandardInput}) : MessageArgument(path);
}

std::optional<UserMessage> readInput(const std::string& path, std::size_t maxBytes, std::string& bytes)
{
    // "-" reads standard input; both paths stop at `maxBytes`.
    return path == "-" ? readStandardInput(maxBytes, bytes) : readFileBytes(path, maxBytes, bytes);
}

int fileLanguage(const CommandLineArgs& args, const Settings& settings)
{
    // --lang wins. Otherwise settings.lang is used if it is 1..3, else 1; for example,
    // settings.lang 0 without --lang gives 1.
    return args.language.value_or(settings.lang >= 1 && settings.lang <= 3 ? settings.lang : 1);
}

std::unique_ptr<Workspace> makeWorkspace(const Settings& settings, int language, const std::string& programDir,
                                         const CommandLineTexts& texts)
{
    // A new workspace starts with the default password from the settings.
    auto ws = std::make_unique<Workspace>(settings.defaultPassword);
    ws->language = language;
    ws->words = Vocabulary::forLanguage(language);
    // Each text the pack refuses is printed on standard error. Without a pack the vocabulary for
    // the language stays as it is.
    if (auto pack = LanguagePack::load(programDir, packNameAtStart(language)))
        for (const UserMessage& refused : applyPack(*pack, *ws))
            std::fprintf(stderr, "%s\n", texts.render(refused).c_str());
    // The bands as the window has them at start, so that an import checks
    // its frequencies against the same band.
    restoreBandLists(settings, ws->bands);
    offerDefaultBand(ws->bands);
    return ws;
}

std::unique_ptr<Workspace> openedChannelFile(const std::string& path, const Settings& settings,
                                             const CommandLineTexts& texts, const std::string& programDir)
{
    // The lambda prints the reason and returns nullptr, which becomes an empty unique_ptr.
    const auto refuse = [&texts](const UserMessage& why) {
        say(texts.text(IdCannotReadChannelFile), texts.render(why));
        return nullptr;
    };
    const MessageArgument name = inputName(path);
    std::string bytes;
    if (const auto error = readInput(path, MaxChannelFileBytes, bytes))
        return refuse(*error);
    // The language is read from the bytes first, so the workspace is built in the file's language
    // rather than the settings' language.
    const auto language = channelFileLanguage(name, bytes);
    if (const auto* problem = std::get_if<UserMessage>(&language))
        return refuse(*problem);
    auto ws = makeWorkspace(settings, std::get<int>(language), programDir, texts);
    // openChannelFile fills the workspace; if it fails, the partly filled workspace is dropped.
    if (const auto error = openChannelFile(name, bytes, *ws))
        return refuse(*error);
    return ws;
}

}  // namespace kd72
