/*
 * Stateless text helpers: one cuts a title out of a path, the other closes a message with a full
 * stop.
 */
#include "ApplicationTexts.h"

#include "LowerCase.h"

namespace {

#ifdef _WIN32
constexpr std::u16string_view directorySeparators = u"\\/:";
#else
constexpr std::u16string_view directorySeparators = u"/";
#endif

} // namespace

String ApplicationTitle(const String& executablePath)
{
    const std::size_t lastSeparator = executablePath.find_last_of(directorySeparators);
    const String fileName
        = lastSeparator == String::npos ? executablePath : executablePath.substr(lastSeparator + 1);
    String title = fileName.substr(0, fileName.find(u'.'));
    // Starting at 1 keeps the first character's case and skips an empty title.
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = LowerCase(title[i]);
    return title;
}

String ReportedMessage(const String& message)
{
    // "Fehler" gains a full stop; "Halt!" stays, because "!" sorts before ".".
    if (!message.empty() && message.back() > u'.')
        return message + u'.';
    return message;
}
