"""Archetypes of the level exits: "MissingKeys", the sign over a locked
overworld door that shows how many keys the player still needs ("x" and the
number, set by the door). The door places it 2 units above its centre; the
sign itself stands lower and in front (+z), in the doorway, facing the hub's
camera: above the door it reached the top of the picture, under the HUD."""

import components as c
from rovlevel import Obj


def build():
    sign = Obj("MissingKeys", tags=["DontSerialize"])
    text = sign.child(Obj("MissingKeysText", pos=(-0.6, -2.9, 1.0)))
    text.add("Text", c.text("x0", color=(1.0, 0.85, 0.2), scale=0.02))
    key = sign.child(Obj("MissingKeysIcon", pos=(-1.4, -2.2, 1.0), scale=(0.5, 0.9, 0.1), rot=(0.0, 0.0, 45.0)))
    key.add("ModelRenderer", c.model("Cube", shader="PlaneColor"))
    key.add("PlaneColor", c.plane_color(1.0, 0.85, 0.2))
    return [sign]
