#pragma once
// What a Bullet collision object's user pointer is (told by its user index), and the collision
// groups: triggers see moving bodies only, static colliders see dynamic bodies only.
namespace gh {

struct BulletTags {
    static constexpr int ColliderObject = 1;  // user pointer is a Collider (static or trigger)
    static constexpr int BodyObject = 2;      // user pointer is a RigidBody
    // User index 2: SplitObject when the object holds several colliders (each contact point says
    // which), WholeObject otherwise.
    static constexpr int WholeObject = 0;
    static constexpr int SplitObject = 1;

    // Same bits as Bullet's btBroadphaseProxy filter groups.
    static constexpr int DynamicGroup = 1;
    static constexpr int StaticGroup = 2;
    static constexpr int KinematicGroup = 4;
    static constexpr int TriggerGroup = 16;
    static constexpr int All = -1;

    static constexpr int DynamicMask = All;
    static constexpr int KinematicMask = All ^ (StaticGroup | KinematicGroup);
    static constexpr int StaticMask = DynamicGroup;
    static constexpr int TriggerMask = DynamicGroup | KinematicGroup;
    // What rays (wheels, raycast) hit: everything solid.
    static constexpr int SolidMask = All ^ TriggerGroup;
};

}  // namespace gh
