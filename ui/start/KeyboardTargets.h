#pragma once

#include <array>

/// A field of the start screen's cards that the on-screen keyboard can type into.
struct KeyboardTarget {
    const char* key; ///< The value of `Config::menuButtonClick` that chooses it.
    const char* field;
    const char* handler;
};

inline constexpr std::array<KeyboardTarget, 5> keyboardTargets{{
    {"regEmail_but", "cardReg/username", "regEmail_butClick"},
    {"regPassword_but", "cardReg/password", "regPassword_butClick"},
    {"regPasswordConfirm_but", "cardReg/repassword", "regPasswordConfirm_butClick"},
    {"loginEmail_but", "cardLogin/username", "loginEmail_butClick"},
    {"loginPassword_but", "cardLogin/password", "loginPassword_butClick"},
}};
