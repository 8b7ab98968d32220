"""Building blocks of the level generator: objects, components and the
level, archetype and asset-list files in the engine's own JSON form.

A level module builds a `Level` out of `Obj` trees; `generate.py` writes
them. Ids are given when a level is written: an object built with an
explicit id keeps it (the shared rigs use fixed id ranges so that their
ids never move), every other object gets the next free id in tree order.
A component section may hold `Ref(obj)` wherever the engine expects an
object id (a camera list, a target): it is written as that object's id.
"""

import copy
import json
import math
import os
import struct

# Engine file paths are written with backslashes, as the engine's own saves do.
SEP = "\\"


def vec(x, y=None, z=None):
    """A 3-vector in the engine's JSON form; vec(v) copies a tuple."""
    if y is None:
        x, y, z = x
    return {"x": float(x), "y": float(y), "z": float(z)}


def vec2(x, y=None):
    if y is None:
        x, y = x
    return {"x": float(x), "y": float(y)}


def vec4(x, y, z, w):
    return {"x": float(x), "y": float(y), "z": float(z), "w": float(w)}


def quat_euler(x_deg=0.0, y_deg=0.0, z_deg=0.0):
    """The quaternion glm builds from Euler angles (pitch x, yaw y, roll z) in degrees."""
    hx, hy, hz = (math.radians(a) * 0.5 for a in (x_deg, y_deg, z_deg))
    cx, cy, cz = math.cos(hx), math.cos(hy), math.cos(hz)
    sx, sy, sz = math.sin(hx), math.sin(hy), math.sin(hz)
    w = cx * cy * cz + sx * sy * sz
    qx = sx * cy * cz - cx * sy * sz
    qy = cx * sy * cz + sx * cy * sz
    qz = cx * cy * sz - sx * sy * cz
    return (round(qx, 12), round(qy, 12), round(qz, 12), round(w, 12))


IDENTITY = (0.0, 0.0, 0.0, 1.0)


class Ref:
    """An object id that is known only when the level is written."""

    def __init__(self, target):
        self.target = target


class Obj:
    """One object of a level or archetype: name, tags, transform, components, children."""

    def __init__(self, name, pos=(0, 0, 0), scale=(1, 1, 1), quat=IDENTITY, rot=None,
                 tags=None, components=None, archetype="", id=None):
        self.name = name
        self.pos = tuple(pos)
        self.scale = tuple(scale) if not isinstance(scale, (int, float)) else (scale, scale, scale)
        self.quat = quat_euler(*rot) if rot is not None else tuple(quat)
        self.tags = list(tags) if tags else []
        self.components = dict(components) if components else {}
        self.archetype = archetype
        self.id = id
        self.children = []

    def add(self, component, section=None):
        """Adds (or replaces) a component section; returns the object."""
        self.components[component] = section
        return self

    def child(self, obj):
        """Adds a child object; returns the child."""
        self.children.append(obj)
        return obj

    def find(self, name):
        """The first object of this subtree with that name, or None."""
        if self.name == name:
            return self
        for c in self.children:
            found = c.find(name)
            if found is not None:
                return found
        return None

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()


def transform_json(obj):
    x, y, z, w = obj.quat
    return {
        "mPosition": vec(obj.pos),
        "mQuat": {"x": float(x), "y": float(y), "z": float(z), "w": float(w)},
        "mScale": vec(obj.scale),
    }


def _camera_list_json(section):
    # A renderable keeps the cameras it is hidden from as a set of object
    # ids: the engine writes them sorted, and an empty set as [].
    if isinstance(section, dict) and "mCameras" in section:
        cameras = sorted(set(section["mCameras"] or []))
        section["mCameras"] = cameras
        if "size" in section:
            section["size"] = len(cameras)
    return section


def _engine_section(name, section):
    section = _camera_list_json(section)
    # A model with an outline writes the outline's colour, black unless set.
    if name == "ModelRenderer" and isinstance(section, dict) and section.get("mOutlineActive"):
        section.setdefault("mOutlineColor", vec(0, 0, 0))
    return section or None


def component_map_json(components, ids):
    """An object's component map as the engine writes it: a component that
    saves nothing is null, and an object without components has null."""
    sections = resolve_refs(components, ids)
    return {name: _engine_section(name, section) for name, section in sections.items()} or None


# Components that make a collectible for their object when a level loads
# (the member that asks for it): the engine puts each such object, which it
# never saves, right after the top-level object that made it, and a save
# leaves null in its place.
DROP_MAKERS = {"DestroyingDecorative": "mDropsKey", "Turret": "mDropsScrew", "Kamikaze": "mDropsScrew",
               "FlyingTurret": "mDropsScrew"}
DROP_ARCHETYPE = "DroppedCollectible"


def _drops_made(obj):
    made = sum(1 for name, member in DROP_MAKERS.items()
               if isinstance(obj.components.get(name), dict) and obj.components[name].get(member))
    return made + sum(_drops_made(child) for child in obj.children)


def _top_level_list(objects, form, with_drops):
    entries = []
    for obj in objects:
        entries.append(form(obj))
        if with_drops:
            entries.extend([None] * _drops_made(obj))
    # A skipped object with nothing written after it leaves no entry.
    while entries and entries[-1] is None:
        entries.pop()
    return entries


# The level settings the engine writes for a level that does not set them.
DEFAULT_SETTINGS = {
    "mActualEffect": 0,
    "mClearColor": {"x": 0.0, "y": 0.0, "z": 0.0},
    "mLevelMusic.FadeInOut[0]": 0.0,
    "mLevelMusic.FadeInOut[1]": 0.0,
    "mLevelMusic.Mute": False,
    "mLevelMusic.Name": "",
    "mLevelMusic.Pause": False,
    "mLevelMusic.Volume": 0.0,
    "mLevelMusic.mStartWithMusic": False,
    "mSkybox": "",
    "mUseSkyBox": False,
}


def resolve_refs(value, ids):
    if isinstance(value, Ref):
        return ids[id(value.target)]
    if isinstance(value, dict):
        return {k: resolve_refs(v, ids) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [resolve_refs(v, ids) for v in value]
    return copy.deepcopy(value)


class Level:
    """A level: its objects under "RootOfWorld", its settings and its asset list."""

    def __init__(self, name, description, clear_color=(0.1, 0.1, 0.15), skybox="",
                 effect=0, passed=False):
        self.name = name
        self.description = description
        self.passed = passed
        self.objects = []
        self.settings = {
            "mActualEffect": effect,
            "mClearColor": vec(clear_color),
            "mSkybox": skybox,
            "mUseSkyBox": bool(skybox),
        }
        self.assets = {k: [] for k in ("Textures", "Models", "Archetypes", "Banks", "Sounds")}
        # Steps run on the whole level just before it is written (the rigs
        # use one to decide which cameras draw what), once all modules added
        # their objects.
        self.finishers = []

    # --- content -----------------------------------------------------------
    def add(self, obj):
        self.objects.append(obj)
        return obj

    def find(self, name):
        for o in self.objects:
            found = o.find(name)
            if found is not None:
                return found
        return None

    def music(self, name, volume=0.5, start=True, fade=(1.0, 1.0)):
        """The level music: a sound in assets/Sounds named after the track."""
        self.settings.update({
            "mLevelMusic.FadeInOut[0]": float(fade[0]),
            "mLevelMusic.FadeInOut[1]": float(fade[1]),
            "mLevelMusic.Mute": False,
            "mLevelMusic.Name": name,
            "mLevelMusic.Pause": False,
            "mLevelMusic.Volume": float(volume),
            "mLevelMusic.mStartWithMusic": bool(start),
        })

    def use(self, kind, path):
        """Puts a file (path below assets/, '/' separated) in the asset list once."""
        entry = "assets" + SEP + path.replace("/", SEP)
        if entry not in self.assets[kind]:
            self.assets[kind].append(entry)

    def use_archetype(self, name):
        self.use("Archetypes", "Archetypes/%s.json" % name)

    def uses_archetype(self, name):
        return "assets" + SEP + "Archetypes" + SEP + name + ".json" in self.assets["Archetypes"]

    def use_sound(self, file_name):
        self.use("Sounds", "Sounds/" + file_name)

    def use_bank(self, file_name):
        self.use("Banks", "Banks/" + file_name)

    def use_texture(self, path):
        self.use("Textures", path)

    def use_model(self, path):
        self.use("Models", path)

    # --- files -------------------------------------------------------------
    def assign_ids(self):
        ids = {}
        used = set()
        for o in self.objects:
            for node in o.walk():
                if node.id is not None:
                    if node.id in used:
                        raise ValueError("%s: id %d given twice" % (self.name, node.id))
                    used.add(node.id)
        next_id = 1
        for o in self.objects:
            for node in o.walk():
                if node.id is not None:
                    ids[id(node)] = node.id
                    continue
                while next_id in used:
                    next_id += 1
                used.add(next_id)
                ids[id(node)] = next_id
        return ids

    def level_json(self):
        for finish in self.finishers:
            finish(self)
        ids = self.assign_ids()

        def obj_json(o):
            form = {
                "mArchetype": o.archetype,
                "mComponentMap": component_map_json(o.components, ids),
                "mId": ids[id(o)],
                "mName": o.name,
                "mTag": list(o.tags) or None,
                "mTransform": transform_json(o),
            }
            if o.children:
                form["mChildList"] = [obj_json(c) for c in o.children]
            return form

        root = {
            "mArchetype": "",
            "mChildList": _top_level_list(self.objects, obj_json, self.uses_archetype(DROP_ARCHETYPE)),
            "mComponentMap": None,
            "mId": 0,
            "mName": "RootOfWorld",
            "mTag": None,
            "mTransform": transform_json(Obj("RootOfWorld")),
        }
        return {"GameObjects": root, "LevelSettings": dict(DEFAULT_SETTINGS, **self.settings)}

    def assets_json(self):
        # The engine keeps each kind by resource name (the file name without
        # its extension) and writes it in that order. A level opened in the
        # editor also holds what start-up loads: the splash logo and the
        # editor's camera.
        lists = {kind: list(paths) for kind, paths in self.assets.items()}
        for kind, path in ENGINE_ASSETS:
            entry = "assets" + SEP + path.replace("/", SEP)
            if entry not in lists[kind]:
                lists[kind].append(entry)
        return {
            kind: [{"MetaFile": "", "PathFile": p} for p in sorted(paths, key=_resource_order)] or None
            for kind, paths in lists.items()
        }

    def entry_json(self):
        return {
            "mDescription": self.description,
            "mFilenameAssets": SEP.join(["assets", "Levels", "Assets", self.name + "Assets.json"]),
            "mFilenameLevel": SEP.join(["assets", "Levels", self.name + ".json"]),
            "mPassedLevel": self.passed,
        }


def archetype_json(obj):
    """An archetype file: the object form without ids and archetype names."""
    ids = {id(n): 0 for n in obj.walk()}

    def arch(o):
        form = {
            "mComponentMap": component_map_json(o.components, ids),
            "mName": o.name,
            "mTag": list(o.tags) or None,
            "mTransform": transform_json(o),
        }
        if o.children:
            form["mChildList"] = [arch(c) for c in o.children]
        return form

    return arch(obj)


# What the engine itself loads at start-up into the resources a level saves.
ENGINE_ASSETS = (("Textures", "Textures/Morvane_logo_red.png"), ("Archetypes", "Archetypes/EditorCamera.json"))


def _resource_order(entry):
    # The resource name as the engine takes it from a path: the last part,
    # without what follows its last dot (bytes compared, as std::string does).
    name = entry.rsplit(SEP, 1)[-1]
    if "." in name:
        name = name[:name.rindex(".")]
    return (name.encode("utf-8"), entry.encode("utf-8"))


def _engine_float(value):
    """The value as the engine holds it: its numbers are 32-bit floats."""
    try:
        return struct.unpack("<f", struct.pack("<f", value))[0]
    except OverflowError:
        return value


def _number_text(value):
    # The engine writes its floats widened to doubles, with 17 significant
    # digits, and keeps a ".0".
    text = "%.17g" % _engine_float(value)
    if "." not in text and "e" not in text and "inf" not in text and "nan" not in text:
        text += ".0"
    return text


def _quoted(text):
    out = ['"']
    for ch in text:
        code = ord(ch)
        if ch == '"':
            out.append('\\"')
        elif ch == "\\":
            out.append("\\\\")
        elif ch in "\b\f\n\r\t":
            out.append({"\b": "\\b", "\f": "\\f", "\n": "\\n", "\r": "\\r", "\t": "\\t"}[ch])
        elif code < 0x20:
            out.append("\\u%04x" % code)
        elif code > 0x7F:
            if code > 0xFFFF:
                code -= 0x10000
                out.append("\\u%04x\\u%04x" % (0xD800 + (code >> 10), 0xDC00 + (code & 0x3FF)))
            else:
                out.append("\\u%04x" % code)
        else:
            out.append(ch)
    out.append('"')
    return "".join(out)


class _StyledText:
    """The engine's own JSON layout (jsoncpp's styled stream writer with a tab
    indentation), so that a file saved from the editor differs from the
    generated one only where its content does."""

    def __init__(self):
        self.parts = []
        self.indent = ""
        self.indented = True

    def write_indent(self):
        self.parts.append("\n" + self.indent)

    def with_indent(self, text):
        if not self.indented:
            self.write_indent()
        self.parts.append(text)
        self.indented = False

    def value(self, v):
        if v is None:
            self.parts.append("null")
        elif isinstance(v, bool):
            self.parts.append("true" if v else "false")
        elif isinstance(v, int):
            self.parts.append(str(v))
        elif isinstance(v, float):
            self.parts.append(_number_text(v))
        elif isinstance(v, str):
            self.parts.append(_quoted(v))
        elif isinstance(v, (list, tuple)):
            self.array(v)
        elif isinstance(v, dict):
            self.object(v)
        else:
            raise TypeError("cannot write %r" % (v,))

    def object(self, v):
        if not v:
            self.parts.append("{}")
            return
        self.with_indent("{")
        self.indent += "\t"
        for key in sorted(v):
            self.with_indent(_quoted(key))
            self.parts.append(" : ")
            self.value(v[key])
            self.parts.append(",")
        self.parts.pop()
        self.indent = self.indent[:-1]
        self.with_indent("}")

    def array(self, v):
        if not v:
            self.parts.append("[]")
            return
        self.with_indent("[")
        self.indent += "\t"
        for item in v:
            if not self.indented:
                self.write_indent()
            self.indented = True
            self.value(item)
            self.indented = False
            self.parts.append(",")
        self.parts.pop()
        self.indent = self.indent[:-1]
        self.with_indent("]")


def dumps(value):
    """The committed text of a JSON file, laid out as the engine saves it."""
    writer = _StyledText()
    writer.value(value)
    return "".join(writer.parts) + "\n"


def dumps_object_file(value):
    """A level or archetype file: the engine ends these with one more line end."""
    return dumps(value) + "\n"


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".gen-tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    os.replace(tmp, path)
