"""The template of each creature's model: its sprite brought to size, with a halo, a mouth and a hitbox to fit."""

# In world units, for a body as long as it is broad. A slender one comes out longer, so that all weigh about the same.
GIRTH = 0.6
# The game draws the last creature six times as large as the rest, which would be more than a phone can show.
GIRTHS = {55: 0.26}
SPRITE_UNITS = 100
HALO_SIZE = 256


def template(identifier, size, mouth, mouth_radius, hitbox_centre, hitbox_size, swim, is_side_view):
    scale = GIRTHS.get(identifier, GIRTH) / (size[0] ** 0.7 * size[1] ** 0.3)
    length, breadth = (side * scale for side in hitbox_size)
    radius = min(length, breadth) / 2
    centre = hitbox_centre[0] * scale
    halo = " ".join(f"{(side + 0.55) * SPRITE_UNITS / HALO_SIZE:.3f}" for side in (length, breadth))
    return f"""<!-- Written by Tools/Art/generate.py. -->
<Object name="Creature{identifier}" template="Aquarium/Swimmers/{swim}">
  <Object name="Body"><CreatureBody m_IsSideView="{str(is_side_view).lower()}"/></Object>
  <Object name="Body/Halo" position="{centre:.3f} 0" scale="{halo}"/>
  <Object name="Body/Sprite" scale="{scale * SPRITE_UNITS:.4f}"><BendingSprite m_Sprite="Creatures/{identifier}"/></Object>
  <Object name="Mouth" position="{mouth[0] * scale:.3f} 0"><Trigger m_Radius="{mouth_radius * scale:.3f}"/></Object>
  <Object name="Hitbox"><Trigger m_Center="{centre:.3f} 0" m_Radius="{radius:.3f}" m_Length="{length - 2 * radius:.3f}"/></Object>
</Object>
"""
