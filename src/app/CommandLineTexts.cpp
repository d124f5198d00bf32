#include "app/CommandLineTexts.h"

#include <algorithm>
#include <array>

#include "locale/PackIds.h"

namespace kd72 {

namespace {

struct BuiltInText {
    int id;
    std::array<const char*, 3> texts;  // Simplified Chinese, English, Traditional Chinese
};

constexpr std::array<BuiltInText, 5> BuiltInTexts = {{
    {IdUsageError, {"用法错误", "Usage error", "用法錯誤"}},
    {IdFileUnreadable, {"无法读取信道文件", "Cannot read the channel file", "無法讀取頻道檔案"}},
    {IdFileNotSaved, {"无法保存信道文件", "Cannot save the channel file", "無法儲存頻道檔案"}},
    {IdTransferCancelled, {"传输已取消", "Transfer cancelled", "傳輸已取消"}},
    {IdSimulatorFailed, {"无法启动模拟对讲机", "Cannot start the simulated radio", "無法啟動模擬對講機"}},
}};

// Notices in English and Traditional Chinese for when their pack is missing.
NoticeTexts builtInNotices(int language)
{
    NoticeTexts notices = NoticeTexts::builtIn();
    if (language == 2) {
        notices.PortFailText = "The selected port cannot be opened; check the cable and the port setting.";
        notices.TransferFailText = "Communication with the radio failed; check the connection and try again.";
    } else if (language == 3) {
        notices.PortFailText = "無法打開所選的通訊埠，請檢查編程線和埠設定。";
        notices.TransferFailText = "與對講機通訊失敗，請檢查連接後重試。";
    }
    return notices;
}

}  // namespace

CommandLineTexts::CommandLineTexts(const std::string& programDir, int language)
    : language_(language >= 1 && language <= 3 ? language : 1),
      pack_(LanguagePack::load(programDir, packNameAtStart(language_))),
      notices_(builtInNotices(language_))
{
    if (!pack_) return;
    const auto take = [this](std::string& target, int id) {
        if (std::string text = pack_->text(id); !text.empty()) target = std::move(text);
    };
    take(notices_.NoticeTitle, IdNoticeTitle);
    take(notices_.PortFailText, IdPortFailText);
    take(notices_.TransferFailText, IdTransferFailText);
}

std::string CommandLineTexts::text(int id) const
{
    if (pack_) {
        if (std::string text = pack_->text(id); !text.empty()) return text;
    }
    const auto found = std::find_if(BuiltInTexts.begin(), BuiltInTexts.end(),
                                    [id](const BuiltInText& t) { return t.id == id; });
    return found == BuiltInTexts.end() ? std::string() : found->texts[static_cast<std::size_t>(language_ - 1)];
}

}  // namespace kd72
