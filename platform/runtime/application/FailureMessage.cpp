/*
 * Finds a failure's text by rethrowing it and letting the handlers, tried in order, sort it by
 * type; failure must not be null.
 */
#include "FailureMessage.h"

#include "Exceptions.h"

std::optional<String> FailureMessage(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const EAbort&) {
        return std::nullopt;
    } catch (const Exception& exception) {
        return exception.Message();
    } catch (const std::exception& exception) {
        return FromUtf8(exception.what());
    } catch (...) {
        return u"Unbekannter Fehler";
    }
}
