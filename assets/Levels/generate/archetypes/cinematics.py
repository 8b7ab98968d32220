"""Archetypes of the level exits: "MissingKeys", the sign above an overworld
door that shows how many keys the player still needs ("x" and the number,
set by the door)."""

import components as c
from rovlevel import Obj


def build():
    sign = Obj("MissingKeys", scale=(1.0, 1.0, 1.0))
    sign.add("Text", c.text("x0", color=(1.0, 0.85, 0.2), scale=0.02))
    key = sign.child(Obj("MissingKeysIcon", pos=(-1.2, 0.3, 0.0), scale=(0.5, 0.5, 0.1)))
    key.add("ModelRenderer", c.model("Sphere", shader="PlaneColor"))
    key.add("PlaneColor", c.plane_color(1.0, 0.85, 0.2))
    return [sign]
