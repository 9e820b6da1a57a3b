#!/usr/bin/python3
"""Turns a Qt Designer window definition (.ui) into the text form that the runtime's
ParseFormDefinition reads, as a C++ source that defines it as the string NAME:

    object Form1: TForm1
      Left = 351
      Caption = 'Auslosung Gewinnspiel'
      object Button1: TButton
        ...
      end
    end

and a header of the names it gives, for the form's class to hand the loader its fields and
handlers through: one struct of the controls, each a reference to the form's field of that name
and class, and one of the click handlers, in the definition's order. A form's registration is
then checked by the compiler: a name the definition lacks, or one of its names left out, does
not compile, and the error names it.

Usage: ui_to_form.py INPUT.ui OUTPUT.cpp NAME NAMES.h
"""
import re
import sys
import xml.etree.ElementTree as ElementTree


def quoted(text):
    return "'" + text.replace("'", "''") + "'"


def stored(widget, name):
    """The value of a property as the .ui stores it: number, string or cstring."""
    for prop in widget.findall("property"):
        if prop.get("name") == name:
            value = prop[0]
            return int(value.text) if value.tag == "number" else (value.text or "")
    return None


def geometry(widget):
    rect = widget.find("property[@name='geometry']/rect")
    return {side: int(rect.find(tag).text) for side, tag in
            (("Left", "x"), ("Top", "y"), ("Width", "width"), ("Height", "height"))}


def control(widget, tab_order):
    name = widget.get("name")
    properties = geometry(widget)
    caption = stored(widget, "text")
    if caption is not None:
        properties["Caption"] = quoted(caption)
    for name_in_ui, name_in_form in (("ItemHeight", "ItemHeight"), ("OnClick", "OnClick"),
                                     ("buddy", "FocusControl")):
        value = stored(widget, name_in_ui)
        if value is not None:
            properties[name_in_form] = value
    if name in tab_order:
        properties["TabOrder"] = tab_order.index(name)
    return name, widget.get("class"), properties


def form(root):
    widget = root.find("widget")
    tab_order = [stop.text for stop in root.findall("tabstops/tabstop")]
    pixels_per_inch = stored(widget, "PixelsPerInch")
    font = widget.find("property[@name='font']/font")
    whole = geometry(widget)
    title = stored(widget, "windowTitle")
    properties = {
        "Left": stored(widget, "Left"),
        "Top": stored(widget, "Top"),
        "Width": whole["Width"],
        "Height": whole["Height"],
        "Caption": quoted(title or ""),
        "Color": stored(widget, "Color"),
        "Font.Color": stored(widget, "FontColor"),
        "Font.Size": None if font is None else int(font.find("pointsize").text),
        "Font.Name": None if font is None else quoted(font.find("family").text),
        "PixelsPerInch": pixels_per_inch,
        "TextHeight": stored(widget, "TextHeight"),
    }
    # What the definition does not give stays missing, for the reader to report.
    properties = {key: value for key, value in properties.items() if value is not None}
    children = [control(child, tab_order) for child in widget.findall("widget")]
    return (widget.get("name"), root.find("class").text, properties), children


def write(out, name, class_name, properties, indent):
    out.append("%sobject %s: %s" % (indent, name, class_name))
    for key, value in properties.items():
        out.append("%s  %s = %s" % (indent, key, value))


def cpp_name(ui, kind, name):
    """A name the header declares, which must be one in C++ too."""
    if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", name or ""):
        sys.exit("%s: the %s name %r is not a C++ name" % (ui, kind, name))
    return name


def names_header(ui, class_name, children):
    """The header of the controls and handlers the definition names."""
    controls = [(cpp_name(ui, "control", name), cpp_name(ui, "class", control_class))
                for name, control_class, _ in children]
    handlers = []
    for _, _, properties in children:
        handler = properties.get("OnClick")
        if handler is not None and handler not in handlers:
            handlers.append(cpp_name(ui, "handler", handler))
    out = ["// Made by cmake/ui_to_form.py from %s: the names it gives." % ui.rsplit("/", 1)[-1],
           "#pragma once", "", '#include "BackendFormLoader.h"', "",
           "// Its controls, each the form's field of that name and class.",
           "struct %sControls {" % class_name]
    out += ["    %s*& %s;" % (control_class, name) for name, control_class in controls]
    out += ["", "    BackendFormLoader::Fields Fields() const", "    {", "        return {"]
    out += ['            { u"%s", &%s },' % (name, name) for name, _ in controls]
    out += ["        };", "    }", "};", "",
            "// Its click handlers, each the event the form runs under that name.",
            "struct %sHandlers {" % class_name]
    out += ["    const BackendFormLoader::Event& %s;" % name for name in handlers]
    out += ["", "    BackendFormLoader::Methods Methods() const", "    {", "        return {"]
    out += ['            { u"%s", %s },' % (name, name) for name in handlers]
    out += ["        };", "    }", "};", ""]
    return "\n".join(out)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    (name, class_name, properties), children = form(ElementTree.parse(sys.argv[1]).getroot())
    out = []
    write(out, name, class_name, properties, "")
    for child in children:
        write(out, *child, "  ")
        out.append("  end")
    out.append("end")
    text = "\n".join(out) + "\n"
    with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as file:
        file.write('#include <string_view>\n\nextern const std::string_view %s;\n'
                   'const std::string_view %s = R"definition(%s)definition";\n'
                   % (sys.argv[3], sys.argv[3], text))
    with open(sys.argv[4], "w", encoding="utf-8", newline="\n") as file:
        file.write(names_header(sys.argv[1], class_name, children))


if __name__ == "__main__":
    main()
