#!/usr/bin/env python3
"""Writes the zombie kinds' drawn figures into assets/prefabs/models/Zombie*.json: rounded limbs,
clothes, each kind its own height, build and marks. Colliders and behaviour live in
assets/prefabs/zombies and are left alone. Run from the repository's root after a change."""
import json

from modelparts import part

BOX, SPHERE, CYLINDER, CONE, CAPSULE, ROUNDED = 0, 1, 2, 3, 4, 7
FIXED, ARM_L, ARM_R, LEG_L, LEG_R = 0, 3, 4, 5, 6

MOUTH, EYES = [0.1, 0.02, 0.02, 1], [0.9, 0.85, 0.3, 1]

# height: the whole figure scaled; build: shoulders and chest widened.
KINDS = {
    "Walker": {"height": 1.0, "build": 1.0, "skin": [0.47, 0.6, 0.38, 1], "shirt": [0.3, 0.42, 0.62, 1],
               "trousers": [0.38, 0.29, 0.18, 1]},
    "Runner": {"height": 1.08, "build": 0.86, "skin": [0.5, 0.58, 0.36, 1], "shirt": [0.85, 0.45, 0.1, 1],
               "trousers": [0.2, 0.28, 0.5, 1]},
    "Blaster": {"height": 1.12, "build": 1.4, "skin": [0.55, 0.5, 0.35, 1], "shirt": [0.25, 0.25, 0.25, 1],
                "trousers": [0.2, 0.2, 0.2, 1]},
    "Fire": {"height": 0.94, "build": 1.0, "skin": [0.45, 0.3, 0.25, 1], "shirt": [0.3, 0.15, 0.1, 1],
             "trousers": [0.2, 0.12, 0.1, 1]},
    "Deform": {"height": 1.1, "build": 1.1, "skin": [0.55, 0.45, 0.6, 1], "shirt": [0.5, 0.66, 0.6, 1],
               "trousers": [0.5, 0.66, 0.6, 1]},
}


def limb(width, length, x, top, colour, role):
    """A limb hangs from its top, where it swings."""
    return part(CAPSULE, [width, length, width], [x, top - length / 2, 0], colour, role=role)


def figure(k):
    """The body every kind shares, in a kind's proportions: trousered legs, a shirt with sleeves
    over bare arms, a round head with eyes and a mouth."""
    h, b = k["height"], k["build"]
    hip, shoulder, head = 0.82 * h, 1.5 * h, 1.76 * h
    legs = [limb(0.2, 0.84 * h, x * b, hip, k["trousers"], role) for x, role in ((-0.13, LEG_L), (0.13, LEG_R))]
    arms, sleeves = [], []
    for x, role in ((-0.36 * b, ARM_L), (0.36 * b, ARM_R)):
        arms.append(limb(0.13, 0.64 * h, x, shoulder, k["skin"], role))
        sleeves.append(limb(0.17, 0.3 * h, x, shoulder + 0.02, k["shirt"], role))
    torso = [part(ROUNDED, [0.56 * b, 0.72 * h, 0.32 * b], [0, 1.16 * h, 0], k["shirt"]),
             part(ROUNDED, [0.5 * b, 0.12, 0.3 * b], [0, hip + 0.04, 0], k["trousers"])]  # the waist
    face = [part(SPHERE, [0.38, 0.42, 0.38], [0, head, 0], k["skin"]),
            part(BOX, [0.07, 0.06, 0.04], [-0.08, head + 0.05, -0.18], EYES),
            part(BOX, [0.07, 0.06, 0.04], [0.08, head + 0.05, -0.18], EYES),
            part(BOX, [0.2, 0.05, 0.04], [0, head - 0.08, -0.18], MOUTH)]
    return torso + legs + arms + sleeves + face


def marks(name, k):
    """What tells a kind from the others at a glance, whatever its colours."""
    h = k["height"]
    if name == "Runner":  # a cap with a peak, and a number on the back
        return [part(CYLINDER, [0.4, 0.08, 0.4], [0, 1.95 * h, 0], [0.9, 0.1, 0.1, 1]),
                part(BOX, [0.26, 0.03, 0.18], [0, 1.93 * h, -0.24], [0.9, 0.1, 0.1, 1]),
                part(BOX, [0.2, 0.24, 0.02], [0, 1.22 * h, 0.14], [0.95, 0.95, 0.9, 1])]
    if name == "Blaster":  # a tank on the back, horns and a spike on the head
        return [part(CYLINDER, [0.36, 0.6, 0.36], [0, 1.3 * h, 0.32], [0.7, 0.1, 0.1, 1]),
                part(CONE, [0.14, 0.3, 0.14], [-0.16, 1.95 * h, 0], [0.85, 0.85, 0.8, 1], rotation=[0, 0, 25]),
                part(CONE, [0.14, 0.3, 0.14], [0.16, 1.95 * h, 0], [0.85, 0.85, 0.8, 1], rotation=[0, 0, -25]),
                part(CONE, [0.12, 0.26, 0.12], [0, 1.5 * h, 0.55], [0.85, 0.85, 0.8, 1], rotation=[-60, 0, 0])]
    if name == "Fire":  # flames out of the head
        return [part(CONE, [0.16, 0.42, 0.16], [-0.1, 2.0 * h, 0], [1.0, 0.55, 0.1, 1]),
                part(CONE, [0.18, 0.55, 0.18], [0.0, 2.06 * h, 0.02], [1.0, 0.8, 0.15, 1]),
                part(CONE, [0.16, 0.42, 0.16], [0.1, 2.0 * h, 0], [1.0, 0.45, 0.05, 1])]
    if name == "Deform":  # a swollen right arm and a hump
        return [part(SPHERE, [0.62, 0.62, 0.62], [0.48, 0.8 * h, -0.05], [0.6, 0.45, 0.65, 1], role=ARM_R),
                part(SPHERE, [0.5, 0.45, 0.45], [0.0, 1.5 * h, 0.22], [0.5, 0.4, 0.55, 1])]
    return []


for name, kind in KINDS.items():
    path = f"assets/prefabs/models/Zombie{name}.json"
    doc = json.load(open(path))
    for c in doc["root"]["components"]:
        if c["type"] == "Model":
            c["fields"]["parts"] = figure(kind) + marks(name, kind)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
