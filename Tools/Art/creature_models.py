"""The template of each creature's model: its sprite brought to size, with a halo, a mouth and a hitbox to fit."""

from geometry import lerp

# In world units, for a body as long as it is broad. A slender one comes out longer, so that all weigh about the same.
# The game enlarges the player the higher it climbs, and the last creature six times more, so the models make room.
FIRST_GIRTH, HIGHEST_GIRTH, LAST_GIRTH = 0.8, 0.66, 0.23
LAST = 55
SPRITE_UNITS = 100
HALO_SIZE = 256


def template(identifier, size, mouth, mouth_radius, hitbox_centre, hitbox_size, swim, is_side_view):
    girth = LAST_GIRTH if identifier == LAST else lerp(FIRST_GIRTH, HIGHEST_GIRTH, identifier % 100 / LAST)
    scale = girth / (size[0] ** 0.7 * size[1] ** 0.3)
    length, breadth = (side * scale for side in hitbox_size)
    radius = min(length, breadth) / 2
    centre = hitbox_centre[0] * scale
    halo = " ".join(f"{(side + girth) * SPRITE_UNITS / HALO_SIZE:.3f}" for side in (length, breadth))
    return f"""<!-- Written by Tools/Art/generate.py. -->
<Object name="Creature{identifier}" template="Aquarium/Swimmers/{swim}">
  <Object name="Body"><CreatureBody m_IsSideView="{str(is_side_view).lower()}"/></Object>
  <Object name="Body/Halo" position="{centre:.3f} 0" scale="{halo}"/>
  <Object name="Body/Sprite" scale="{scale * SPRITE_UNITS:.4f}"><BendingSprite m_Sprite="Creatures/{identifier}"/></Object>
  <Object name="Mouth" position="{mouth[0] * scale:.3f} 0"><Trigger m_Radius="{mouth_radius * scale:.3f}"/></Object>
  <Object name="Hitbox"><Trigger m_Center="{centre:.3f} 0" m_Radius="{radius:.3f}" m_Length="{length - 2 * radius:.3f}"/></Object>
</Object>
"""
