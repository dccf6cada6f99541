#pragma once
// How the autopilot drives: its own habits, not the game's rules (those stay in the scene data).
namespace gh {

struct AutopilotSettings {
    float truckRadius = 1.6f;       // m of clearance the route keeps from obstacles
    float replanSeconds = 0.5f;     // a moving target's route is worked out again this often
    float scanSeconds = 0.25f;      // how often the level is looked over (targets, pop-ups)
    float lookAhead = 3.0f;         // m: a route corner nearer than this counts as passed
    float steerPerRadian = 2.0f;    // steering held per radian of heading error
    float sharpTurnRadians = 3.14159265f / 5.0f;  // a heading error past this is a sharp turn,
    float cornerKmh = 30.0f;        // taken at most this fast,
    float cornerBrake = 0.6f;       // braking this hard above it
    float closeMetres = 25.0f;      // nearer the target than this a sharp turn is taken slower
    float closeCornerKmh = 14.0f;
    float runPastSeconds = 1.0f;    // straight on from a target too near to turn onto, or just hit
    float contactMetres = 3.5f;     // closer than this, centre to centre, the truck touches its target
    float pushSeconds = 0.5f;       // touching the target this long without a hit is pushing it
    float runUpMetres = 8.0f;       // a target this near but off to the side: straight on first
    float runUpRadians = 3.14159265f / 3.0f;  // off to the side: a heading error past this
    float runUpClearMetres = 6.0f;  // a wall nearer than this (from the middle): backing off instead
    float runOnKmh = 30.0f;         // running on, the throttle is held only below this
    float lookMetres = 20.0f;       // m ahead of the truck's middle it looks out for walls:
    float wallNormalY = 0.5f;       // what it meets there faces up less than this (not ground)
    float stuckSeconds = 1.2f;      // pushing this long below stuckKmh means stuck
    float stuckKmh = 3.0f;
    float attackedStuckSeconds = 0.35f;  // the same while zombies attack: a slow truck is hurt
    float reverseSeconds = 1.2f;    // backing out of a stuck spot
    // Moving less than stallMetres in stallSeconds while meaning to drive is a stall however
    // the controls rock it (nose to a wall it keeps coming back to, a prop, a zombie on the
    // bumper): a breakOutSeconds reverse, and the target it was after left for avoidSeconds.
    float stallSeconds = 5.0f;
    float stallMetres = 4.0f;
    // Within stallMetres this long is a stall even while it waits for a walker to rise: a walker
    // the truck leans on is knocked down again by each slow touch and never gets up.
    float stayedSeconds = 30.0f;
    float breakOutSeconds = 1.5f;
    float avoidSeconds = 4.0f;
    // A health carrier is worth fetching below worthHealing of full health, and the lower the
    // health the sooner: weighed like any carrier there, down to healthWeight at lowHealth and
    // below, or at once when ringAttackers or more zombies attack the truck.
    float lowHealth = 0.4f;
    float worthHealing = 0.75f;
    int ringAttackers = 2;
    float waitMetres = 9.0f;        // waiting for a walker to get up this far off, facing it
    float waitTurnThrottle = 0.4f;  // throttle while coming round to face it
    float waitFacingRadians = 3.14159265f / 6.0f;  // facing it: a heading error within this
    float circleMetres = 10.0f;     // circling it at this distance instead while under attack,
    float circleKmh = 16.0f;        // at about this speed
    // Zombies in their attack pose take this much health a second from a slow truck (a walker
    // 1 every 0.5 s, a dangerous one 1 every 0.1 s); from attackHarm on, the truck keeps rolling.
    float walkerHarm = 2.0f;
    float dangerousHarm = 10.0f;
    float attackHarm = 10.0f;
    // A zombie attacking from this near a truck slower than escapeKmh: drive away from it.
    float escapeMetres = 3.5f;
    float escapeKmh = 6.0f;
    float escapeSeconds = 0.8f;
    // A moving target is met ahead of where it is, by the seconds the truck takes to get there
    // (at most leadSeconds); its pace is judged over about motionSeconds, and a jump faster
    // than fastestMetresPerSecond is no pace (put back on its feet elsewhere).
    float leadSeconds = 1.5f;
    float motionSeconds = 0.3f;
    float fastestMetresPerSecond = 12.0f;
    float seekMetres = 15.0f;       // nothing to drive at: on to where zombies walk, farther than this
    // Choosing targets by the time to reach them.
    float cruiseMetresPerSecond = 8.0f;
    float turnSecondsPerRadian = 3.0f;
    float lyingDownSeconds = 3.0f;  // a walker knocked down is up again about this much later
    float secondsPerHit = 3.0f;     // each hit still needed after the first
    // The seconds to reach a target, weighed: a smaller weight puts it first.
    float diffuseWeight = 0.1f;     // the diffuse power while only it opens the dangerous ones,
    float dangerousWeight = 0.1f;   // the dangerous ones while the power lasts,
    float healthWeight = 0.2f;      // a health carrier while health is low or ringed,
    float carrierWeight = 0.7f;     // any other useful carrier (walkers weigh 1)
    // The target it drives at is kept unless another is sooner by more than this share: each
    // change of mind turns the truck, and two near alike would have it swing between them.
    float keepWeight = 0.75f;
    int wayChoices = 4;             // at most this many of the soonest by the line are weighed by the way
    // Obstacles narrower than propMetres the truck rides up on: passed this far to the side.
    float propMetres = 3.0f;
    float propAheadMetres = 14.0f;
    float propSideMetres = 2.0f;
    float propDodgeMetres = 3.0f;
    float propShortMetres = 5.0f;
    // The nitro on a long straight stretch.
    float nitroMetres = 40.0f;
    float nitroRadians = 0.12f;
    float nitroFromKmh = 20.0f;
};

}  // namespace gh
