#include "locale/NoticeTexts.h"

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

}  // namespace kd72
