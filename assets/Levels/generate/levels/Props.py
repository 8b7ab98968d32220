"""Props: a test yard of the level props, reached from the editor (File >
Change Level) like the Sandbox. The vehicle starts facing three buttons in
a row: the first opens a drawbridge door, the second lifts a block, the
third drops a crane's load. To the
left a hammer swings, to the right a floor tile waits above the yard and
a conveyor belt runs toward +Z; a crane arm turns and a lamp floats. A
screw beside the lane flies to the vehicle as it passes.

The end-to-end tests start the vehicle on the tile or the belt; keep the
names and places below in step with tests/e2e/props_*.sh."""

import components as c
import props
import rigs
from rovlevel import Level, Obj

DESCRIPTION = "Test level for the level props"

# Where the end-to-end tests put the vehicle.
TILE = (20.0, 3.0, 0.0)
BELT = (40.0, 0.05, 0.0)


def build():
    level = Level("Props", DESCRIPTION, clear_color=(0.45, 0.6, 0.85))
    level.add(Obj("Sun", pos=(10.0, 60.0, 20.0), rot=(-60.0, -20.0, 0.0)).add("Light", c.light()))
    floor = Obj("Floor", pos=(0.0, -0.5, 0.0), scale=(200.0, 1.0, 200.0), tags=["Floor"])
    floor.add("Collider", c.collider(c.GROUP_FLOOR))
    floor.add("Material", c.material((0.45, 0.6, 0.4)))
    floor.add("ModelRenderer", c.model("Cube"))
    level.add(floor)

    # The button lane, straight ahead of the vehicle (+Z).
    level.add(props.button("DoorButton", "Drawbridge", (0.0, 0.0, 8.0), scale=(4.0, 0.1, 2.0),
                           one_push=True, press_time=0.2))
    level.add(props.door("Drawbridge", (-7.0, 0.0, 12.0)))
    level.add(props.button("BlockButton", "Lift", (0.0, 0.0, 16.0), scale=(4.0, 0.1, 2.0),
                           one_push=True, press_time=0.2, colour=(0.1, 0.3, 0.8)))
    level.add(props.moving_block("Lift", (7.0, 1.0, 16.0), (7.0, 6.0, 16.0)))
    level.add(props.button("CraneButton", "CraneLoad", (0.0, 0.0, 24.0), scale=(4.0, 0.1, 2.0),
                           one_push=True, press_time=0.2, colour=(0.8, 0.6, 0.1)))
    level.add(props.falling_crane("CraneLoad", (-7.0, 8.0, 24.0)))

    # A screw beside the lane, out of the vehicle's way: its magnet pulls it in.
    screw = Obj("Screw", pos=(2.5, 0.4, 4.0), scale=(0.6, 0.6, 0.6), tags=["Collectible"])
    screw.add("Collider", c.collider(props.GROUP_COLLECTIBLES, shape=c.SPHERE, ghost=True, scale=(0.5, 0.5, 0.5)))
    screw.add("Material", c.material((0.95, 0.8, 0.2)))
    screw.add("ModelRenderer", c.model("Sphere"))
    screw.add("Collectible", None)
    screw.child(props.magnet(time=0.4, radius=3.0))
    level.add(screw)

    # Traps and machines.
    level.add(props.hammer("Hammer", (-20.0, 0.5, 10.0), offset=0.5))
    props.use_hammer_sounds(level)
    level.add(props.destroyable_floor("FallingTile", (TILE[0], TILE[1] - 0.25, TILE[2]), fall=3.0))
    level.add(props.conveyor("Belt", (BELT[0], 0.0, BELT[2] + 14.0), scale=(4.0, 0.1, 40.0)))
    level.add(props.rotating_crane("CraneArm", (-20.0, 8.0, -20.0)))
    lamp = Obj("Lamp", pos=(0.0, 4.0, -15.0), scale=(0.8, 0.8, 0.8))
    lamp.add("Material", c.material((1.0, 0.9, 0.3)))
    lamp.add("ModelRenderer", c.model("Sphere"))
    level.add(props.floating(lamp))

    # A loose crate: resting on the floor it keeps touching it, and the
    # collision pass reports the vehicle's ground contacts (the tile, the
    # belt) only once it has found a contact of its own.
    crate = props.solid("Crate", (-6.0, 0.5, -6.0), (1.0, 1.0, 1.0), (0.6, 0.45, 0.25), props.GROUP_PROPS)
    level.add(crate.add("RigidBody", c.rigid_body()))

    rigs.vehicle(level, 0.0, 0.0, 0.0)
    return level
