#pragma once
// How the autopilot drives: its own habits, not the game's rules (those stay in the scene data).
namespace gh {

struct AutopilotSettings {
    float truckRadius = 1.6f;       // m of clearance the route keeps from obstacles
    float replanSeconds = 0.5f;     // a moving target's route is worked out again this often
    float scanSeconds = 0.25f;      // how often the level is looked over (targets, pop-ups)
    float lookAhead = 3.0f;         // m: a route corner nearer than this counts as passed
    float steerPerRadian = 2.0f;    // steering held per radian of heading error
    float cornerKmh = 30.0f;        // at most this fast through a sharp turn
    float closeMetres = 25.0f;      // nearer the target than this a sharp turn is taken slower
    float closeCornerKmh = 14.0f;
    float runPastSeconds = 1.0f;    // straight on from a target too near to turn onto
    float backOffSeconds = 2.5f;    // at most this long backing off after a hit,
    float backOffMetres = 10.0f;    // or until this far from the target, for a run-up to the next
    float pushSeconds = 0.5f;       // touching the target this long without a hit is pushing it
    float runUpMetres = 8.0f;       // a target this near but off to the side: straight on first
    float stuckSeconds = 1.2f;      // pushing this long below stuckKmh means stuck
    float stuckKmh = 3.0f;
    float reverseSeconds = 1.2f;    // backing out of a stuck spot
    float lowHealth = 0.4f;         // below this share of health a health carrier comes first
    float lyingDownFactor = 5.0f;   // a walker lying down counts as this much farther away
    float waitMetres = 9.0f;        // waiting for a walker to get up this far off, facing it
    float waitTurnThrottle = 0.4f;  // throttle while coming round to face it
};

}  // namespace gh
