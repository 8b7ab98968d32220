"""Archetypes of the target-shooting minigame."""

from components import rigid_body, text
from rovlevel import Obj


def add_time_label():
    """"AddTime": the floating "+3"" / "+5"" label a destroyed target throws.

    The manager sets its text, scale and push; its gravity brings it down
    again, and it removes itself once it falls fast enough."""
    label = Obj("AddTime", scale=(1, 1, 1), tags=["DontSerialize"])
    label.add("MinigameAddTime", None)
    # No drag: it must fall five times faster than it rose to go away.
    label.add("RigidBody", rigid_body(drag=1.0))
    label.add("Text", text("+3\"", color=(1.0, 0.85, 0.1), scale=0.02, font="ChildHood"))
    return label


def build():
    return [add_time_label()]
