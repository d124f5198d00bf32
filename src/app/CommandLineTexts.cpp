#include "app/CommandLineTexts.h"

#include "locale/LanguagePack.h"
#include "locale/PackIds.h"

namespace kd72 {

CommandLineTexts::CommandLineTexts(const std::string& programDir, int language)
{
    const auto pack = LanguagePack::load(programDir, packNameAtStart(language >= 1 && language <= 3 ? language : 1));
    if (!pack) return;
    messages_ = MessageTexts(*pack);
    const auto take = [&pack](std::string& target, int id) {
        if (std::string text = pack->text(id); !text.empty()) target = std::move(text);
    };
    take(notices_.NoticeTitle, IdNoticeTitle);
    take(notices_.PortFailText, IdPortFailText);
    take(notices_.TransferFailText, IdTransferFailText);
}

}  // namespace kd72
