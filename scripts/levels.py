#!/usr/bin/env python3
"""Writes the theme scenes (assets/scenes/ThemeN.json) from the tables below.

Each theme is a place of its own (light, ground, props, flyers); each of its five layouts is laid
out from a seeded random draw, so running this again gives the same files. The zombies of each
level come from LEVELS: walkers first, runners from level 3, dangerous kinds from level 4 on, with
a diffuse carrier for every dangerous zombie that may count towards the target.

Usage: scripts/levels.py [THEME ...]   writes those theme scenes (default: every theme it owns)
       scripts/levels.py --check          exit 1, naming the files, when a scene is not as written here
                                          (Theme1 or this script changed without running it again)
       scripts/levels.py --page           prints docs/levels.md (scripts/level-pictures writes it)
       scripts/levels.py --picture T      prints the level whose picture shows theme T, and where
                                          the truck stands for it: X Y Z YAW, facing its first zombie
"""
import json
import math
import os
import random
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ASSETS = os.path.join(ROOT, "assets")

# Level: zombies by kind, carriers by kind, and "routes" (see ROUTE_DISTANCE). The target, countdown
# and briefing come from the game's level rules; the counts leave room for misses: mostly walkers,
# which a better truck takes in fewer hits, one runner and the dangerous kinds as the hard part.
LEVELS = {
    1: dict(walker=3),
    2: dict(walker=4, carriers=["time"]),
    3: dict(walker=5, runner=1, carriers=["health"]),
    4: dict(walker=5, blaster=1, carriers=["diffuse"]),
    5: dict(walker=10, runner=1, routes=20.0, carriers=["time"]),
    6: dict(walker=9, runner=1, carriers=["health"]),
    7: dict(walker=7, runner=1, fire=1, carriers=["diffuse", "health"]),
    8: dict(walker=12, runner=1, routes=16.0, carriers=["time", "health"]),
    9: dict(walker=8, runner=1, blaster=1, carriers=["diffuse", "health", "shield"]),
    10: dict(walker=8, runner=1, fire=1, carriers=["time", "diffuse"]),
    11: dict(walker=11, runner=1, deform=1, carriers=["diffuse", "health"]),
    12: dict(walker=11, runner=1, blaster=1, carriers=["diffuse"]),
    13: dict(walker=8, runner=1, fire=1, carriers=["diffuse", "health"]),
    14: dict(walker=8, runner=3, blaster=1, deform=1, carriers=["diffuse", "health"]),
    15: dict(walker=10, runner=1, carriers=["time"]),
    16: dict(walker=13, runner=1, blaster=1, carriers=["time", "diffuse", "health", "health", "shield"]),
    17: dict(walker=11, runner=1, fire=1, carriers=["diffuse"]),
    18: dict(walker=10, runner=1, carriers=["time", "health"]),
    19: dict(walker=13, runner=1, deform=1, carriers=["time", "diffuse", "health", "health", "shield"]),
    20: dict(walker=12, runner=1, carriers=["time", "health", "shield", "health"]),
    21: dict(walker=10, runner=1, blaster=1, carriers=["diffuse", "health"]),
    22: dict(walker=9, runner=1, blaster=1, carriers=["diffuse", "health", "health", "shield"]),
    23: dict(walker=3, runner=2, fire=1, carriers=["diffuse", "health"]),
    24: dict(walker=9, runner=1, fire=1, deform=1, carriers=["diffuse", "diffuse", "health", "health"]),
    25: dict(walker=24, blaster=1, routes=20.0, carriers=["time", "diffuse", "health", "health", "shield"]),
}
# The game's level table (assets/levels.json, built into the game): theme, target, countdown, mode.
with open(os.path.join(ASSETS, "levels.json")) as _f:
    TABLE = {row["level"]: row for row in json.load(_f)["levels"]}
RULES = {l: (row["target"], row.get("countdown", 0)) for l, row in TABLE.items()}
THEME_OF = {l: row["theme"] for l, row in TABLE.items()}
TARGET_FREE = {l for l, row in TABLE.items() if row.get("targetFree")}

# Zombie prefabs by kind, and the number each kind has in the scene data.
ZOMBIE_PREFABS = {"walker": "zombies/Walker", "runner": "zombies/Runner", "blaster": "zombies/Blaster",
                  "fire": "zombies/Fire", "deform": "zombies/Deform"}
CARRIER_PREFABS = {"nitro": "zombies/CarrierNitro", "health": "zombies/CarrierHealth", "time": "zombies/CarrierTime",
                   "shield": "zombies/CarrierShield", "diffuse": "zombies/CarrierDiffuse"}
ROUTE_FIELD = {"walker": "pathparent", "blaster": None, "fire": None, "deform": None}  # others: refPoints
ZOMBIE_COMPONENT = {"walker": "ZombieMovement", "runner": "RunnerZombie", "blaster": "EnemyZombie",
                    "fire": "EnemyZombie", "deform": "EnemyZombie"}
SPAWNER_TEMPLATES = ["zombies/Walker", "zombies/Runner"]

HALF = 70.0          # the layouts' ground runs from -HALF to HALF on x and z
SPAWN_Z = 40.0       # the spawner's line: x from -30 to 29 at this z, kept clear
CLEAR_START = 12.0   # nothing stands this close to where the truck starts

# Surface materials, textured by the game (its colour stays the part's colour on average).
SAND, SNOW, GRASS, DIRT, CONCRETE, WOOD, RUST, RAMP_DECK = 2, 3, 4, 5, 6, 7, 8, 10

# Each theme: its light, ground, boundary, props (name, parts, footprint) and flyers; loose ground
# has the dust its wheels throw (colour with its thickness, and how much).
THEMES = {
    1: dict(name="Town streets"),  # Theme1 is made by hand; only its name is used here
    2: dict(name="Desert canyon", groundMaterial=SAND, wallMaterial=DIRT,
            sky=[0.85, 0.7, 0.5], fog=[0.88, 0.72, 0.55], fogStart=40, fogEnd=170,
            sun=[-0.3, -1.0, 0.2], sunColour=[1.0, 0.9, 0.7], ambient=[0.5, 0.4, 0.32],
            ground=[0.78, 0.62, 0.4], wall=[0.62, 0.35, 0.22], props=["mesa", "cactus", "rock", "barrel"],
            ramp=[0.66, 0.46, 0.3], dust=[0.95, 0.87, 0.7, 0.6], dustAmount=1.0, flyers=["Plane", "Blimp"]),
    3: dict(name="Snowfield", groundMaterial=SNOW, wallMaterial=SNOW,
            sky=[0.8, 0.85, 0.92], fog=[0.88, 0.9, 0.95], fogStart=25, fogEnd=130,
            sun=[-0.5, -0.8, -0.4], sunColour=[0.95, 0.97, 1.0], ambient=[0.55, 0.58, 0.65],
            ground=[0.9, 0.92, 0.95], wall=[0.7, 0.78, 0.85], props=["pine", "ice", "snowrock", "cabin"],
            ramp=[0.75, 0.85, 0.92], dust=[1.0, 1.0, 1.0, 0.7], dustAmount=0.9, flyers=["Plane"]),
    4: dict(name="Forest", groundMaterial=GRASS, wallMaterial=WOOD,
            sky=[0.5, 0.65, 0.6], fog=[0.42, 0.55, 0.45], fogStart=30, fogEnd=140,
            sun=[-0.2, -1.0, -0.5], sunColour=[0.95, 0.95, 0.8], ambient=[0.32, 0.4, 0.32],
            ground=[0.25, 0.4, 0.2], wall=[0.3, 0.22, 0.14], props=["tree", "pine", "log", "rock"],
            ramp=[0.45, 0.32, 0.2], dust=[0.56, 0.46, 0.33, 0.5], dustAmount=0.6, flyers=["Blimp"]),
    5: dict(name="Night graveyard", groundMaterial=DIRT, wallMaterial=CONCRETE,
            sky=[0.08, 0.1, 0.2], fog=[0.12, 0.14, 0.22], fogStart=20, fogEnd=110,
            sun=[0.3, -1.0, 0.4], sunColour=[0.7, 0.75, 1.0], ambient=[0.32, 0.34, 0.46],
            ground=[0.26, 0.32, 0.26], wall=[0.25, 0.25, 0.28], props=["grave", "grave", "crypt", "deadtree"],
            ramp=[0.35, 0.33, 0.35], dust=[0.52, 0.5, 0.45, 0.45], dustAmount=0.6, flyers=["Plane"]),
    6: dict(name="Industrial yard", groundMaterial=CONCRETE, wallMaterial=CONCRETE,
            sky=[0.6, 0.6, 0.58], fog=[0.55, 0.55, 0.52], fogStart=35, fogEnd=150,
            sun=[-0.6, -1.0, 0.1], sunColour=[1.0, 0.93, 0.8], ambient=[0.4, 0.4, 0.4],
            ground=[0.42, 0.42, 0.4], wall=[0.35, 0.37, 0.4], props=["container", "container2", "barrel", "crate"],
            ramp=[0.6, 0.55, 0.2], flyers=["Plane", "Blimp"]),
    7: dict(name="Farm", groundMaterial=GRASS, wallMaterial=WOOD,
            sky=[0.6, 0.75, 0.9], fog=[0.75, 0.8, 0.82], fogStart=50, fogEnd=200,
            sun=[-0.3, -1.0, -0.6], sunColour=[1.0, 0.92, 0.75], ambient=[0.45, 0.42, 0.35],
            ground=[0.55, 0.5, 0.25], wall=[0.5, 0.35, 0.2], props=["hay", "barn", "tree", "fence"],
            ramp=[0.6, 0.5, 0.3], dust=[0.82, 0.74, 0.52, 0.55], dustAmount=0.9, flyers=["Plane"]),
    8: dict(name="Wasteland", groundMaterial=DIRT, wallMaterial=RUST,
            sky=[0.7, 0.45, 0.3], fog=[0.6, 0.4, 0.3], fogStart=30, fogEnd=140,
            sun=[0.4, -0.9, -0.2], sunColour=[1.0, 0.75, 0.5], ambient=[0.42, 0.3, 0.25],
            ground=[0.4, 0.32, 0.25], wall=[0.3, 0.25, 0.22], props=["wreck", "rock", "barrel", "container"],
            ramp=[0.45, 0.35, 0.3], dust=[0.72, 0.62, 0.5, 0.55], dustAmount=1.0, flyers=["Plane", "Blimp"]),
}


def part(shape, size, offset, colour, rotation=None, material=None):
    p = {"shape": shape, "size": size, "offset": offset, "colour": colour + [1]}
    if rotation:
        p["rotation"] = rotation
    if material:
        p["material"] = material
    return p


BOX, SPHERE, CYLINDER, CONE, WEDGE = 0, 1, 2, 3, 5

# Props: footprint (x, height, z) of the box that blocks, and the model parts drawn.
PROPS = {
    "house": ((8, 6, 8), [part(BOX, [8, 5, 8], [0, 2.5, 0], [0.7, 0.62, 0.5], material=CONCRETE),
                          part(WEDGE, [8.4, 2, 8.4], [0, 6, 0], [0.55, 0.2, 0.15], material=RUST)]),
    "house2": ((10, 9, 7), [part(BOX, [10, 9, 7], [0, 4.5, 0], [0.55, 0.58, 0.65], material=CONCRETE),
                            part(BOX, [10.4, 0.4, 7.4], [0, 9.2, 0], [0.3, 0.3, 0.32], material=CONCRETE)]),
    "car": ((2.2, 1.5, 4.4), [part(BOX, [2.0, 0.9, 4.2], [0, 0.6, 0], [0.3, 0.45, 0.7], material=RUST),
                              part(BOX, [1.8, 0.6, 2.0], [0, 1.3, 0.2], [0.25, 0.35, 0.5], material=RUST)]),
    "crate": ((2, 2, 2), [part(BOX, [2, 2, 2], [0, 1, 0], [0.6, 0.42, 0.2], material=WOOD)]),
    # drawn no taller and no wider than the box that blocks, so the follow camera, kept in
    # front of that box, is never inside the drawing
    "mesa": ((10, 7, 8), [part(BOX, [10, 5, 8], [0, 2.5, 0], [0.66, 0.38, 0.24], material=DIRT),
                          part(BOX, [7, 2, 6], [0, 6, 0], [0.7, 0.42, 0.28], material=DIRT)]),
    "cactus": ((1.2, 4, 1.2), [part(CYLINDER, [0.8, 4, 0.8], [0, 2, 0], [0.25, 0.5, 0.25]),
                               part(CYLINDER, [0.5, 1.5, 0.5], [0.7, 2.5, 0], [0.25, 0.5, 0.25])]),
    "rock": ((3, 2.4, 3), [part(SPHERE, [3.2, 2.4, 3.0], [0, 1.0, 0], [0.45, 0.43, 0.4], material=DIRT)]),
    # barrels stand two high: a single one fits under the truck between its wheels and holds it up
    "barrel": ((1.2, 2.8, 1.2), [part(CYLINDER, [1.1, 1.4, 1.1], [0, 0.7, 0], [0.6, 0.2, 0.12], material=RUST),
                                 part(CYLINDER, [1.1, 1.4, 1.1], [0, 2.1, 0], [0.6, 0.2, 0.12], material=RUST)]),
    "pine": ((2, 7, 2), [part(CYLINDER, [0.5, 2, 0.5], [0, 1, 0], [0.35, 0.24, 0.14], material=WOOD),
                         part(CONE, [3.2, 5, 3.2], [0, 4.2, 0], [0.12, 0.32, 0.2], material=GRASS)]),
    "ice": ((4, 3, 4), [part(BOX, [4, 3, 4], [0, 1.5, 0], [0.7, 0.85, 0.95])]),
    "snowrock": ((3, 2, 3), [part(SPHERE, [3.2, 2.2, 3.0], [0, 0.9, 0], [0.85, 0.88, 0.92], material=SNOW)]),
    "cabin": ((7, 5, 6), [part(BOX, [7, 3.5, 6], [0, 1.75, 0], [0.45, 0.3, 0.18], material=WOOD),
                          part(WEDGE, [7.4, 1.8, 6.4], [0, 4.4, 0], [0.92, 0.94, 0.97], material=SNOW)]),
    "tree": ((2, 6, 2), [part(CYLINDER, [0.6, 2.6, 0.6], [0, 1.3, 0], [0.4, 0.26, 0.14], material=WOOD),
                         part(SPHERE, [3.4, 3.0, 3.4], [0, 3.6, 0], [0.2, 0.45, 0.18], material=GRASS)]),
    "log": ((6, 1.2, 1.2), [part(CYLINDER, [1.1, 6, 1.1], [0, 0.6, 0], [0.42, 0.3, 0.18], [0, 0, 90], material=WOOD)]),
    # headstones stand taller than the truck's underside, so it hits them rather than rides up on one
    "grave": ((1.4, 2.4, 0.6), [part(BOX, [1.2, 2.4, 0.4], [0, 1.2, 0], [0.55, 0.55, 0.6], material=CONCRETE)]),
    "crypt": ((6, 5, 6), [part(BOX, [6, 4, 6], [0, 2, 0], [0.4, 0.4, 0.45], material=CONCRETE),
                          part(WEDGE, [6.4, 1.5, 6.4], [0, 4.75, 0], [0.3, 0.3, 0.35], material=CONCRETE)]),
    "deadtree": ((1.5, 5, 1.5), [part(CYLINDER, [0.6, 5, 0.6], [0, 2.5, 0], [0.25, 0.2, 0.16], material=WOOD),
                                 part(CYLINDER, [0.3, 2.2, 0.3], [0.6, 3.8, 0], [0.25, 0.2, 0.16], [0, 0, 40], material=WOOD)]),
    "container": ((3, 3, 7), [part(BOX, [3, 3, 7], [0, 1.5, 0], [0.7, 0.3, 0.15], material=RUST)]),
    "container2": ((3, 3, 7), [part(BOX, [3, 3, 7], [0, 1.5, 0], [0.15, 0.4, 0.65], material=RUST)]),
    "hay": ((2.4, 2, 2.4), [part(CYLINDER, [2.2, 2, 2.2], [0, 1, 0], [0.85, 0.72, 0.35], material=GRASS)]),
    "barn": ((10, 7, 8), [part(BOX, [10, 5, 8], [0, 2.5, 0], [0.6, 0.15, 0.1], material=WOOD),
                          part(WEDGE, [10.4, 2.5, 8.4], [0, 6.25, 0], [0.35, 0.3, 0.28], material=RUST)]),
    "fence": ((8, 1.2, 0.4), [part(BOX, [8, 0.2, 0.15], [0, 0.9, 0], [0.6, 0.45, 0.3], material=WOOD),
                              part(BOX, [8, 0.2, 0.15], [0, 0.45, 0], [0.6, 0.45, 0.3], material=WOOD)]),
    "wreck": ((2.4, 1.6, 4.6), [part(BOX, [2.2, 1.0, 4.4], [0, 0.5, 0], [0.45, 0.28, 0.18], [0, 0, 12], material=RUST),
                                part(BOX, [1.9, 0.6, 1.6], [0, 1.2, 0.6], [0.35, 0.22, 0.15], material=RUST)]),
}

# Layout styles by index: how many props, whether lanes and ramps shape the ground.
STYLES = [
    dict(name="open", props=22, ramps=2, lanes=False),
    dict(name="lanes", props=16, ramps=3, lanes=True),
    dict(name="blocks", props=20, ramps=1, lanes=False),
    dict(name="jumps", props=14, ramps=6, lanes=False),
    dict(name="arena", props=26, ramps=4, lanes=True),
]


class Layout:
    """One level layout: what blocks the ground, and where open ground is left."""

    def __init__(self, theme, index):
        self.theme, self.index = theme, index
        self.rng = random.Random(theme * 100 + index)
        self.blocked = []  # (x, z, radius)
        self.children = []
        self.prefix = "L%d" % (index + 1)
        self.first = {}  # (level, kind): where the level's first zombie of that kind stands

    def free(self, x, z, r):
        if abs(x) > HALF - r - 2 or abs(z) > HALF - r - 2:
            return False
        return all(math.hypot(x - bx, z - bz) > r + br for bx, bz, br in self.blocked)

    def reserve(self, x, z, r):
        self.blocked.append((x, z, r))

    def open_spot(self, r, ring=(CLEAR_START, HALF - 6), near=None, spread=10.0):
        for _ in range(4000):
            if near:
                x, z = near[0] + self.rng.uniform(-spread, spread), near[1] + self.rng.uniform(-spread, spread)
            else:
                a, d = self.rng.uniform(0, 2 * math.pi), self.rng.uniform(*ring)
                x, z = d * math.cos(a), d * math.sin(a)
            if math.hypot(x, z) >= CLEAR_START and self.free(x, z, r) and abs(z - SPAWN_Z) > r + 2.5:
                return round(x, 2), round(z, 2)
        raise SystemExit("Theme%d layout %d: no open ground left for radius %s" % (self.theme, self.index + 1, r))


def rotated(v, degrees):
    # The game's Euler order: roll about z, then pitch about x, then yaw about y.
    x, y, z = v
    pitch, yaw, roll = (math.radians(a) for a in degrees)
    x, y = x * math.cos(roll) - y * math.sin(roll), x * math.sin(roll) + y * math.cos(roll)
    y, z = y * math.cos(pitch) - z * math.sin(pitch), y * math.sin(pitch) + z * math.cos(pitch)
    x, z = x * math.cos(yaw) + z * math.sin(yaw), -x * math.sin(yaw) + z * math.cos(yaw)
    return x, y, z


def drawn_bounds(parts):
    # The box round every corner of every part's own box, in the prop's axes.
    corners = []
    for p in parts:
        half = [v / 2 for v in p["size"]]
        for sx in (-1, 1):
            for sy in (-1, 1):
                for sz in (-1, 1):
                    c = rotated((sx * half[0], sy * half[1], sz * half[2]), p.get("rotation", [0, 0, 0]))
                    corners.append([c[i] + p["offset"][i] for i in range(3)])
    return [min(c[i] for c in corners) for i in range(3)], [max(c[i] for c in corners) for i in range(3)]


def view_blocker(size, parts):
    # Crowns, branches and eaves drawn outside the box that blocks the truck still hide it from
    # the camera: a box round the whole drawing, which only the cameras' view meets.
    lo, hi = drawn_bounds(parts)
    if all(lo[i] >= b - 0.01 for i, b in enumerate([-size[0] / 2, 0, -size[2] / 2])) and \
            all(hi[i] <= b + 0.01 for i, b in enumerate([size[0] / 2, size[1], size[2] / 2])):
        return None
    lo = [math.floor(v * 100) / 100 for v in lo]
    hi = [math.ceil(v * 100) / 100 for v in hi]
    return {"name": "View", "components": [{"type": "BoxCollider", "fields": {
        "size": [round(hi[i] - lo[i], 2) for i in range(3)],
        "center": [round((hi[i] + lo[i]) / 2, 3) for i in range(3)], "viewOnly": True}}]}


def solid(name, at, size, parts, yaw=0.0, pitch=0.0):
    obj = {"name": name, "position": at, "rotation": [pitch, yaw, 0],
           "components": [{"type": "BoxCollider", "fields": {"size": size, "center": [0, size[1] / 2, 0]}},
                          {"type": "NavMeshSurface", "fields": {"kind": 1}},
                          {"type": "Model", "fields": {"parts": parts}}]}
    view = view_blocker(size, parts)
    if view:
        obj["children"] = [view]
    return obj


def build_ground(lay, t):
    side = 2 * HALF
    lay.children.append({"name": "Ground", "components": [
        {"type": "PlaneCollider"},
        {"type": "NavMeshSurface", "fields": {"kind": 0, "shape": 2, "size": [side, 1, side]}},
        {"type": "Model", "fields": {"parts": [part(6, [side + 60, 1, side + 60], [0, 0, 0], t["ground"],
                                                     material=t["groundMaterial"])]}}]})
    if "dust" in t:
        lay.children[-1]["components"].append(
            {"type": "GroundDust", "fields": {"colour": t["dust"], "amount": t["dustAmount"]}})
    for i, (x, z, sx, sz) in enumerate([(0, -HALF, side, 1.5), (0, HALF, side, 1.5),
                                        (-HALF, 0, 1.5, side), (HALF, 0, 1.5, side)]):
        lay.children.append(solid("Boundary%d" % (i + 1), [x, 0, z], [sx, 4, sz],
                                  [part(BOX, [sx, 4, sz], [0, 2, 0], t["wall"], material=t["wallMaterial"])]))


def build_lanes(lay, t):
    # Two long walls with gaps split the ground into three lanes joined at the gaps.
    for side in (-1, 1):
        x = side * 24.0
        for zc, length in ((-42.0, 36.0), (20.0, 28.0)):
            lay.children.append(solid("%sLaneWall%d" % ("W" if side < 0 else "E", int(zc)), [x, 0, zc], [1.5, 2.5, length],
                                      [part(BOX, [1.5, 2.5, length], [0, 1.25, 0], t["wall"],
                                            material=t["wallMaterial"])]))
            for k in range(int(length / 3) + 1):
                lay.reserve(x, zc - length / 2 + 3 * k, 2.0)


def build_props(lay, t, style):
    kinds = t["props"]
    for n in range(style["props"]):
        kind = kinds[n % len(kinds)]
        (fx, fy, fz), parts = PROPS[kind]
        r = math.hypot(fx, fz) / 2
        if style["name"] == "blocks" and n % 3 == 0:
            # blocks: props stand on a street grid, 20 m apart
            for _ in range(50):
                gx, gz = lay.rng.randint(-3, 3) * 20 + 10, lay.rng.randint(-3, 3) * 20 + 10
                if math.hypot(gx, gz) >= CLEAR_START + r and lay.free(gx, gz, r + 1.5) and abs(gz - SPAWN_Z) > r + 2.5:
                    x, z = gx, gz
                    break
            else:
                x, z = lay.open_spot(r + 1.5)
        else:
            x, z = lay.open_spot(r + 1.5, ring=(CLEAR_START + 4, HALF - 4))
        yaw = lay.rng.choice([0, 90, 30, 60, 120, 150])
        lay.reserve(x, z, r + 1.5)
        lay.children.append(solid("%s%d" % (kind.capitalize(), n + 1), [x, 0, z], [fx, fy, fz], parts, yaw=yaw))


def build_ramps(lay, t, style):
    for n in range(style["ramps"]):
        x, z = lay.open_spot(6.5, ring=(CLEAR_START + 6, HALF - 12))
        yaw = lay.rng.choice([0, 45, 90, 135, 180, 225, 270, 315])
        lay.reserve(x, z, 6.5)
        # a board tilted 14 degrees, its low end sunk in the ground: a jump
        lay.children.append(solid("Ramp%d" % (n + 1), [x, 0.4, z], [5, 0.6, 11],
                                  [part(BOX, [5, 0.6, 11], [0, 0.3, 0], t["ramp"], material=RAMP_DECK)],
                                  yaw=yaw, pitch=14))


# m from the truck's start to the middle of each zombie route; a row's "routes" brings a long
# level's zombies nearer (a layout shared by levels takes the nearest)
ROUTE_DISTANCE = 28.0


def build_routes(lay, distance, count=3):
    routes = []
    for r in range(count):
        a = 2 * math.pi * r / count + lay.rng.uniform(-0.4, 0.4)
        centre = (distance * math.cos(a), distance * math.sin(a))
        points = [lay.open_spot(1.5, near=centre, spread=16) for _ in range(4)]
        name = "Route%d" % (r + 1)
        rid = "%s%s" % (lay.prefix, name)
        # tagged, so a zombie made without a route of its own (the spawner's) finds the nearest
        lay.children.append({"name": name, "id": rid, "tag": "Route", "children": [
            {"name": "P%d" % (i + 1), "id": "%sP%d" % (rid, i + 1), "position": [x, 0, z]}
            for i, (x, z) in enumerate(points)]})
        routes.append((rid, points))
    return routes


def build_targets(lay):
    for i in range(3):
        x, z = lay.open_spot(1.5, ring=(18, 34))
        lay.children.append({"name": "TargetPoint%d" % (i + 1), "tag": "TargetPoint", "position": [x, 0, z]})


def prefab_exists(name):
    return os.path.isfile(os.path.join(ASSETS, "prefabs", name + ".json"))


def zombie(lay, kind, n, route, prefabs, carrier=False):
    rid, points = route
    prefab = (CARRIER_PREFABS if carrier else ZOMBIE_PREFABS)[kind]
    x, z = lay.open_spot(1.2, near=points[n % len(points)], spread=5)
    lay.reserve(x, z, 1.2)
    obj = {"prefab": prefab, "name": "%s%d" % (kind.capitalize(), n + 1), "position": [x, 0, z]}
    component = "PowerUpZombie" if carrier else ZOMBIE_COMPONENT[kind]
    field = "refPoints" if carrier else ROUTE_FIELD.get(kind, "refPoints")
    if field == "pathparent":
        obj["overrides"] = {".": {component: {"pathparent": "#" + rid}}}
    elif field == "refPoints":
        obj["overrides"] = {".": {component: {"refPoints": ["#%sP%d" % (rid, i + 1) for i in range(len(points))]}}}
    prefabs.add(prefab)
    return obj


# The introductions of levels 2 and 4 show these kinds through the scene's help cameras.
HELP_CAMERAS = {2: {"TimerPZCam": "time"}, 4: {"BlasterPZCam": "blaster", "DiffusePZCam": "diffuse"}}


def aim_camera(obj, target):
    # From 9 m aside and 6 m up, looking down at the zombie's chest.
    at = [target[0] + 7.0, 6.0, target[2] + 7.0]
    d = [target[0] - at[0], 1.2 - at[1], target[2] - at[2]]
    yaw = math.degrees(math.atan2(-d[0], -d[2]))
    pitch = math.degrees(math.atan2(d[1], math.hypot(d[0], d[2])))
    obj["position"] = [round(v, 2) for v in at]
    obj["rotation"] = [round(pitch, 1), round(yaw, 1), 0]


def build_zombies(lay, level, routes, missing):
    if not prefab_exists(ZOMBIE_PREFABS["walker"]):
        missing.add(ZOMBIE_PREFABS["walker"])  # walkers stand in for the rest: nothing without them
        return
    row = LEVELS[level]
    prefabs = set()
    out = []
    n = 0
    made = {}
    for kind in ("walker", "runner", "blaster", "fire", "deform"):
        for _ in range(row.get(kind, 0)):
            if not prefab_exists(ZOMBIE_PREFABS[kind]):
                # until a kind has its prefab, a walker stands in, so the level stays winnable
                missing.add(ZOMBIE_PREFABS[kind])
                kind = "walker"
            made[kind] = made.get(kind, 0) + 1
            out.append(zombie(lay, kind, made[kind] - 1, routes[n % len(routes)], prefabs))
            lay.first.setdefault((level, kind), out[-1]["position"])
            n += 1
    counts = {}
    for kind in row.get("carriers", []):
        if not prefab_exists(CARRIER_PREFABS[kind]):
            missing.add(CARRIER_PREFABS[kind])
            continue
        counts[kind] = counts.get(kind, 0) + 1
        out.append(zombie(lay, kind, counts[kind] - 1, routes[n % len(routes)], prefabs, carrier=True))
        lay.first.setdefault((level, kind), out[-1]["position"])
        n += 1
    lay.children.extend(out)


def build_layout(theme, index, levels, missing):
    t = THEMES[theme]
    style = STYLES[index]
    lay = Layout(theme, index)
    build_ground(lay, t)
    if style["lanes"]:
        build_lanes(lay, t)
    build_props(lay, t, style)
    build_ramps(lay, t, style)
    routes = build_routes(lay, min([LEVELS[l].get("routes", ROUTE_DISTANCE) for l in levels], default=ROUTE_DISTANCE))
    build_targets(lay)
    for level in levels:
        build_zombies(lay, level, routes, missing)
    return {"name": "Layout%d" % (index + 1), "children": lay.children}, lay.first


def build_flyers(theme):
    out = []
    for n, kind in enumerate(THEMES[theme]["flyers"]):
        slow = kind == "Blimp"
        radius, height, count = (55.0, 42.0, 6) if slow else (80.0, 32.0, 8)
        path = "FlyPath%d" % (n + 1)
        points = []
        for i in range(count):
            a = 2 * math.pi * i / count + n * 0.7
            points.append({"name": "W%d" % (i + 1), "id": "%sW%d" % (path, i + 1),
                           "position": [round(radius * math.cos(a), 2), height + 4 * math.sin(3 * a),
                                        round(radius * math.sin(a), 2)],
                           "rotation": [0, 0, 8 if slow else 25]})
        # the last point closes the circle, so the loop starts again where it began
        points.append(dict(points[0], name="W%d" % (count + 1), id="%sW%d" % (path, count + 1)))
        out.append({"name": path, "children": points})
        out.append({"prefab": "flyers/" + kind, "name": "%s%d" % (kind, n + 1),
                    "position": points[0]["position"],
                    "overrides": {".": {"waypointscript": {"wayPoints": ["#" + p["id"] for p in points],
                                                           "delayTime": 2.0 + 5 * n}}}})
    return out


def truck_engine():
    # The motor of the truck in play: four loops of rising pitch, blended by its revolutions.
    bands = [{"name": "Engine%d" % (i + 1), "components": [
        {"type": "AudioSource", "fields": {"clip": "engine%d" % (i + 1), "loop": True, "volume": 0.0,
                                           "minDistance": 6.0, "maxDistance": 120.0}}]} for i in range(4)]
    return {"name": "TruckEngine", "components": [
        {"type": "EngineSound", "fields": {"bands": ["TruckEngine/Engine%d" % (i + 1) for i in range(4)],
                                           "idleVolume": 0.45, "fullVolume": 0.9}}], "children": bands}


def zombie_pointer():
    # Over the HUD: a marker over the nearest zombie, or at the screen's edge pointing its way.
    marker = {"name": "Marker", "active": False, "components": [
        {"type": "UiRect", "fields": {"size": [64, 64, 0]}},
        {"type": "Image", "fields": {"sprite": "round", "color": [0.85, 0.1, 0.1, 0.8], "raycastTarget": False}}],
        "children": [{"name": "Arrow", "components": [
            {"type": "UiRect", "fields": {"anchorMin": [0, 0, 0], "anchorMax": [1, 1, 0], "size": [0, 0, 0]}},
            {"type": "Text", "fields": {"text": "\u2193", "fontSize": 44, "color": [1, 1, 1, 1]}}]}]}
    return {"name": "ZombiePointer", "components": [
        {"type": "Canvas"},
        {"type": "ZombiePointer", "fields": {"marker": "ZombiePointer/Marker", "arrow": "ZombiePointer/Marker/Arrow",
                                             "sideClear": 170.0, "topClear": 200.0, "bottomClear": 220.0,
                                             "overhead": 2.6, "raise": 40.0}}],
        "children": [marker]}


GENERATED = ("Layout", "FlyPath", "TruckEngine", "ZombiePointer")
THEME1_ONLY = ("Town",)  # Theme1's own streets, kept out of the other places


def skeleton():
    with open(os.path.join(ASSETS, "scenes", "Theme1.json")) as f:
        scene = json.load(f)
    keep = []
    for o in scene["objects"]:
        prefab = o.get("prefab", "")
        name = o.get("name", "")
        if prefab.startswith("level/Layout") or prefab.startswith("flyers/"):
            continue
        if name.startswith(GENERATED) or name in THEME1_ONLY:
            continue
        keep.append(o)
    return keep


def powerups_as_built(theme):
    # The briefing count of the levels whose rules leave it as the scene has it.
    fixed = {l: row["powerUps"] for l, row in TABLE.items() if "powerUps" in row}
    counts = {len(LEVELS[l].get("carriers", [])) for l, th in THEME_OF.items() if th == theme and l not in fixed}
    if len(counts) > 1:
        raise SystemExit("Theme%d: levels that take the scene's power-up count differ: %s" % (theme, counts))
    for l, th in THEME_OF.items():
        if th == theme and l in fixed and fixed[l] != len(LEVELS[l].get("carriers", [])):
            raise SystemExit("level %d: the briefing announces %d carriers" % (l, fixed[l]))
    return counts.pop() if counts else 0


def build_theme(theme, missing):
    t = THEMES[theme]
    levels_of = {i: [l for l, th in THEME_OF.items() if th == theme and (l - 1) % 5 == i] for i in range(5)}
    objects = []
    for o in skeleton():
        o = json.loads(json.dumps(o))
        if o.get("prefab") == "level/LevelController":
            o["overrides"]["."]["GameManager"]["LPowerUpCount"] = powerups_as_built(theme)
            o["overrides"]["."]["GameManager"]["levels"] = ["Layout%d" % (i + 1) for i in range(5)]
            o["overrides"]["."]["GameManager"]["FirstLevelEnemies"] = []  # Theme1's first level only
        if o.get("name") == "Lighting":
            o["components"] = [{"type": "SceneLighting", "fields": {
                "sunDirection": t["sun"], "sunColour": t["sunColour"] + [1], "ambientColour": t["ambient"] + [1],
                "skyColour": t["sky"] + [1], "fogColour": t["fog"] + [1],
                "fogStart": t["fogStart"], "fogEnd": t["fogEnd"]}}]
        if o.get("name") == "InstantiateZombie":
            o = {"name": "InstantiateZombie", "position": [0, 0, SPAWN_Z]}
            templates = [p for p in SPAWNER_TEMPLATES if prefab_exists(p)]
            if prefab_exists(ZOMBIE_PREFABS["walker"]) and templates:
                o["components"] = [{"type": "ZombieInstantiator", "fields": {"Zombies": templates}}]
            else:
                missing.update(SPAWNER_TEMPLATES)
        objects.append(o)
    at = next(i for i, o in enumerate(objects) if o.get("prefab", "").startswith("trucks/"))
    built = [build_layout(theme, i, levels_of[i], missing) for i in range(5)]
    layouts = [b[0] for b in built]
    first = {k: v for b in built for k, v in b[1].items()}
    for level, cameras in HELP_CAMERAS.items():
        for name, kind in cameras.items():
            for o in objects:
                if o.get("name") == name and (level, kind) in first:
                    aim_camera(o, first[(level, kind)])
    objects[at:at] = layouts + build_flyers(theme) + [truck_engine(), zombie_pointer()]
    return {"objects": objects}


def picture_spot(theme):
    # The last level of the theme (no introduction covers it), the truck 14 m short of its first
    # zombie on the line from the middle of the layout, facing it.
    level = max(l for l, th in THEME_OF.items() if th == theme)
    if theme == 1:
        return "%d 0 1.6 0 0" % level  # Theme1's own layouts: the truck where they start it
    with open(os.path.join(ASSETS, "scenes", "Theme%d.json" % theme)) as f:
        scene = json.load(f)
    layout = next(o for o in scene["objects"] if o.get("name") == "Layout%d" % ((level - 1) % 5 + 1))
    zombies = [c["position"] for c in layout["children"] if c.get("prefab", "").startswith("zombies/")]
    if not zombies:
        return "%d 0 1.6 0 0" % level
    x, _, z = zombies[0]
    d = math.hypot(x, z)
    ux, uz = x / d, z / d
    return "%d %.2f 1.6 %.2f %.1f" % (level, x - 14 * ux, z - 14 * uz, math.degrees(math.atan2(-ux, -uz)))


# Prefab names as the scenes hold them, by what the page calls them.
KIND_OF_PREFAB = {"zombies/Walker": "walker", "zombies/Runner": "runner", "zombies/Blaster": "blaster",
                  "zombies/Fire": "fire", "zombies/Deform": "deform", "zombies/CarrierNitro": "nitro",
                  "zombies/CarrierHealth": "health", "zombies/CarrierTime": "time",
                  "zombies/CarrierShield": "shield", "zombies/CarrierDiffuse": "diffuse"}
CARRIER_KINDS = ("nitro", "health", "time", "shield", "diffuse")


def counted(level):
    # What the level's layout holds, read from its scene as written (Theme1's included).
    with open(os.path.join(ASSETS, "scenes", "Theme%d.json" % THEME_OF[level])) as f:
        scene = json.load(f)
    name = "Layout%d" % ((level - 1) % 5 + 1)
    layout = next(o for o in scene["objects"] if o.get("name") == name or o.get("prefab") == "level/" + name)
    counts = {}
    for child in layout.get("children", []):
        kind = KIND_OF_PREFAB.get(child.get("prefab", ""))
        if kind:
            counts[kind] = counts.get(kind, 0) + 1
    spawner = any(o.get("name") == "InstantiateZombie" and o.get("components") for o in scene["objects"])
    return counts, spawner and level in TARGET_FREE


def listed(counts, kinds, plural):
    return ", ".join("%d %s" % (counts[k], k + plural(counts[k])) for k in kinds if counts.get(k))


def page():
    out = ["# Levels", "",
           "The 25 levels in their eight theme scenes. The scenes are written by `scripts/levels.py` from its",
           "per-level table; `scripts/level-pictures` renders the pictures below and this page again.",
           "The level-data check in the test suite holds every level to the game's rules: reachable zombies,",
           "routes and target points, zombies enough for the target, carriers as the briefing announces.", ""]
    for theme in range(1, 9):
        levels = sorted(l for l, th in THEME_OF.items() if th == theme)
        out += ["## Theme%d: %s" % (theme, THEMES[theme]["name"]), "",
                "![Theme%d](pictures/theme%d.png)" % (theme, theme), "",
                "Levels %s." % ", ".join(map(str, levels)), ""]
    out += ["## The levels", "",
            "| Level | Theme | Layout | Target | Countdown | Zombies | Carriers |",
            "|---|---|---|---|---|---|---|"]
    for level in sorted(TABLE):
        counts, spawner = counted(level)
        target, countdown = RULES[level]
        zombies = listed(counts, ZOMBIE_PREFABS, lambda n: "s" if n > 1 else "")
        if spawner:
            zombies += ", 10 from the spawner"
        mode = "%d:%02d" % divmod(countdown, 60) if countdown else "none"
        if level in TARGET_FREE:
            mode += ", target-free"
        out.append("| %d | %d | Layout%d | %d | %s | %s | %s |" % (
            level, THEME_OF[level], (level - 1) % 5 + 1, target, mode, zombies,
            listed(counts, CARRIER_KINDS, lambda n: "") or "none"))
    out += ["", "Theme1's layouts are its own (made by hand); the other themes' come from the table in",
            "`scripts/levels.py`. A dangerous zombie (blaster, fire, deform) is hurt only while the diffuse power",
            "is on, and its death uses the power up: each needs a diffuse carrier of its own."]
    return "\n".join(out) + "\n"


def compact(value, indent=0, width=118):
    """JSON with short objects and lists kept on one line."""
    one = json.dumps(value)
    if len(one) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return one
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = [pad + json.dumps(k) + ": " + compact(v, indent + 2, width) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + compact(v, indent + 2, width) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def main(argv):
    if argv[:1] == ["--page"]:
        sys.stdout.write(page())
        return
    if argv[:1] == ["--picture"]:
        print(picture_spot(int(argv[1])))
        return
    check = argv[:1] == ["--check"]
    themes = [int(a) for a in argv if not check] or list(range(2, 9))
    if any(t not in range(2, 9) for t in themes):
        raise SystemExit("themes 2 to 8 only: Theme1 is made by hand")
    missing = set()
    stale = []
    for theme in themes:
        path = os.path.join(ASSETS, "scenes", "Theme%d.json" % theme)
        text = compact(build_theme(theme, missing)) + "\n"
        if check:
            with open(path) as f:
                if f.read() != text:
                    stale.append(os.path.basename(path))
            continue
        with open(path, "w") as f:
            f.write(text)
        print("wrote", os.path.relpath(path, ROOT))
    if check:
        if stale:
            print("not as scripts/levels.py writes them: " + ", ".join(stale) + " (run scripts/levels.py)")
            sys.exit(1)
        return
    for p in sorted(missing):
        print("no prefab yet, walkers stand in or it is left out:", p)


if __name__ == "__main__":
    main(sys.argv[1:])
