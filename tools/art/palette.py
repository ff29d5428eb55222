"""The game's colours (linear 0..1 RGB), one place so every picture belongs to the same pool."""
DEEP_TEAL = (0.027, 0.329, 0.380)
TEAL = (0.106, 0.541, 0.580)
AQUA = (0.561, 0.871, 0.851)
LIGHT_AQUA = (0.760, 0.950, 0.925)
INK = (0.012, 0.160, 0.188)          # shadows and outlines
PANEL = (0.035, 0.235, 0.270)        # translucent interface panels
BUTTON_TOP = (0.200, 0.690, 0.690)
BUTTON_BOTTOM = (0.055, 0.450, 0.490)
ENAMEL = (0.945, 0.925, 0.880)
WARN = (1.000, 0.420, 0.250)          # the goal line
# The tints the pool puts on its white drop (Oil::colorExtra, Oil::ALMIGHTY_COLOR): drawn
# drops wear the same, so a burstable or almighty drop looks alike in the pool and on paper.
PINK = (1.000, 0.850, 1.000)          # the burstable tint
RED = (1.000, 0.500, 0.500)           # the almighty tint
GOLD = (1.000, 0.820, 0.420)
WHITE = (1.0, 1.0, 1.0)
