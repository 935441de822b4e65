#pragma once
#include <cstdint>
#include <string_view>

// The program's own constants. Sources are UTF-8; the compiler stores them as GBK.
namespace app {

inline constexpr std::string_view kMainWindow = "MainWindow";
inline constexpr std::string_view kInstructionsWindow = "InstructionsWindow";
inline constexpr std::string_view kAddressEditBox = "编辑框EX1";

inline constexpr const char* kInputRejectedText = "请输入正确的附件ID~~~";
inline constexpr const char* kInputRejectedTitle = "提示";
inline constexpr unsigned kInputRejectedStyle = 0;

// Shorter contents cannot be a forum attachment address.
inline constexpr std::int32_t kMinimumContentLength = 49;
inline constexpr std::string_view kAttachmentDelimiter = "aid=";
inline constexpr std::string_view kAddressScheme = "http://";
inline constexpr std::string_view kDownloadPath = "/Home/Ajax/download?id=";

inline constexpr std::size_t kWideBufferUnits = 1024;

} // namespace app
