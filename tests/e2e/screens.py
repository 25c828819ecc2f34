"""What a player sees, read from screenshots of the 800x600 window.

The checks look for colours the game's pictures and texts use, in the regions where the
shipped configuration puts them: the menu text (white items, the selected one in yellow
"MENU_SELECTED_ITEM_COLOR") over the menu's sky, the cannon's grey barrel over the green field,
a badger (grey, black and white) in the sky, and the row of single shots at the bottom left.
"""

# The menu's items sit below its title (which is yellow too) and left of the sun.
MENU_ITEMS_BOX = (90, 170, 610, 390)
# Above the field and the distant hills, where only sky, clouds, cows and badgers are seen:
# below the HUD's score and level, left of its barn and life.
SKY_BOX = (0, 70, 690, 250)
# Around the cannon, which stands at the bottom middle.
CANNON_BOX = (300, 440, 200, 65)
# The HUD's row of single shots; the boxes and crates of ten and a hundred sit above it.
AMMO_ROW_BOX = (0, 550, 330, 35)


def is_selected_text(r, g, b):
    # FFD93A, shaded by the font texture down to about 80 %.
    return r > 180 and 140 < g < 235 and b < 110 and r - b > 110


def is_grey(r, g, b):
    # The barrel's iron and a badger's grey, black and white: no colour to speak of, unlike the
    # sky, the field, the wheels' wood and the clouds' blue-white.
    return max(r, g, b) - min(r, g, b) < 24 and r < 190


def yellow_rows(image, box=MENU_ITEMS_BOX):
    """The mean y of the selected item's text, or None when no menu item is selected."""
    x0, y0, w, h = box
    total = 0
    weight = 0
    for y in range(y0, y0 + h):
        n = sum(1 for x in range(x0, x0 + w, 2) if is_selected_text(*image.pixel(x, y)))
        total += n
        weight += n * y
    return weight / total if total > 60 else None


def selected_text_pixels(image, box=MENU_ITEMS_BOX):
    """How many pixels of the selected item's text there are (every other column)."""
    x0, y0, w, h = box
    return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w, 2)
               if is_selected_text(*image.pixel(x, y)))


def menu_text_pixels(image):
    return image.count(is_selected_text, MENU_ITEMS_BOX)


def grey_centroid(image, box=CANNON_BOX):
    """(mean x, count) of grey pixels in the box: the barrel when it is the cannon's box."""
    x0, y0, w, h = box
    xs = [x for y in range(y0, y0 + h) for x in range(x0, x0 + w) if is_grey(*image.pixel(x, y))]
    return (sum(xs) / len(xs) if xs else None), len(xs)


def sky_grey_pixels(image):
    x0, y0, w, h = SKY_BOX
    return sum(1 for y in range(y0, y0 + h, 2) for x in range(x0, x0 + w, 2)
               if is_grey(*image.pixel(x, y)))


def ammo_pictures(image, box=AMMO_ROW_BOX):
    """How many shot pictures stand in the row: runs of columns holding grey pixels."""
    x0, y0, w, h = box
    runs = 0
    gap = 3
    for x in range(x0, x0 + w):
        if any(is_grey(*image.pixel(x, y)) for y in range(y0, y0 + h)):
            if gap >= 3:
                runs += 1
            gap = 0
        else:
            gap += 1
    return runs


def splash_visible(image):
    # The title picture keeps its ratio: black bars above and below, and "TARVEL" in orange
    # letters across the upper middle.
    bar_dark = all(max(image.pixel(x, 30)) < 24 for x in range(0, 800, 50))
    letters = image.count(lambda r, g, b: r > 200 and b < 110 and r - b > 120,
                          (100, 130, 650, 130))
    return bar_dark and letters > 3000


def is_item_text(r, g, b):
    return r > 215 and g > 215 and b > 215


def row_has_text(image, y):
    """Whether a menu item's white text stands at height y, left of the options' column."""
    return image.count(is_item_text, (125, int(y) - 10, 295, 20)) > 150


def option_pixels(image, y):
    """Pixels of the selected item's option text (right column) at height y."""
    return image.count(is_selected_text, (450, int(y) - 14, 300, 28))


# The high-score table's rows (HIGH_SCORES_TOP_YPER 48, a row every 4 %, from the top): the
# text of row 0 sits just above 52 % of the window's height.
TABLE_FIRST_ROW_Y = 312
TABLE_ROW_PITCH = 24


def is_white(r, g, b):
    return r > 200 and g > 200 and b > 200


def table_row_pixels(image, row, test):
    """How many pixels of the table's row pass the test."""
    bottom = TABLE_FIRST_ROW_Y + row * TABLE_ROW_PITCH
    return image.count(test, (60, bottom - 18, 680, 20))
