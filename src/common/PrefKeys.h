#pragma once
// Every key of the saved progress, named once; the truck keys append the truck number.
#include <string>
#include <vector>

#include "platform/prefs/Prefs.h"

struct PrefKeys {
    static constexpr const char* LevelsUnlocked = "LevelsUnlocked";
    static constexpr const char* selectedLevel = "selectedLevel";
    static constexpr const char* selectedTheme = "selectedTheme";
    static constexpr const char* DiffLevel = "DiffLevel";
    static constexpr const char* SelectedCar = "SelectedCar";
    static constexpr const char* selectedPart = "selectedPart";
    static constexpr const char* totalcoins = "totalcoins";
    static constexpr const char* coins = "coins";
    static constexpr const char* GoTOMenu = "GoTOMenu";
    static constexpr const char* firstTime = "firstTime";
    static constexpr const char* firstTimeUpCar = "firstTimeUpCar";
    static constexpr const char* sessioncount = "sessioncount";
    static constexpr const char* Rateclick = "Rateclick";

    // "CarStatus" followed by the truck number in decimal: 1 when the truck is owned.
    static std::string CarStatus(int truck);
    // "CarupgareStatus" followed by the truck number: 1 when its upgrade is bought. sic: saved key
    static std::string CarupgareStatus(int truck);

    // The counters the game adds to, each with the values a sound save holds.
    static const std::vector<gh::PrefRange>& counters();
};
