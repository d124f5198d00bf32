// SPDX-License-Identifier: GPL-3.0-or-later

#include "locale/NoticeTexts.h"

#include "locale/LanguagePack.h"
#include "locale/PackIds.h"

namespace kd72 {

NoticeTexts NoticeTexts::builtIn()
{
    return {
        .NoticeTitle = "通信提示",
        .PortFailText = "无法打开所选的通信端口，请检查编程线和端口设置。",
        .TransferFailText = "与对讲机通信失败，请检查连接后重试。",
        .ConfirmTitle = "确认",
        .ConfirmText = "信道数据将被清除，是否继续？",
    };
}

// The result starts from builtIn, so any field whose pack text is absent keeps the built-in words.
NoticeTexts NoticeTexts::fromPack(const LanguagePack& pack)
{
    NoticeTexts notices = builtIn();
    // pack.text removes control characters other than the tab. A text made only of such characters
    // therefore comes back empty and is not taken.
    const auto take = [&pack](std::string& target, int id) {
        if (std::string text = pack.text(id); !text.empty())
            target = std::move(text);
    };
    take(notices.NoticeTitle, IdNoticeTitle);
    take(notices.PortFailText, IdPortFailText);
    take(notices.TransferFailText, IdTransferFailText);
    take(notices.ConfirmTitle, IdConfirmTitle);
    take(notices.ConfirmText, IdConfirmText);
    return notices;
}

}  // namespace kd72
