#!/usr/bin/env python3
"""Writes the five trucks' shapes into their prefabs: the truck in play (assets/prefabs/trucks)
and the garage's model of it (assets/prefabs/models). Only what is drawn is written: colliders,
masses and wheel settings are left as they stand. Run from the repository's root after a change."""
import json

from modelparts import part

# Shape numbers as scene files write them.
BOX, SPHERE, CYLINDER, CONE, CAPSULE, WEDGE, ROUNDED, TYRE, RIM, ARCH = 0, 1, 2, 3, 4, 5, 7, 8, 9, 10
FIXED, WHEEL, STEER, SUSPENSION = 0, 1, 2, 8

# The truck in play, in its own frame: -Z is forward, the wheels' centres at y -0.75.
WHEEL_X, WHEEL_Z, WHEEL_Y, WHEEL_SIZE = 1.15, 1.5, -0.75, [1.2, 0.6, 1.2]
BODY_Y, BODY_SIZE = 0.3, [2.2, 0.9, 4.0]
# The garage's model is the same truck standing on the ground.
GARAGE_SCALE, GARAGE_LIFT = 1.0, 1.35

GLASS, DARK, STEEL, CHROME = [0.55, 0.75, 0.9, 1], [0.12, 0.12, 0.13, 1], [0.45, 0.45, 0.47, 1], [0.8, 0.8, 0.82, 1]
FLARE = [0.16, 0.16, 0.17, 1]  # black plastic wheel arches
TYRE_BLACK, HEAD, TAIL = [0.09, 0.09, 0.09, 1], [1.0, 0.95, 0.75, 1], [0.85, 0.08, 0.06, 1]

TRUCKS = {
    1: {"colour": [0.8, 0.15, 0.1, 1], "trim": [0.95, 0.95, 0.95, 1], "rim": CHROME, "style": "pickup"},
    2: {"colour": [0.1, 0.4, 0.85, 1], "trim": [0.95, 0.55, 0.1, 1], "rim": [0.85, 0.85, 0.85, 1], "style": "caged"},
    3: {"colour": [0.15, 0.65, 0.2, 1], "trim": [0.25, 0.2, 0.12, 1], "rim": [0.3, 0.25, 0.15, 1], "style": "offroad"},
    4: {"colour": [0.9, 0.7, 0.1, 1], "trim": [0.1, 0.1, 0.1, 1], "rim": [0.15, 0.15, 0.15, 1], "style": "racer"},
    5: {"colour": [0.35, 0.2, 0.6, 1], "trim": [0.2, 0.85, 0.3, 1], "rim": [0.6, 0.6, 0.62, 1], "style": "hauler"},
}


def shade(colour, k):
    return [round(min(1.0, c * k), 4) for c in colour[:3]] + [1]


def bar(a, b, thickness, colour, role=FIXED):
    """A round bar from point a to point b (a cylinder turned onto the line)."""
    import math
    d = [b[i] - a[i] for i in range(3)]
    length = math.sqrt(sum(v * v for v in d))
    mid = [(a[i] + b[i]) / 2 for i in range(3)]
    # A cylinder stands along Y: pitch tips it towards Z, roll towards X.
    pitch = math.degrees(math.atan2(d[2], d[1])) if abs(d[0]) < 1e-6 else 0.0
    roll = -math.degrees(math.atan2(d[0], d[1])) if abs(d[2]) < 1e-6 else 0.0
    if abs(d[0]) > 1e-6 and abs(d[2]) > 1e-6:
        raise ValueError("bars run in the XY or YZ plane")
    return part(CYLINDER, [thickness, length, thickness], mid, colour, [round(pitch, 3), 0, round(roll, 3)], role)


def wheels(rim):
    """Each wheel a treaded tyre with a rim turning with it; the tyres first (they give the radius)."""
    out = []
    spots = [(x, z) for x in (-WHEEL_X, WHEEL_X) for z in (-WHEEL_Z, WHEEL_Z)]
    for x, z in spots:
        out.append(part(TYRE, WHEEL_SIZE, [x, WHEEL_Y, z], TYRE_BLACK, [0, 0, 90], STEER if z < 0 else WHEEL))
    for x, z in spots:
        out.append(part(RIM, [0.72, 0.62, 0.72], [x, WHEEL_Y, z], rim, [0, 0, 90], STEER if z < 0 else WHEEL))
    return out


def struts(t):
    """Each wheel on its own strut from under the body down to its hub: the hub's end rides up and
    down with the wheel's spring, so the strut leans and shortens over a bump."""
    trim = t["trim"] if t["trim"] != [0.1, 0.1, 0.1, 1] else CHROME
    under_body = BODY_Y - BODY_SIZE[1] / 2
    return [bar([x * 0.3, under_body, z], [x * 0.92, WHEEL_Y - 0.03, z], 0.16, trim, SUSPENSION)
            for x in (-1, 1) for z in (-WHEEL_Z, WHEEL_Z)]


def under(t):
    """Arches over the wheels, the struts and the lights: what every truck has."""
    out = []
    for x in (-1.03, 1.03):
        for z in (-WHEEL_Z, WHEEL_Z):
            out.append(part(ARCH, [0.34, 0.55, 1.7], [x, 0.12, z], FLARE))
    out += struts(t)
    for x in (-0.72, 0.72):
        out.append(part(CYLINDER, [0.3, 0.08, 0.3], [x, 0.45, -2.01], HEAD, [90, 0, 0]))
        out.append(part(BOX, [0.34, 0.16, 0.06], [x, 0.5, 2.01], TAIL))
    out.append(part(BOX, [0.9, 0.3, 0.05], [0, 0.35, -2.01], DARK))  # grille
    return out


def cab(colour, z, length, height=0.75, width=1.9):
    y = BODY_Y + 0.45 + height / 2
    # One pane through the cab makes both side windows: the cab hides the rest of it.
    return [part(ROUNDED, [width, height, length], [0, y, z], colour),
            part(BOX, [width - 0.2, height * 0.6, 0.05], [0, y + 0.05, z - length / 2 - 0.01], GLASS),
            part(BOX, [width + 0.02, height * 0.55, length - 0.5], [0, y + 0.05, z], GLASS)]


def cage(top, z0, z1, colour, width=1.9):
    """A roll cage: two hoops joined along the roof."""
    out = []
    base = BODY_Y + 0.45
    for z in (z0, z1):
        for x in (-width / 2, width / 2):
            out.append(bar([x, base, z], [x, top, z], 0.1, colour))
        out.append(bar([-width / 2, top, z], [width / 2, top, z], 0.1, colour))
    for x in (-width / 2, width / 2):
        out.append(bar([x, top, z0], [x, top, z1], 0.1, colour))
    return out


def style_parts(t):
    c, trim, s = t["colour"], t["trim"], t["style"]
    if s == "pickup":  # cab in the middle, an open bed behind it with its walls
        return cab(c, 0.1, 1.7) + [
            part(BOX, [1.9, 0.2, 1.5], [0, BODY_Y + 0.46, 1.25], shade(c, 0.5)),
            part(BOX, [0.1, 0.35, 1.5], [-0.95, BODY_Y + 0.6, 1.25], c),
            part(BOX, [0.1, 0.35, 1.5], [0.95, BODY_Y + 0.6, 1.25], c),
            part(BOX, [2.0, 0.35, 0.1], [0, BODY_Y + 0.6, 1.98], c),
            part(BOX, [2.22, 0.1, 4.02], [0, BODY_Y + 0.1, 0], trim)]
    if s == "caged":  # a low cab under a full roll cage
        return cab(c, 0.3, 1.8, 0.6) + cage(BODY_Y + 1.55, -0.9, 1.4, trim, 2.0)
    if s == "offroad":  # tall square cab right forward, a spare wheel on the back, roof rack
        return cab(c, -0.2, 2.4, 0.95, 2.0) + [
            part(TYRE, [1.0, 0.35, 1.0], [0, BODY_Y + 0.55, 2.2], TYRE_BLACK, [90, 0, 0]),
            part(RIM, [0.6, 0.37, 0.6], [0, BODY_Y + 0.55, 2.2], t["rim"], [90, 0, 0]),
            part(BOX, [1.8, 0.08, 2.0], [0, BODY_Y + 1.48, -0.2], trim)] + cage(BODY_Y + 1.62, -1.1, 0.7, trim, 1.7)
    if s == "racer":  # a long sloping nose, the cab set back, a wing on struts
        return cab(c, 0.7, 1.5, 0.6, 1.7) + [
            part(WEDGE, [2.0, 0.4, 1.8], [0, BODY_Y + 0.65, -0.95], c),
            part(BOX, [0.5, 0.02, 4.02], [0, BODY_Y + 0.46, 0], trim),
            part(BOX, [2.3, 0.08, 0.55], [0, BODY_Y + 1.1, 1.8], trim),
            part(BOX, [0.08, 0.62, 0.3], [-0.7, BODY_Y + 0.755, 1.8], trim),
            part(BOX, [0.08, 0.62, 0.3], [0.7, BODY_Y + 0.755, 1.8], trim)]
    if s == "hauler":  # a big square cab behind a long bonnet, stacks up its back
        out = cab(c, 0.6, 1.6, 1.0, 2.1) + [part(ROUNDED, [1.6, 0.3, 1.8], [0, BODY_Y + 0.6, -1.1], c)]
        for x in (-0.85, 0.85):
            out.append(part(CYLINDER, [0.16, 1.3, 0.16], [x, BODY_Y + 1.4, 1.45], CHROME))
            out.append(part(CYLINDER, [0.2, 0.1, 0.2], [x, BODY_Y + 2.05, 1.45], DARK))
        for x in (-0.6, -0.2, 0.2, 0.6):
            out.append(part(CYLINDER, [0.18, 0.08, 0.18], [x, BODY_Y + 1.54, -0.1], HEAD, [90, 0, 0]))
        return out
    raise ValueError(s)


def bumper(t):
    """As bought: a plain steel bumper."""
    return [part(ROUNDED, [2.4, 0.35, 0.3], [0, 0, 0], STEEL)]


def upgrade_kit(t):
    """Upgraded: a bull bar of round bars with spikes, in the truck's trim colour, and a light bar."""
    trim = t["trim"] if t["trim"] != [0.1, 0.1, 0.1, 1] else CHROME
    out = [part(ROUNDED, [2.5, 0.3, 0.35], [0, -0.1, 0], trim)]
    out.append(bar([-1.1, -0.2, -0.1], [-1.1, 0.55, -0.1], 0.12, trim))
    out.append(bar([1.1, -0.2, -0.1], [1.1, 0.55, -0.1], 0.12, trim))
    out.append(bar([-1.1, 0.55, -0.1], [1.1, 0.55, -0.1], 0.12, trim))
    for x in (-0.4, 0.4):
        out.append(bar([x, -0.2, -0.1], [x, 0.55, -0.1], 0.09, trim))
    for x in (-0.8, 0.0, 0.8):
        out.append(part(CONE, [0.18, 0.45, 0.18], [x, 0.15, -0.4], CHROME, [-90, 0, 0]))
    return out


def light_bar(t):
    """Upgraded: lamps along the roof, so the upgrade reads from behind too."""
    return [part(BOX, [1.6, 0.1, 0.2], [0, 0, 0], DARK)] + [
        part(CYLINDER, [0.2, 0.08, 0.2], [x, 0.02, -0.1], HEAD, [90, 0, 0]) for x in (-0.55, -0.18, 0.18, 0.55)]


def extent(p):
    """A part's box as it stands: (low, high) corners, turned by its pitch or roll."""
    import math
    rx, ry, rz = p.get("rotation", [0, 0, 0])
    if ry or (rx and rz):
        raise ValueError("only a pitch or a roll is measured")
    angle = math.radians(rx or rz)
    c, s = abs(math.cos(angle)), abs(math.sin(angle))
    sx, sy, sz = p["size"]
    # A roll turns X towards Y, a pitch Y towards Z.
    span = [sx * c + sy * s, sx * s + sy * c, sz] if rz else [sx, sy * c + sz * s, sy * s + sz * c]
    return ([p["offset"][i] - span[i] / 2 for i in range(3)], [p["offset"][i] + span[i] / 2 for i in range(3)])


def roof(t):
    """Where a light bar stands: on the highest part at least a metre across in the truck's front
    half, just behind that part's front edge (on a roll cage's front hoop, the bar itself)."""
    wide = [extent(p) for p in style_parts(t) if p["offset"][2] < 1.5]
    wide = [(lo, hi) for lo, hi in wide if hi[0] - lo[0] >= 1.0]
    top = max(hi[1] for lo, hi in wide)
    lo, hi = min(((lo, hi) for lo, hi in wide if hi[1] > top - 1e-6), key=lambda b: b[0][2])
    z = lo[2] + 0.45 if hi[2] - lo[2] > 0.9 else (lo[2] + hi[2]) / 2
    return top, z


def stripes(t):
    """Upgraded: a band of the trim colour down each side, so the upgrade reads from behind and
    from the side as well as from the front."""
    trim = t["trim"] if t["trim"] != [0.1, 0.1, 0.1, 1] else [0.9, 0.1, 0.05, 1]
    return [part(BOX, [0.04, 0.22, 3.4], [x, BODY_Y + 0.05, 0], trim) for x in (-1.11, 1.11)] + [
        part(BOX, [1.2, 0.22, 0.04], [0, BODY_Y + 0.05, 2.01], trim)]


KIT_AT = [0, 0.2, -2.25]


def kit(t):
    """Everything the upgrade adds, in the frame of the kit's object (placed at KIT_AT)."""
    def moved(p, dy, dz):
        return dict(p, offset=[p["offset"][0], round(p["offset"][1] + dy, 4), round(p["offset"][2] + dz, 4)])
    top, z = roof(t)
    return (upgrade_kit(t) + [moved(p, top + 0.05 - KIT_AT[1], z - KIT_AT[2]) for p in light_bar(t)]
            + [moved(p, -KIT_AT[1], -KIT_AT[2]) for p in stripes(t)])


def garage(parts):
    out = []
    for p in parts:
        q = dict(p)
        q["size"] = [round(v * GARAGE_SCALE, 4) for v in p["size"]]
        q["offset"] = [round(p["offset"][0] * GARAGE_SCALE, 4), round(p["offset"][1] * GARAGE_SCALE + GARAGE_LIFT, 4),
                       round(p["offset"][2] * GARAGE_SCALE, 4)]
        out.append(q)
    return out


def unlifted(parts):
    """A child object's parts: its own position already stands it on the ground."""
    return [dict(q, offset=[q["offset"][0], round(q["offset"][1] - GARAGE_LIFT, 4), q["offset"][2]]) for q in parts]


def model(parts):
    return {"type": "Model", "fields": {"parts": parts}}


def write(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def in_play(n, t):
    path = f"assets/prefabs/trucks/Truck{n}.json"
    doc = json.load(open(path))
    root = doc["root"]
    for i, c in enumerate(root["components"]):
        if c["type"] == "Model":
            root["components"][i] = model(style_parts(t) + under(t) + wheels(t["rim"]))
    for child in root["children"]:
        if child["name"] == "Body":
            child["components"][0]["fields"] = {"shape": ROUNDED, "size": BODY_SIZE, "colour": t["colour"]}
        elif child["name"] == "FrontBumper":
            child["components"] = [model(bumper(t))]
        elif child["name"] == "UpgradeKit":
            child["position"] = KIT_AT
            child["components"] = [model(kit(t))]
    write(path, doc)


def in_garage(n, t):
    path = f"assets/prefabs/models/Truck{n}.json"
    doc = json.load(open(path))
    root = doc["root"]
    body = part(ROUNDED, BODY_SIZE, [0, BODY_Y, 0], t["colour"])
    root["components"] = [model(garage([body] + style_parts(t) + under(t) + wheels(t["rim"])))]
    for child in root["children"]:
        if child["name"] == "FrontBfrUpgrade":
            child["position"] = [0, round(GARAGE_LIFT, 4), round(-2.2 * GARAGE_SCALE, 4)]
            child["components"] = [model(unlifted(garage(bumper(t))))]
        elif child["name"] == "AfterUpgrade":
            child["position"] = [0, round(KIT_AT[1] * GARAGE_SCALE + GARAGE_LIFT, 4), round(KIT_AT[2] * GARAGE_SCALE, 4)]
            child["components"] = [model(unlifted(garage(kit(t))))]
    write(path, doc)


for number, truck in TRUCKS.items():
    in_play(number, truck)
    in_garage(number, truck)
