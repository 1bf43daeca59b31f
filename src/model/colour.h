// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A colour as the game stores it: an explicit #RRGGBB value, or one of the
// desktop's colour roles, which follow the user's colour scheme.
struct Colour
{
    enum class Role : std::uint8_t { Rgb, WindowText, ButtonFace };

    Role role = Role::Rgb;
    std::uint32_t rgb = 0; // 0xRRGGBB; used when role is Rgb

    static constexpr Colour fromRgb(std::uint32_t value) { return {Role::Rgb, value & 0xFFFFFFu}; }
    static constexpr Colour windowText() { return {Role::WindowText, 0}; }
    static constexpr Colour buttonFace() { return {Role::ButtonFace, 0}; }

    bool operator==(const Colour &) const = default;
};
