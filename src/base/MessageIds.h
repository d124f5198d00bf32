#pragma once

namespace kd72 {

// Numbers of the pack texts that messages are made of (see UserMessage).
// Every one has a built-in Simplified Chinese text (BuiltInTexts) and a text
// in each shipped pack.
enum MessageId : int {
    // Headlines of the command line.
    IdUsageError = 210,
    IdCannotReadChannelFile = 211,
    IdCannotSaveChannelFile = 212,
    IdTransferCancelled = 213,
    IdSimulatorFailed = 214,
    // Joins messages.
    IdMessageList = 215,
    // Files: reading and saving channel files and the settings file.
    IdFileProblem = 216,
    IdFileLineProblem = 217,
    IdFileIsFolder = 218,
    IdFileCannotOpen = 219,
    IdFileCannotRead = 220,
    IdFileTooLarge = 221,
    IdFileNotSaved = 222,
    IdNoFileInFolder = 223,
    IdNotCodePage936 = 224,
    IdControlCharacters = 225,
    IdLineTooLong = 226,
    IdUnencodableLine = 227,
    IdNotChannelFile = 228,
    IdNoLanguageLine = 229,
    IdNoLanguageDigit = 230,
    IdSavedUnderLanguage = 231,
    IdSavedWithoutLanguage = 232,
    IdLanguageSimplifiedChinese = 233,
    IdLanguageEnglish = 234,
    IdLanguageTraditionalChinese = 235,
    IdHeaderCutShort = 236,
    IdHeaderKeyProblem = 237,
    IdNotItemNumber = 238,
    IdItemOutsideList = 239,
    IdChannelLineCutShort = 240,
    IdChannelLineShortOfColumn = 241,
    // Serial ports.
    IdPortSystemReason = 242,
    IdPortNotPermitted = 243,
    IdPortBusy = 244,
    IdPortHeldByProcess = 245,
    IdPortHeldByLockFile = 246,
    IdNotSerialPort = 247,
    IdPortNotOpen = 248,
    IdDeviceDisconnected = 249,
    IdSimulatedCablePulled = 250,
    // Transfers: where one ended and why.
    IdTransferEndedAt = 251,
    IdStepPreparation = 252,
    IdStepPortReset = 253,
    IdStepHandshake = 254,
    IdStepAcknowledge = 255,
    IdStepBandLimits = 256,
    IdStepChannel = 257,
    IdStepSettings = 258,
    IdStepPassword = 259,
    IdCancelled = 260,
    IdDeviceFailed = 261,
    IdNoReply = 262,
    IdUnexpectedReply = 263,
    IdTwoWrongReplies = 264,
    IdNoUsableReply = 265,
    IdRadioNotIdentified = 266,
    IdNoBandLimits = 267,
    IdCannotDecodeRecord = 268,
    IdCannotBeWritten = 269,
    IdUnwritableChannel = 270,
    IdInternalError = 271,
    IdPortRefusedData = 272,
    // Command line usage.
    IdNoVerb = 273,
    IdUnknownOptionOrValue = 274,
    IdUnknownOption = 275,
    IdUnexpectedArgument = 276,
    IdLanguageDigitExpected = 277,
    IdPasswordDigitsExpected = 278,
    IdPortMissing = 279,
    IdOutputMissing = 280,
    IdInputMissing = 281,
};

}  // namespace kd72
