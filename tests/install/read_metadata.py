"""Prints what a desktop shows of the program in this process's locale, one "field: text" a
line: the desktop entry as GLib reads it, and the AppStream texts as AppStream's own library
reads them, the description as plain text on one line.

Usage: /usr/bin/python3 read_metadata.py DESKTOP_FILE METAINFO_FILE
(GLib checks that the entry's program is on the PATH.)"""
import re
import sys

import gi

gi.require_version("Gio", "2.0")
gi.require_version("AppStream", "1.0")
from gi.repository import AppStream, Gio


def main():
    desktop, metainfo = sys.argv[1:]
    entry = Gio.DesktopAppInfo.new_from_filename(desktop)
    print("Name:", entry.get_name())
    print("GenericName:", entry.get_generic_name())
    print("Comment:", entry.get_description())
    print("Keywords:", ";".join(entry.get_keywords()))
    metadata = AppStream.Metadata()
    metadata.parse_file(Gio.File.new_for_path(metainfo), AppStream.FormatKind.XML)
    component = metadata.get_component()
    print("Summary:", component.get_summary())
    print("Description:", " ".join(re.sub(r"<[^>]*>", " ", component.get_description()).split()))
    print("AppStream keywords:", ";".join(component.get_keywords() or []))


if __name__ == "__main__":
    main()
