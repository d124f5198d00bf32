// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace kd72 {

// Numbers of the pack texts the core applies itself; the window looks up the
// rest (menus, labels, buttons) by number as well.
enum PackId : int {
    IdTextOff = 34,
    IdTextOn = 35,
    IdTextHigh = 36,
    IdTextLow = 37,
    IdTimeOutUnit = 48,  // "分钟": time-out items "1分钟" to "7分钟"
    IdNoticeTitle = 58,
    IdPortFailText = 59,
    IdTransferFailText = 60,
    IdConfirmTitle = 62,
    IdConfirmText = 64,
    IdTextWide = 74,
    IdTextNarrow = 75,
    IdTextComp = 78,
    IdTextScrambler = 79,
    IdBand1 = 88,  // band select item 1
    IdBand2 = 89,  // band select item 0
    // Texts this program adds.
    IdFastTransfer = 200,
    IdCancelTransfer = 201,
    IdFileErrorTitle = 202,
    IdVerifyAfterWrite = 319,
    // Editing: the Edit menu's entries and the buttons of its questions.
    IdMenuUndo = 385,
    IdMenuRedo = 386,
    IdMenuCopyChannels = 387,
    IdMenuPasteChannels = 388,
    IdMenuInsertChannel = 381,
    IdMenuRemoveChannel = 382,
    IdButtonSave = 389,
    IdButtonDiscard = 390,
    IdButtonReplace = 391,
    IdButtonCancel = 392,
    IdPackWordsTitle = 409,  // title of the box that names the pack words not used
    // File menu: channels in and out.
    IdMenuImportCsv = 430,
    IdMenuExportCsv = 431,
    IdMenuPrint = 432,
    IdMenuExportPdf = 433,
    // The CSV import dialog.
    IdRenumberImport = 434,
    IdImportUsableLines = 435,
    // The printed channel sheet.
    IdSheetPage = 436,              // "Page %1 of %2"
    IdSheetOptions = 437,           // heading of the function options
    IdCsvReady = 438,               // "%1 channels ... replace the channel table"
    IdMenuChooseDevice = 488,       // port submenu: choose the device of the COM port
    IdButtonUseAdapter = 493,       // port failure: use the one USB adapter offered
    IdButtonChoose = 498,           // the device choice: take the port selected
    IdButtonRecover = 616,          // button: recover the unsaved channels
    IdButtonDiscardRecovery = 617,  // button: throw the unsaved channels away
};

// The header texts of the channel table's columns 0 to 10.
inline constexpr std::array<int, 11> columnHeaderIds{25, 26, 27, 28, 29, 30, 73, 31, 32, 76, 77};

}  // namespace kd72
