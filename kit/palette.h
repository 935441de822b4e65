#pragma once
#include <windows.h>

// The kit's colours: a calm blue accent on slate neutrals.
namespace kit::palette {

inline constexpr COLORREF kLightBody = RGB(0xF4, 0xF6, 0xFA);
inline constexpr COLORREF kLightHeaderTop = RGB(0x1E, 0x40, 0xAF);
inline constexpr COLORREF kLightHeaderBottom = RGB(0x25, 0x63, 0xEB);
inline constexpr COLORREF kDarkBody = RGB(0x1E, 0x29, 0x3B);
inline constexpr COLORREF kDarkHeaderTop = RGB(0x0F, 0x17, 0x2A);
inline constexpr COLORREF kDarkHeaderBottom = RGB(0x1E, 0x3A, 0x8A);
inline constexpr COLORREF kHeaderRule = RGB(0x60, 0xA5, 0xFA);
inline constexpr COLORREF kTitleText = RGB(0xFF, 0xFF, 0xFF);

inline constexpr COLORREF kText = RGB(0x1E, 0x29, 0x3B);
inline constexpr COLORREF kFieldBackground = RGB(0xFF, 0xFF, 0xFF);
inline constexpr COLORREF kFieldBorder = RGB(0xCB, 0xD5, 0xE1);
inline constexpr COLORREF kFieldBorderHover = RGB(0x94, 0xA3, 0xB8);
inline constexpr COLORREF kFieldBorderFocused = RGB(0x25, 0x63, 0xEB);

inline constexpr COLORREF kPrimaryNormal = RGB(0x25, 0x63, 0xEB);
inline constexpr COLORREF kPrimaryHover = RGB(0x3B, 0x82, 0xF6);
inline constexpr COLORREF kPrimaryPressed = RGB(0x1E, 0x40, 0xAF);
inline constexpr COLORREF kPrimaryText = RGB(0xFF, 0xFF, 0xFF);

inline constexpr COLORREF kSecondaryNormal = RGB(0xFF, 0xFF, 0xFF);
inline constexpr COLORREF kSecondaryHover = RGB(0xEF, 0xF6, 0xFF);
inline constexpr COLORREF kSecondaryPressed = RGB(0xDB, 0xEA, 0xFE);
inline constexpr COLORREF kSecondaryBorder = RGB(0x25, 0x63, 0xEB);
inline constexpr COLORREF kSecondaryText = RGB(0x1D, 0x4E, 0xD8);

} // namespace kit::palette
