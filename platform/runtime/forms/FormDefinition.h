#pragma once

#include "String.h"

#include <map>
#include <string_view>
#include <vector>

// One object of a stored window definition: its name, class, properties and children, as in
//   object Button1: TButton
//     Left = 160
//     Caption = 'Zufallszahl erstellen'
//   end
// Values are integers, texts in single quotes ('' for a quote) or identifiers.
struct ObjectDefinition {
    String name;
    String className;
    std::map<String, String> properties;
    std::vector<ObjectDefinition> children;

    // The property's value; EReadError naming the object when it is missing or not an integer.
    int Integer(const String& property) const;
    const String& Value(const String& property) const;
    bool Has(const String& property) const;
};

// Reads a definition in UTF-8; EReadError naming the line for anything else.
ObjectDefinition ParseFormDefinition(std::string_view text);
