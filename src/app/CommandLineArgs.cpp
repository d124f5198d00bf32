// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLineArgs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <string_view>

#include "base/MessageIds.h"

namespace kd72 {

namespace {

using Verb = CommandLineArgs::Verb;

// Pairs a verb's command-line word with its enum value.
struct VerbName {
    std::string_view name;
    Verb verb;
};

// Both isCommandLineVerb and parseCommandLine search this table. A new verb needs an entry here
// and a larger array size.
constexpr std::array<VerbName, 7> Verbs = {{{"read", Verb::Read},
                                            {"write", Verb::Write},
                                            {"sim", Verb::Sim},
                                            {"export", Verb::Export},
                                            {"import", Verb::Import},
                                            {"pack", Verb::Pack},
                                            {"ports", Verb::Ports}}};

// Exactly six ASCII digits: "123456" passes, while "12345" and "12345a" fail.
bool isSixDigits(std::string_view text)
{
    return text.size() == 6 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The whole text must parse as an integer from 0 to 3. "2" gives 2 and "02" also gives 2. "+1", "
// 1" and "4" give nullopt.
std::optional<int> languageDigit(std::string_view text)
{
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 3)
        return std::nullopt;
    return value;
}

// Applies one option; returns why it cannot be taken, nullopt when it was.
std::optional<UserMessage> takeOption(CommandLineArgs& args, std::string_view option, const std::string* value)
{
    const bool transfer = args.verb == Verb::Read || args.verb == Verb::Write;
    const bool sim = args.verb == Verb::Sim;
    const bool importing = args.verb == Verb::Import;
    // Flags are matched first and never use `value`, so a flag never takes the word after it.
    if (option == "--single-head" && (transfer || sim)) {
        args.singleHead = true;
    } else if (option == "--fast" && transfer) {
        args.fast = true;
    } else if (option == "--pace" && sim) {
        args.pace = true;
    } else if (option == "--verify" && args.verb == Verb::Write) {
        args.verify = true;
    } else if (option == "--strict" && args.verb == Verb::Write) {
        args.strict = true;
    } else if (option == "--skip-bad" && importing) {
        args.skipBad = true;
    } else if (option == "--renumber" && importing) {
        args.renumber = true;
    } else if (option == "--replace" && importing) {
        args.replace = true;
    } else if (!value) {
        return UserMessage{IdUnknownOptionOrValue, {std::string(option)}};
    } else if (option == "--port" && transfer) {
        args.port = *value;
    } else if (option == "--lang" && (args.verb == Verb::Read || importing)) {
        args.language = languageDigit(*value);
        if (!args.language)
            return UserMessage{IdLanguageDigitExpected};
    } else if (option == "-o" && (args.verb == Verb::Read || args.verb == Verb::Export || importing)) {
        // A read's output is its channel file; export and import have an input besides.
        (args.verb == Verb::Read ? args.file : args.output) = *value;
    } else if (option == "--password" && args.verb == Verb::Write) {
        // The password must be exactly six digits; anything else is refused before it is stored.
        if (!isSixDigits(*value))
            return UserMessage{IdPasswordDigitsExpected};
        args.password = *value;
    } else if (option == "--image" && sim) {
        args.image = *value;
    } else if (option == "--to-text" && args.verb == Verb::Pack) {
        args.file = *value;
    } else {
        // A value option given with a value but under the wrong verb ends here, for example
        // `export --port X`.
        return UserMessage{IdUnknownOption, {std::string(option)}};
    }
    return std::nullopt;
}

// This list has to match the value-taking branches of takeOption; an option missing here would
// always reach the `!value` refusal.
bool takesValue(std::string_view option)
{
    return option == "--port" || option == "--lang" || option == "-o" || option == "--password" ||
           option == "--image" || option == "--to-text";
}

// Verbs whose input file is the one argument that is no option.
bool takesInputFile(Verb verb) { return verb == Verb::Write || verb == Verb::Export || verb == Verb::Import; }

// What a verb needs that the command line does not give.
std::optional<MessageId> missingArgument(const CommandLineArgs& args)
{
    // The first missing item is reported, in this order: `kd72 read` with neither option reports
    // the missing port.
    switch (args.verb) {
    case Verb::Read:
    case Verb::Write:
        if (args.port.empty())
            return IdPortMissing;
        if (args.file.empty())
            return args.verb == Verb::Read ? IdOutputMissing : IdInputMissing;
        break;
    case Verb::Export:
        if (args.file.empty())
            return IdInputMissing;
        if (args.output.empty())
            return IdCsvOutputMissing;
        break;
    case Verb::Import:
        if (args.file.empty())
            return IdCsvFileMissing;
        if (args.output.empty())
            return IdOutputMissing;
        break;
    case Verb::Pack:
        if (args.file.empty())
            return IdPackFileMissing;
        break;
    case Verb::Sim:
    case Verb::Ports:
        break;
    }
    return std::nullopt;
}

}  // namespace

bool isCommandLineVerb(std::string_view word)
{
    return std::any_of(Verbs.begin(), Verbs.end(), [word](const VerbName& v) { return v.name == word; });
}

std::variant<CommandLineArgs, UsageError> parseCommandLine(const std::vector<std::string>& args)
{
    // The verb must be argv[1]; options placed before it give IdNoVerb.
    if (args.size() < 2 || !isCommandLineVerb(args[1]))
        return UsageError{{IdNoVerb}};
    CommandLineArgs parsed;
    // The search always finds an entry, because isCommandLineVerb has just accepted args[1].
    parsed.verb = std::find_if(Verbs.begin(), Verbs.end(), [&](const VerbName& v) { return v.name == args[1]; })->verb;

    // An option given twice is refused rather than the last one silently winning.
    std::set<std::string_view> given;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& word = args[i];
        // A lone "-" is not an option: it is a file name meaning standard input or output.
        if (word.starts_with("-") && word != "-") {
            // `given` holds views into `args`, which outlive the loop. A repeat is detected on the
            // exact word, so `-o` given twice is refused.
            if (!given.insert(word).second)
                return UsageError{{IdOptionRepeated, {word}}};
            // The next word becomes the value even if it starts with "-": `-o --fast` sets the
            // output to "--fast".
            const bool withValue = takesValue(word) && i + 1 < args.size();
            const std::string* value = withValue ? &args[++i] : nullptr;
            if (auto error = takeOption(parsed, word, value))
                return UsageError{std::move(*error)};
        } else if (takesInputFile(parsed.verb) && parsed.file.empty()) {
            parsed.file = word;
        } else {
            return UsageError{{IdUnexpectedArgument, {word}}};
        }
    }
    // Missing arguments are checked only after every word has been taken, so options may come in
    // any order.
    if (auto missing = missingArgument(parsed))
        return UsageError{{*missing}};
    return parsed;
}

}  // namespace kd72
