#pragma once
// Values of the "Anim" parameter every zombie's animator is driven by.

struct ZombieAnim {
    static constexpr const char* Param = "Anim";
    static constexpr int Moving = 0;
    static constexpr int Attacking = 1;
    static constexpr int Down = 2;
    static constexpr int Running = 3;
};
