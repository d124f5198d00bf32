// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/CsvTones.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/AsciiCase.h"
#include "base/MessageIds.h"
#include "base/NumberText.h"
#include "codec/ToneList.h"
#include "table/Vocabulary.h"

namespace kd72 {

namespace {

// One squelch tone as the CSV columns see it.
struct Squelch {
    // Kind None means no squelch in that direction; code and polarity then stay unused.
    enum Kind { None, Ctcss, Dcs };
    Kind kind = None;
    std::string code;     // CTCSS "88.5" or the DCS digits "023"
    char polarity = 'N';  // DCS: N normal, R reversed

    bool operator==(const Squelch&) const = default;
};

// The tone list writes a reversed DCS code with "I" (inverted).
constexpr char ListNormal = 'N';
constexpr char ListInverted = 'I';
constexpr char CsvNormal = 'N';
constexpr char CsvReversed = 'R';

// An empty cell or the Off word means no squelch; text that is not in the tone list gives nullopt.
// Positions below FirstDcsNormal are CTCSS. The rest are read as "D", three digits and a list
// letter, the form cellOfSquelch writes, for example "D023I" giving code "023" and polarity R.
std::optional<Squelch> squelchOfCell(std::string_view cell, const Vocabulary& words)
{
    if (cell.empty() || cell == words.TextOff)
        return Squelch{};
    const std::optional<int> position = tonePosition(cell);
    if (!position)
        return std::nullopt;
    if (*position < FirstDcsNormal)
        return Squelch{Squelch::Ctcss, std::string(cell), CsvNormal};
    return Squelch{Squelch::Dcs, std::string(cell.substr(1, 3)), cell[4] == ListInverted ? CsvReversed : CsvNormal};
}

// The inverse of squelchOfCell: R becomes the list's "I", so code "023" with R gives "D023I", and
// None gives the Off word.
std::string cellOfSquelch(const Squelch& squelch, const Vocabulary& words)
{
    switch (squelch.kind) {
    case Squelch::Ctcss:
        return squelch.code;
    case Squelch::Dcs:
        return "D" + squelch.code + (squelch.polarity == CsvReversed ? ListInverted : ListNormal);
    case Squelch::None:
        break;
    }
    return words.TextOff;
}

// The cross modes: what goes out before the arrow, what is listened for after it.
struct CrossMode {
    std::string_view name;
    Squelch::Kind tx;
    Squelch::Kind rx;
};
// clang-format off
constexpr std::array<CrossMode, 7> CrossModes = {{
    {"Tone->Tone", Squelch::Ctcss, Squelch::Ctcss},
    {"Tone->DTCS", Squelch::Ctcss, Squelch::Dcs},
    {"DTCS->Tone", Squelch::Dcs,   Squelch::Ctcss},
    {"DTCS->",     Squelch::Dcs,   Squelch::None},
    {"->Tone",     Squelch::None,  Squelch::Ctcss},
    {"->DTCS",     Squelch::None,  Squelch::Dcs},
    {"DTCS->DTCS", Squelch::Dcs,   Squelch::Dcs},
}};
// clang-format on

constexpr std::string_view ToneModes = "Tone, TSQL, DTCS, TSQL-R, DTCS-R, Cross";

// The cross mode names joined by ", ", for the message when CrossMode is not one of them.
std::string crossModeNames()
{
    std::string names;
    for (const CrossMode& mode : CrossModes)
        names += (names.empty() ? "" : ", ") + std::string(mode.name);
    return names;
}

// Maps the two directions to one Tone mode. Both None leaves every field empty. For two DCS codes
// that are the same, polarities are tx then rx, so normal out and reversed in gives "NR". Every
// remaining pair of kinds has a CrossModes entry, so the find_if below always finds one.
CsvToneFields exported(const Squelch& rx, const Squelch& tx)
{
    CsvToneFields fields;
    const auto polarities = [](char txPolarity, char rxPolarity) { return std::string{txPolarity, rxPolarity}; };
    if (rx.kind == Squelch::None && tx.kind == Squelch::None)
        return fields;
    if (rx.kind == Squelch::None && tx.kind == Squelch::Ctcss) {
        fields.tone = "Tone";
        fields.rToneFreq = tx.code;
    } else if (rx.kind == Squelch::Ctcss && tx == rx) {
        fields.tone = "TSQL";
        fields.cToneFreq = rx.code;
    } else if (rx.kind == Squelch::Dcs && tx.kind == Squelch::Dcs && tx.code == rx.code) {
        fields.tone = "DTCS";
        fields.dtcsCode = rx.code;
        fields.dtcsPolarity = polarities(tx.polarity, rx.polarity);
    } else if (rx.kind == Squelch::Ctcss && tx.kind == Squelch::None) {
        fields.tone = "TSQL-R";
        fields.cToneFreq = rx.code;
    } else if (rx.kind == Squelch::Dcs && tx.kind == Squelch::None) {
        fields.tone = "DTCS-R";
        fields.dtcsCode = rx.code;
        fields.dtcsPolarity = polarities(CsvNormal, rx.polarity);
    } else {
        fields.tone = "Cross";
        const auto mode = std::find_if(CrossModes.begin(), CrossModes.end(),
                                       [&](const CrossMode& m) { return m.tx == tx.kind && m.rx == rx.kind; });
        fields.crossMode = std::string(mode->name);
        if (tx.kind == Squelch::Ctcss)
            fields.rToneFreq = tx.code;
        if (tx.kind == Squelch::Dcs)
            fields.dtcsCode = tx.code;
        if (rx.kind == Squelch::Ctcss)
            fields.cToneFreq = rx.code;
        if (rx.kind == Squelch::Dcs)
            fields.rxDtcsCode = rx.code;
        // In a cross mode, a side that is not DCS still gets an 'N', so DtcsPolarity always holds
        // two letters.
        fields.dtcsPolarity = polarities(tx.kind == Squelch::Dcs ? tx.polarity : CsvNormal,
                                         rx.kind == Squelch::Dcs ? rx.polarity : CsvNormal);
    }
    return fields;
}

using Read = std::variant<Squelch, CsvFieldProblem>;

// A CTCSS tone of the tone list, whatever the number of decimals it is written with.
Read ctcss(std::string_view text, CsvColumn column)
{
    // Tones are compared as numbers against each CTCSS entry of the list, so "88.50" finds "88.5".
    // The list's own spelling is what is kept.
    if (text.empty())
        return CsvFieldProblem{column, {IdCsvEmpty}};
    if (const std::optional<double> value = tryReadNumber(text)) {
        for (int position = 1; position < FirstDcsNormal; ++position)
            if (tryReadNumber(toneText(position)) == value)
                return Squelch{Squelch::Ctcss, std::string(toneText(position)), CsvNormal};
    }
    return CsvFieldProblem{column, {IdCsvNoSuchCtcss}};
}

// The polarity letter at `index` (0 transmit, 1 receive) of DtcsPolarity.
std::optional<char> polarityAt(std::string_view polarities, std::size_t index)
{
    // Needs exactly two letters; each one is N or R in either case.
    if (polarities.size() != 2)
        return std::nullopt;
    const char letter = asciiLower(polarities[index]);
    if (letter == asciiLower(CsvNormal))
        return CsvNormal;
    if (letter == asciiLower(CsvReversed))
        return CsvReversed;
    return std::nullopt;
}

// A DCS code of the tone list: one to three digits, the leading zeros optional.
Read dcs(std::string_view digits, CsvColumn column, const CsvToneFields& fields, std::size_t polarityIndex)
{
    // Polarity is checked before the digits. Short codes are padded: "23" becomes "023". The code
    // must then exist in the list in its normal form. Non-digits or more than three digits give
    // NoSuchDcs.
    if (digits.empty())
        return CsvFieldProblem{column, {IdCsvEmpty}};
    const auto polarity = polarityAt(fields.dtcsPolarity, polarityIndex);
    if (!polarity)
        return CsvFieldProblem{CsvColumn::DtcsPolarity, {IdCsvNotOneOf, {"NN, NR, RN, RR"}}};
    const bool wellFormed =
        digits.size() <= 3 && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    const std::string code = std::string(3 - std::min<std::size_t>(digits.size(), 3), '0') + std::string(digits);
    if (!wellFormed || !tonePosition("D" + code + ListNormal))
        return CsvFieldProblem{column, {IdCsvNoSuchDcs}};
    return Squelch{Squelch::Dcs, code, *polarity};
}

constexpr std::size_t TxPolarity = 0;
constexpr std::size_t RxPolarity = 1;

// The squelch of one direction of a cross mode.
Read crossSide(Squelch::Kind kind, bool transmit, const CsvToneFields& fields)
{
    // Transmit reads rToneFreq or DtcsCode; receive reads cToneFreq or RxDtcsCode. A side of kind
    // None has no squelch.
    switch (kind) {
    case Squelch::Ctcss:
        return transmit ? ctcss(fields.rToneFreq, CsvColumn::RToneFreq) : ctcss(fields.cToneFreq, CsvColumn::CToneFreq);
    case Squelch::Dcs:
        return transmit ? dcs(fields.dtcsCode, CsvColumn::DtcsCode, fields, TxPolarity)
                        : dcs(fields.rxDtcsCode, CsvColumn::RxDtcsCode, fields, RxPolarity);
    case Squelch::None:
        break;
    }
    return Squelch{};
}

// Receive and transmit squelch of the tone columns.
std::variant<std::pair<Read, Read>, CsvFieldProblem> squelches(const CsvToneFields& f)
{
    // The pair is (receive, transmit). An empty Tone means no squelch in either direction,
    // whatever the other columns hold. Mode names ignore case. A bad code is kept inside the pair,
    // for toneCells to report; a bad mode is returned at once.
    const std::string_view tone = f.tone;
    if (tone.empty())
        return std::pair<Read, Read>{Squelch{}, Squelch{}};
    if (equalsIgnoringAsciiCase(tone, "Tone"))
        return std::pair<Read, Read>{Squelch{}, ctcss(f.rToneFreq, CsvColumn::RToneFreq)};
    if (equalsIgnoringAsciiCase(tone, "TSQL")) {
        const Read both = ctcss(f.cToneFreq, CsvColumn::CToneFreq);
        return std::pair<Read, Read>{both, both};
    }
    // DTCS uses one code for both directions, each with its own polarity letter.
    if (equalsIgnoringAsciiCase(tone, "DTCS"))
        return std::pair<Read, Read>{dcs(f.dtcsCode, CsvColumn::DtcsCode, f, RxPolarity),
                                     dcs(f.dtcsCode, CsvColumn::DtcsCode, f, TxPolarity)};
    if (equalsIgnoringAsciiCase(tone, "TSQL-R"))
        return std::pair<Read, Read>{ctcss(f.cToneFreq, CsvColumn::CToneFreq), Squelch{}};
    if (equalsIgnoringAsciiCase(tone, "DTCS-R"))
        return std::pair<Read, Read>{dcs(f.dtcsCode, CsvColumn::DtcsCode, f, RxPolarity), Squelch{}};
    if (!equalsIgnoringAsciiCase(tone, "Cross"))
        return CsvFieldProblem{CsvColumn::Tone, {IdCsvNotOneOf, {std::string(ToneModes)}}};

    const auto mode = std::find_if(CrossModes.begin(), CrossModes.end(),
                                   [&](const CrossMode& m) { return equalsIgnoringAsciiCase(m.name, f.crossMode); });
    if (mode == CrossModes.end())
        return CsvFieldProblem{CsvColumn::CrossMode, {IdCsvNotOneOf, {crossModeNames()}}};
    return std::pair<Read, Read>{crossSide(mode->rx, false, f), crossSide(mode->tx, true, f)};
}

}  // namespace

// The receive cell is checked first, so its column is the one given when both cells are unknown.
std::variant<CsvToneFields, Column> csvToneFields(const ToneCells& cells, const Vocabulary& words)
{
    const std::optional<Squelch> rx = squelchOfCell(cells.rx, words);
    if (!rx)
        return ColRxTone;
    const std::optional<Squelch> tx = squelchOfCell(cells.tx, words);
    if (!tx)
        return ColTxTone;
    return exported(*rx, *tx);
}

std::variant<ToneCells, CsvFieldProblem> toneCells(const CsvToneFields& fields, const Vocabulary& words)
{
    auto read = squelches(fields);
    if (auto* problem = std::get_if<CsvFieldProblem>(&read))
        return std::move(*problem);
    auto& [rx, tx] = std::get<std::pair<Read, Read>>(read);
    // A receive problem is reported before a transmit one.
    for (Read* side : {&rx, &tx})
        if (auto* problem = std::get_if<CsvFieldProblem>(side))
            return std::move(*problem);
    return ToneCells{cellOfSquelch(std::get<Squelch>(rx), words), cellOfSquelch(std::get<Squelch>(tx), words)};
}

}  // namespace kd72
