/*
 * Parses the text of a window definition by recursive descent into a tree of ObjectDefinition
 * values, then answers typed lookups on that tree. The reader moves one position and one line
 * counter through the text, a line at a time, so errors can name the line they arose on. Exactly
 * one top-level object is accepted, followed by nothing but blank lines.
 */
#include "FormDefinition.h"

#include "Conversion.h"
#include "Exceptions.h"

namespace {

class Reader {
public:
    explicit Reader(std::string_view text)
        : text_(text)
    {
    }

    ObjectDefinition object()
    {
        const String header = nextLine();
        // With a start position of 0, rfind tests only whether the line begins with the text.
        if (header.rfind(u"object ", 0) != 0)
            fail(u"'object' erwartet");
        const std::size_t colon = header.find(u": ");
        if (colon == String::npos)
            fail(u"'Name: Klasse' erwartet");
        ObjectDefinition object;
        // In "object Button1: TButton" the colon is at 14, so the name is the 7 characters from 7
        // and the class starts at 16.
        object.name = header.substr(7, colon - 7);
        object.className = header.substr(colon + 2);
        for (;;) {
            // Only peeked at, because a nested object must read its own header line again.
            const String line = peekLine();
            if (line == u"end") {
                nextLine();
                return object;
            }
            if (line.rfind(u"object ", 0) == 0) {
                object.children.push_back(this->object());
                continue;
            }
            nextLine();
            // The first " = " splits the line, so a value may contain another one.
            const std::size_t equals = line.find(u" = ");
            if (equals == String::npos)
                fail(u"'Eigenschaft = Wert' erwartet");
            object.properties[line.substr(0, equals)] = value(line.substr(equals + 3));
        }
    }

    void expectEnd()
    {
        while (position_ < text_.size())
            if (!nextLine().empty())
                fail(u"Text nach dem Ende der Definition");
    }

private:
    // Text without a leading quote is returned as stored; quoted text is unwrapped, so 'It''s'
    // becomes It's.
    String value(const String& stored)
    {
        if (stored.empty() || stored.front() != u'\'')
            return stored;
        String text;
        for (std::size_t i = 1; i < stored.size(); ++i) {
            if (stored[i] != u'\'') {
                text += stored[i];
                continue;
            }
            if (i + 1 < stored.size() && stored[i + 1] == u'\'') {
                text += u'\'';
                ++i;
                continue;
            }
            // A quote that is not doubled closes the text and must be the last character.
            if (i + 1 != stored.size())
                fail(u"Text nach dem schließenden Anführungszeichen");
            return text;
        }
        fail(u"Anführungszeichen nicht geschlossen");
    }

    String peekLine()
    {
        const std::size_t saved = position_;
        const int savedLine = line_;
        const String line = nextLine();
        position_ = saved;
        line_ = savedLine;
        return line;
    }

    String nextLine()
    {
        if (position_ >= text_.size()) {
            // Counted first, so that the error names the line after the last one.
            ++line_;
            fail(u"unerwartetes Ende der Definition");
        }
        std::size_t end = text_.find('\n', position_);
        if (end == std::string_view::npos)
            end = text_.size();
        std::string_view line = text_.substr(position_, end - position_);
        // May land one past the end when the last line has no line break; the callers' comparisons
        // with the size allow for that.
        position_ = end + 1;
        ++line_;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t indent = line.find_first_not_of(' ');
        return FromUtf8(
            indent == std::string_view::npos ? std::string_view() : line.substr(indent));
    }

    [[noreturn]] void fail(const String& what) const
    {
        throw EReadError(u"Fensterdefinition, Zeile " + IntToStr(line_) + u": " + what);
    }

    std::string_view text_;
    std::size_t position_ = 0;
    int line_ = 0;
};

} // namespace

const String& ObjectDefinition::Value(const String& property) const
{
    const auto found = properties.find(property);
    if (found == properties.end())
        throw EReadError(
            name + u": Eigenschaft '" + property + u"' fehlt in der Fensterdefinition");
    return found->second;
}

int ObjectDefinition::Integer(const String& property) const
{
    try {
        // A missing property fails in Value with its own message; the handler below deals only
        // with text that is no integer.
        return StrToInt(Value(property));
    } catch (const EConvertError&) {
        throw EReadError(name + u"." + property + u": '" + Value(property) + u"' ist keine Zahl");
    }
}

bool ObjectDefinition::Has(const String& property) const { return properties.count(property) != 0; }

ObjectDefinition ParseFormDefinition(std::string_view text)
{
    Reader reader(text);
    ObjectDefinition form = reader.object();
    reader.expectEnd();
    return form;
}
