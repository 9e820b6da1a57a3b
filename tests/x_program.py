"""What the suites read of an X session and do on it: the screen, windows and their properties,
input to a program's window.

API (stable): screen_image, read_from_screen, without_blanks, colours_on_screen, contrast,
windows, shown_window, window_property, frame, icon_of_size, xpm_pixels, XProgram.
"""
import os
import re
import subprocess

from desktop.deadline import DEADLINE, NotYet, run, wait_for


def screen_image(rect, path, *processing):
    """That rectangle of the screen (left, top, right, bottom), processed as given, kept as an image."""
    left, top, right, bottom = rect
    run("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (right - left, bottom - top, left, top),
        "+repage", *processing, path)
    return path


def read_from_screen(rect, path):
    """The words OCR reads in that rectangle of the screen, enlarged twice, one blank apart."""
    image = screen_image(rect, path, "-resize", "200%")
    # On one thread: tesseract's OpenMP threads wait for each other by spinning, which on a busy
    # machine took 1 to 42 s for a report's image, against 0.3 s on one thread.
    return " ".join(run("tesseract", image, "-", "-l", "deu", "--psm", "6",
                        env=dict(os.environ, OMP_THREAD_LIMIT="1")).split())


def without_blanks(text):
    """The text as OCR can be trusted to read it: the blanks between narrow glyphs it may drop."""
    return "".join(text.split())


def colours_on_screen(rect, path):
    """The colours shown in that rectangle of the screen as #RRGGBB, the most frequent first."""
    histogram = run("convert", screen_image(rect, path), "-format", "%c", "histogram:info:-")
    counted = re.findall(r"^\s*(\d+):.*?(#[0-9A-F]{6})", histogram, re.MULTILINE)
    return [colour for _, colour in sorted(counted, key=lambda entry: -int(entry[0]))]


def luminance(colour):
    """The relative luminance of a colour #RRGGBB, as WCAG defines it."""
    def linear(value):
        value /= 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(int(colour[i:i + 2], 16)) for i in (1, 3, 5))
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(colours):
    """WCAG's contrast ratio of the colour that stands out most from the most frequent one, the
    background; 4.5 is its least for text."""
    background = luminance(colours[0])
    return max((max(background, luminance(colour)) + 0.05) / (min(background, luminance(colour)) + 0.05)
               for colour in colours)


def windows(process, name=None):
    """The process's visible X windows of that name, or of any name."""
    return searched(process, "--onlyvisible", *(["--name", "^" + re.escape(name) + "$"] if name else [])).split()


def searched(process, *criteria):
    """What xdotool's search for the process's windows prints. It finds none (exit code 1), or it
    fails on a window that goes while it searches: that also ends it with 1, with the X error."""
    search = subprocess.run(["xdotool", "search", "--all", "--pid", str(process.pid), *criteria],
                            capture_output=True, text=True, timeout=DEADLINE)
    if search.stderr:
        raise NotYet("xdotool: %s" % search.stderr.strip())
    return search.stdout


def shown_window(process, name, what):
    """The process's visible window of that name, waited for. A failed wait says which windows
    of the process the X server has and how each is mapped; a process that ends fails it at once."""
    def read():
        found = windows(process, name)
        if found:
            return found[0]
        if process.poll() is not None:
            raise AssertionError("%s ended with exit code %d before it showed" % (what, process.returncode))
        raise NotYet(windows_of(process))
    return wait_for(read, what)


def windows_of(process):
    """Each X window of the process, shown or not, with its name and map state as xwininfo
    gives them."""
    told = []
    for window in searched(process).split():
        info = run("xwininfo", "-id", window, check=False)
        named = re.search(r"Window id: \S+ (.*)", info)
        state = re.search(r"Map State: (\w+)", info)
        told.append("%s %s %s" % (window, named.group(1) if named else "(gone)", state.group(1) if state else ""))
    return "; ".join(told) or "no window of the process on the X server"


def window_property(window, name):
    """A window's property as xprop prints its value; None where the window has none."""
    printed = run("xprop", "-id", window, name).split("=", 1)
    return printed[1].strip() if len(printed) == 2 else None


def frame(window):
    """The window with the window manager's frame, as x, y, width and height on the screen."""
    info = run("xwininfo", "-id", window)
    x, y, width, height = (int(re.search(pattern, info).group(1)) for pattern in (
        r"Absolute upper-left X:\s+(-?\d+)", r"Absolute upper-left Y:\s+(-?\d+)", r"Width:\s+(\d+)",
        r"Height:\s+(\d+)"))
    extents = window_property(window, "_NET_FRAME_EXTENTS")
    left, right, top, bottom = (int(value) for value in extents.split(","))
    return x - left, y - top, width + left + right, height + top + bottom


def icon_of_size(property_text, size):
    """From xprop's numbers of _NET_WM_ICON (width, height, then ARGB a pixel, for each size):
    the pixels of the square icon of that size, row by row, every transparent one as 0."""
    _, _, numbers = property_text.partition("=")
    values = [int(value) for value in numbers.split(",") if value.strip()]
    while len(values) >= 2:
        width, height = values[:2]
        pixels, values = values[2:2 + width * height], values[2 + width * height:]
        if (width, height) == (size, size):
            return [pixel if pixel >> 24 else 0 for pixel in pixels]
    return None


def xpm_pixels(path):
    """The pixels of an XPM image as ARGB, row by row, "None" as 0."""
    with open(path) as image:
        rows = re.findall(r'"([^"]*)"', image.read())
    width, height, colours, per_pixel = map(int, rows[0].split())
    palette = {}
    for row in rows[1:1 + colours]:
        key, colour = row[:per_pixel], row[per_pixel:].split()[-1]
        palette[key] = 0 if colour == "None" else 0xFF000000 | int(colour.lstrip("#"), 16)
    return [palette[row[x:x + per_pixel]] for row in rows[1 + colours:1 + colours + height]
            for x in range(0, width * per_pixel, per_pixel)]


class XProgram:
    """What a driver does alike on both platforms: X input to its window (self.window), the
    window's activation and icon, and the exit code of its process (self.process)."""

    TYPING_DELAY = 20

    def click(self, x, y):
        """At a position in the window's client area."""
        run("xdotool", "mousemove", "--window", self.window, str(x), str(y), "click", "1")

    def type(self, text):
        run("xdotool", "type", "--delay", str(self.TYPING_DELAY), text)

    def key(self, *keys):
        for key in keys:
            run("xdotool", "key", key)

    def activate(self):
        """Input goes to the active window: make sure it is this one."""
        run("xdotool", "windowactivate", "--sync", self.window, check=False)
        self.wait_until_active()

    def icon(self):
        """The window's icon of 32 x 32 as the window manager has it (None without one)."""
        return icon_of_size(run("xprop", "-notype", "-id", self.window, "32c", "_NET_WM_ICON"), 32)

    def exit_code(self):
        return self.process.wait(timeout=DEADLINE)
