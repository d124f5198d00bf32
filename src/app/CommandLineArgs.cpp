#include "app/CommandLineArgs.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace kd72 {

namespace {

using Verb = CommandLineArgs::Verb;

struct VerbName {
    std::string_view name;
    Verb verb;
};

constexpr std::array<VerbName, 3> Verbs = {{{"read", Verb::Read}, {"write", Verb::Write}, {"sim", Verb::Sim}}};

bool isSixDigits(std::string_view text)
{
    return text.size() == 6 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> languageDigit(std::string_view text)
{
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 3) return std::nullopt;
    return value;
}

// Applies one option; returns an error text, empty when it was taken.
std::string takeOption(CommandLineArgs& args, std::string_view option, const std::string* value)
{
    const bool transfer = args.verb != Verb::Sim;
    if (option == "--single-head") {
        args.singleHead = true;
    } else if (option == "--fast" && transfer) {
        args.fast = true;
    } else if (option == "--pace" && !transfer) {
        args.pace = true;
    } else if (!value) {
        return "unknown option or missing value: " + std::string(option);
    } else if (option == "--port" && transfer) {
        args.port = *value;
    } else if (option == "--lang" && args.verb == Verb::Read) {
        args.language = languageDigit(*value);
        if (!args.language) return "--lang takes 0, 1, 2 or 3";
    } else if (option == "-o" && args.verb == Verb::Read) {
        args.file = *value;
    } else if (option == "--password" && args.verb == Verb::Write) {
        if (!isSixDigits(*value)) return "--password takes six digits";
        args.password = *value;
    } else if (option == "--image" && !transfer) {
        args.image = *value;
    } else {
        return "unknown option: " + std::string(option);
    }
    return {};
}

bool takesValue(std::string_view option)
{
    return option == "--port" || option == "--lang" || option == "-o" || option == "--password" ||
           option == "--image";
}

}  // namespace

bool isCommandLineVerb(std::string_view word)
{
    return std::any_of(Verbs.begin(), Verbs.end(), [word](const VerbName& v) { return v.name == word; });
}

std::variant<CommandLineArgs, UsageError> parseCommandLine(const std::vector<std::string>& args)
{
    if (args.size() < 2 || !isCommandLineVerb(args[1])) return UsageError{"no verb: read, write or sim"};
    CommandLineArgs parsed;
    parsed.verb = std::find_if(Verbs.begin(), Verbs.end(), [&](const VerbName& v) { return v.name == args[1]; })->verb;

    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word.starts_with("-")) {
            const bool withValue = takesValue(word) && i + 1 < args.size();
            const std::string* value = withValue ? &args[++i] : nullptr;
            if (std::string error = takeOption(parsed, word, value); !error.empty()) return UsageError{error};
        } else if (parsed.verb == Verb::Write && parsed.file.empty()) {
            parsed.file = word;
        } else {
            return UsageError{"unexpected argument: " + word};
        }
    }
    if (parsed.verb != Verb::Sim && parsed.port.empty()) return UsageError{"--port is missing"};
    if (parsed.verb != Verb::Sim && parsed.file.empty())
        return UsageError{parsed.verb == Verb::Read ? "-o OUT.r40 is missing" : "the channel file is missing"};
    return parsed;
}

}  // namespace kd72
