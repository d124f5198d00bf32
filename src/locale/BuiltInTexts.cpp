/*
 * Holds a fixed table of Simplified Chinese message texts, each keyed by a message id, and two
 * ways to reach it: builtInTexts() hands out the whole table, and builtInText() finds the one text
 * for an id. Placeholders such as %1 and %2 stand for a message's arguments in order; some texts
 * carry several, and "%1：%2"-style entries only join other messages. Nothing here fills them in.
 * Every string lives in static storage, so the views returned stay valid for the whole program.
 */
#include "locale/BuiltInTexts.h"

#include <algorithm>

#include "base/MessageIds.h"
#include "locale/PackIds.h"

namespace kd72 {

namespace {

// Order does not matter for lookup, but the ids should be unique: builtInText() stops at the first
// entry with a matching id, so a later duplicate would never be returned. The table is constexpr,
// so adding an entry needs only a new line here with an id from MessageIds.h or PackIds.h.
constexpr BuiltInText Texts[] = {
    {IdFastTransfer, "快速传输"},
    {IdCancelTransfer, "取消"},
    {IdFileErrorTitle, "文件错误"},
    {IdUsageError, "用法错误"},
    {IdCannotReadChannelFile, "无法读取信道文件"},
    {IdCannotSaveChannelFile, "无法保存信道文件"},
    {IdTransferCancelled, "传输已取消"},
    {IdSimulatorFailed, "无法启动模拟对讲机"},
    {IdMessageList, "%1；%2"},
    {IdFileProblem, "“%1”：%2"},
    {IdFileLineProblem, "“%1”第 %2 行：%3"},
    {IdFileIsFolder, "“%1”是文件夹，不是文件。"},
    {IdFileCannotOpen, "无法打开“%1”：%2。"},
    {IdFileCannotRead, "无法读取“%1”。"},
    {IdFileTooLarge, "“%1”太大（超过 %2 KB），不是本程序的文件。"},
    {IdFileNotSaved, "无法保存“%1”：%2。原有的同名文件保持不变。"},
    {IdNoFileInFolder, "无法在其文件夹中创建文件（%1）"},
    {IdNotCodePage936, "含有不是代码页 936 文本的字节，不是本程序的文本文件。"},
    {IdControlCharacters, "含有控制字符，不是本程序的文本文件。"},
    {IdLineTooLong, "该行超过 %1 个字符，不是本程序的文本文件。"},
    {IdUnencodableLine, "未保存“%1”：第 %2 行含有代码页 936 无法存储的字符。"},
    {IdNotChannelFile, "第一行不是“%1”，这不是 KD72 信道文件。"},
    {IdNoLanguageLine, "文件在语言行之前就结束了，文件不完整。"},
    {IdNoLanguageDigit, "“Language ”之后没有 0 到 3 的显示语言数字。"},
    {IdSavedUnderLanguage, "该文件是在%1显示语言下保存的，只能在该语言下打开（选项 > Language）。"},
    {IdSavedWithoutLanguage, "该文件是在未选择显示语言时保存的，只能在未选择语言时打开（选项 > Language）。"},
    {IdLanguageSimplifiedChinese, "简体中文"},
    {IdLanguageEnglish, "英文"},
    {IdLanguageTraditionalChinese, "繁体中文"},
    {IdHeaderCutShort, "文件在第 %1 行就结束了，而文件头共有 %2 行，文件不完整。"},
    {IdHeaderKeyProblem, "（%1）%2"},
    {IdNotItemNumber, "“%1”不是选项序号。"},
    {IdItemOutsideList, "选项序号 %1 超出了 %2 项的列表。"},
    {IdChannelLineCutShort, "信道行不完整。"},
    {IdChannelLineShortOfColumn, "信道行在第 %1 列之前就结束了。"},
    {IdPortSystemReason, "%1：%2"},
    {IdPortNotPermitted, "%1：%2（用户必须属于 dialout 组：sudo usermod -aG dialout $USER，然后重新登录）"},
    {IdPortBusy, "%1：%2（被其他程序占用）"},
    {IdPortHeldByProcess, "%1：被其他程序占用（进程 %2）"},
    {IdPortHeldByLockFile, "%1：被其他程序占用（锁文件 %2）"},
    {IdNotSerialPort, "%1：不是串口（%2）"},
    {IdPortNotOpen, "%1：端口未打开"},
    {IdDeviceDisconnected, "%1：设备已断开"},
    {IdSimulatedCablePulled, "模拟编程线已拔出"},
    {IdTransferEndedAt, "%1：%2"},
    {IdStepPreparation, "写入前检查"},
    {IdStepPortReset, "端口复位"},
    {IdStepHandshake, "握手"},
    {IdStepAcknowledge, "确认应答"},
    {IdStepBandLimits, "频段范围"},
    {IdStepChannel, "信道 %1"},
    {IdStepSettings, "功能设置"},
    {IdStepPassword, "密码"},
    {IdCancelled, "已由用户取消"},
    {IdDeviceFailed, "设备故障：%1"},
    {IdNoReply, "没有应答"},
    {IdUnexpectedReply, "意外的应答 %1"},
    {IdTwoWrongReplies, "两次错误应答，最后一次：%1"},
    {IdNoUsableReply, "请求 %1 次后仍没有可用的应答"},
    {IdRadioNotIdentified, "对讲机没有应答识别请求"},
    {IdNoBandLimits, "对讲机中没有频段范围"},
    {IdCannotDecodeRecord, "无法理解对讲机的应答（%1）"},
    {IdCannotBeWritten, "无法写入：%1"},
    {IdUnwritableChannel, "信道 %1（第 %2 列：“%3”）"},
    {IdInternalError, "程序内部错误：%1"},
    {IdPortRefusedData, "端口不接受数据"},
    {IdNoVerb, "缺少命令：read、write 或 sim"},
    {IdUnknownOptionOrValue, "未知选项或缺少值：%1"},
    {IdUnknownOption, "未知选项：%1"},
    {IdUnexpectedArgument, "多余的参数：%1"},
    {IdLanguageDigitExpected, "--lang 只能是 0、1、2 或 3"},
    {IdPasswordDigitsExpected, "--password 需要六位数字"},
    {IdPortMissing, "缺少 --port"},
    {IdOutputMissing, "缺少 -o OUT.r40"},
    {IdInputMissing, "缺少信道文件"},
    {IdReadFailedNothingChanged, "读频未完成，程序中的数据都没有改变。"},
    {IdReadCancelledNothingChanged, "读频已被用户取消，程序中的数据都没有改变。"},
    {IdWriteFailed, "写频未完成，对讲机中可能只有部分新数据。请检查连接后重新写频。"},
    {IdWriteCancelled, "写频已被用户取消，对讲机中可能只有部分新数据。"},
    {IdWriteRefused, "有信道无法写入，没有向对讲机发送任何数据。"},
    {IdVerifyFoundDifferences, "写入后读回校验，以下数据与写入的不同："},
    {IdStepVerify, "写入后校验"},
    {IdStepInVerify, "写入后校验，%1"},
    {IdRecordsDiffer, "%1 项读回的数据与写入的不同"},
    {IdOutOfBandQuestion, "以下频率超出当前频段 %1。仍要写入对讲机吗？"},
    {IdOutOfBandWarning, "以下频率超出当前频段 %1："},
    {IdOutOfBandRx, "信道 %1：接收频率 %2"},
    {IdOutOfBandTx, "信道 %1：发射频率 %2"},
    {IdStrictRefusal, "因为 --strict，没有写入。"},
    {IdReadSummary, "已读出 %1 个信道，用时 %2 秒"},
    {IdWriteSummary, "已写入，用时 %1 秒"},
    {IdWriteVerifiedSummary, "已写入并校验无误，用时 %1 秒"},
    {IdNoDisplay, "窗口需要图形显示：%1。kd72 read、kd72 write 和 kd72 sim 不需要窗口（见 kd72 --help）。"},
    {IdDisplayNotSet, "没有设置 DISPLAY 或 WAYLAND_DISPLAY"},
    {IdDisplayUnreachable, "无法连接图形显示 %1"},
    {IdVerifyAfterWrite, "写入后校验"},
    {IdVerifyIncomplete, "写频已完成，但读回校验未完成，无法确认对讲机中的数据。"},
};

}  // namespace

// The span views the static array itself, so callers may keep it for the life of the program and
// see every entry in table order.
std::span<const BuiltInText> builtInTexts() { return Texts; }

// A linear scan over the table, which is cheap at this size; it is called once per text wanted.
std::string_view builtInText(int id)
{
    const auto found =
        std::find_if(std::begin(Texts), std::end(Texts), [id](const BuiltInText& t) { return t.id == id; });
    // An id with no entry gives an empty view, which callers can test with empty(); a found text
    // points into the static table and never dangles.
    return found == std::end(Texts) ? std::string_view() : found->text;
}

}  // namespace kd72
