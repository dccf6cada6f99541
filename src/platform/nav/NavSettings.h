#pragma once
// Tuning of the navmesh build and of the crowd that walks on it.
#include <cstdint>

namespace gh {

struct NavSettings {
    // Build: a coarse cell keeps a 200 x 200 level well inside a frame budget at load.
    float cellSize = 0.5f;
    float cellHeight = 0.2f;
    // The agent size the mesh is cut for; agents larger than this clip obstacle corners.
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float maxClimb = 0.4f;
    float maxSlopeDegrees = 45.0f;
    float maxEdgeLength = 12.0f;
    float maxSimplificationError = 1.3f;

    // Crowd.
    int maxAgents = 256;
    float maxAgentRadius = 1.0f;
    // Neighbours are looked for within this many agent radii.
    float collisionRangeRadii = 6.0f;
    float separationWeight = 2.0f;
    // Velocity samples of the obstacle avoidance: rings x divisions, refined depth times.
    // Detour's usual 7/2/5 nearly doubles a 100-agent step; zombies spread out seldom need it.
    uint8_t avoidanceDivs = 5;
    uint8_t avoidanceRings = 2;
    uint8_t avoidanceDepth = 1;
    // The crowd steps no more often than this (seconds); frames between move each agent on at
    // its velocity. Zombies walk a few metres a second, so 30 steps a second steer them well.
    float crowdStep = 1.0f / 30.0f;
};

}  // namespace gh
