#pragma once
// What a Bullet collision object's user pointer is (told by its user index), and the collision
// groups: triggers see moving bodies only, static colliders see dynamic bodies only.
namespace gh {

struct BulletTags {
    static constexpr int ColliderObject = 1;  // user pointer is a Collider (static or trigger)
    static constexpr int BodyObject = 2;      // user pointer is a RigidBody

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
