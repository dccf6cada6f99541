"""One drawn part of a model prefab, as scripts/trucks.py and scripts/zombies.py write them."""

FIXED = 0  # a part that moves only with its model; other roles (wheels, limbs) are each script's own


def part(shape, size, offset, colour, rotation=None, role=FIXED):
    p = {"shape": shape, "size": [round(v, 4) for v in size], "offset": [round(v, 4) for v in offset],
         "colour": colour}
    if rotation:
        p["rotation"] = rotation
    if role != FIXED:
        p["role"] = role
    return p
